#pragma once

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "FakeBackEnds.h"
#include "FakeEars.h"
#include "LoggedLines.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace promptertests {

// A started meeting session that hears the call and the microphone through
// fake engines, on a fake back-end and the test's clock: what the other
// side and the user say, how loud the call and the microphone are, and what
// the AI is sent in return.
class CallSession : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        ears.install(prompter);
        prompter.testMic = [](Prompter::MicrophoneInput) {};
        prompter.setWatch(false);
    }
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
        PrompterHost::choices = nullptr;
    }

    // Starts the session; the start-up check is answered and its status
    // gone.
    void begin() {
        prompter.start();
        ASSERT_TRUE(testsupport::runUntil([this] {
            clock.advance(std::chrono::milliseconds(0));
            return prompter.active();
        }));
        session = fakes.all.back();
        clock.advance(std::chrono::seconds(10));
    }

    // The engine that hears the other side.
    FakeEar& call() { return *ears.made.front(); }
    void them(const QString& text) { call().segment(text); }
    void partial(const QString& text) { call().partial(text); }
    // A phrase of the user from the microphone's engine.
    void me(const QString& text) { prompter.callTranscript().iSaid(text); }
    // The call's sound, and the user's voice on the microphone, just now.
    void callSounds() { prompter.hearing().gate()->call(0.1f); }
    void voice() { prompter.hearing().microphone().heard(0.1f, true); }
    void heartbeat() { emit prompter.heartbeat(); }
    void wait(std::chrono::milliseconds span) { clock.advance(span); }

    // The messages the session's own back-end was sent for turns of the
    // call (the start-up check left out).
    QStringList asked() const {
        QStringList texts;
        if (session) {
            for (const auto& [turn, text] : session->received) {
                if (turn > 0) {
                    texts.append(text);
                }
            }
        }
        return texts;
    }
    QStringList rowTexts() const {
        QStringList texts;
        for (const Prompter::Line& line : prompter.lines()) {
            texts.append(line.text);
        }
        return texts;
    }
    // The log lines written so far that begin with the text.
    QStringList logged(const QString& beginning) const {
        return promptertests::loggedLines(folder.filePath(QStringLiteral("app.log")), beginning);
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeBackEnds fakes;
    Prompter prompter{defaults};
    FakeEars ears;
    QPointer<FakeBackEnd> session;
};

}  // namespace promptertests
