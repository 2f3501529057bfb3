#pragma once

#include "Cuewell/prompter/Prompter.h"
#include "FakeBackEnds.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace promptertests {

// A started meeting session on a fake back-end and the test's clock, not
// listening and not watching the screen: what the AI is sent and what its
// answers make of the strip.
class LiveSession : public ::testing::Test {
protected:
    void SetUp() override {
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.setListen(false);
        prompter.setWatch(false);
        prompter.start();
        // The start may await the files' library, built on another thread.
        ASSERT_TRUE(testsupport::runUntil([this] {
            clock.advance(std::chrono::milliseconds(0));
            return prompter.active();
        }));
        // The start-up check is answered and its status gone.
        clock.advance(std::chrono::seconds(10));
    }

    FakeBackEnd& backEnd() { return *fakes.all.back(); }
    // The messages sent as turns of the call (the start-up check left out).
    QStringList messages() const {
        QStringList texts;
        for (const auto& [turn, text] : fakes.sent) {
            if (turn > 0) {
                texts.append(text);
            }
        }
        return texts;
    }
    void partial(int turn, const QString& text) { backEnd().onText(turn, text); }
    void final(int turn, const QString& text) { backEnd().onDone(turn, text); }
    QStringList rowTexts() const {
        QStringList texts;
        for (const Prompter::Line& line : prompter.lines()) {
            texts.append(line.text);
        }
        return texts;
    }
    // The id of the row that shows a turn's answer.
    QUuid rowOf(int turn) const { return prompter.lineOf().value(turn); }
    void assist() { prompter.send(PrompterKind::note, QStringLiteral("→ CALL (assist, the call is in English now)")); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeBackEnds fakes;
    Prompter prompter{defaults};
};

}  // namespace promptertests
