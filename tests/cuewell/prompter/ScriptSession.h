#pragma once

#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "FakeBackEnds.h"
#include "FakeEars.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace promptertests {

// A talk read aloud on the test's clock: the microphone is the test's (no
// device), the reading ear runs on scripted recognitions, and the test
// says when the user's voice sounds and what the ear recognised.
class ScriptSession : public ::testing::Test {
protected:
    void SetUp() override {
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
        ears.install(prompter);
        prompter.testMic = [](Prompter::MicrophoneInput) {};
        prompter.onPart = [this](std::optional<int> part) { told.append(part); };
        prompter.setMode(PrompterMode::script);
    }

    // Starts reading these parts (the slide talk's own cut of the text).
    void startWith(const QStringList& parts) {
        const QString text = parts.join(u' ');
        prompter.outline = Prompter::Outline{text, parts};
        prompter.setScript(text);
        start();
        ASSERT_TRUE(prompter.active()) << prompter.status().value_or(QString()).toStdString();
    }
    // Starts and waits until the start has come to something (the script is
    // prepared on a worker).
    void start() {
        prompter.start();
        ASSERT_TRUE(testsupport::runUntil([this] {
            clock.advance(std::chrono::milliseconds(0));
            return !prompter.starting();
        }));
    }

    // The user's voice sounds now.
    void voice() { prompter.hearing().microphone().heard(0.5f, true); }
    // The reading ear recognised this much of one task while the user spoke.
    void hear(const QString& text, int task = 1) {
        voice();
        prompter.reader().burn(text, task, ReadingSource::apple);
    }
    // Heartbeats over a span, the user's voice sounding or not.
    void beat(std::chrono::milliseconds span, bool speaking) {
        constexpr std::chrono::milliseconds tick{80};
        for (std::chrono::milliseconds passed{0}; passed < span; passed += tick) {
            clock.advance(tick);
            if (speaking) {
                voice();
            }
            emit prompter.heartbeat();
        }
    }

    std::optional<Prompter::Line> line(const QUuid& id) const {
        for (const Prompter::Line& candidate : prompter.lines()) {
            if (candidate.id == id) {
                return candidate;
            }
        }
        return std::nullopt;
    }
    Prompter::Line staged() const { return line(*prompter.stage()).value(); }
    QString stagedText() const { return prompter.stage() ? staged().text : QString(); }
    QString waitingText() const { return prompter.next() ? prompter.next()->text : QString(); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    // The back-ends a talk with slides prepares for questions.
    FakeBackEnds fakes;
    FakeEars ears;
    Prompter prompter{defaults};
    QList<std::optional<int>> told;
};

}  // namespace promptertests
