#include "Cuewell/prompter/ScriptMode.h"
#include "HelvaneKit/following/PrompterText.h"
#include "ScriptSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include "support/LoopWatch.h"

#include <iostream>

using namespace std::chrono_literals;
using promptertests::ScriptSession;

namespace {

const QStringList talk{
    QStringLiteral("Good morning everyone and thank you for coming to hear about our new garden service today."),
    QStringLiteral("We started three years ago with a single van and a handful of neighbours who needed help."),
    QStringLiteral("Now we look after more than four hundred gardens across the city every single week."),
};

TEST_F(ScriptSession, StartingShowsTheFirstPartWithTheNextWaitingAndTellsTheTalk) {
    startWith(talk);
    EXPECT_EQ(prompter.scriptPartCount(), 3);
    EXPECT_EQ(prompter.scriptPart(), 1);
    EXPECT_EQ(stagedText(), talk[0]);
    EXPECT_EQ(waitingText(), talk[1]);
    EXPECT_EQ(told, (QList<std::optional<int>>{-1, 0}));
    EXPECT_TRUE(prompter.micOn());
    EXPECT_TRUE(prompter.listen());
    EXPECT_EQ(staged().kind, PrompterKind::say);
    EXPECT_TRUE(prompter.settled().contains(staged().id));
    EXPECT_FALSE(prompter.status().has_value());
    // The reading ear expects the words of the whole script.
    ASSERT_FALSE(ears.readers.isEmpty());
    EXPECT_EQ(prompter.hearing().expecting(), QStringLiteral("script"));
}

TEST_F(ScriptSession, TheSlideTalksPartsHoldOnlyForExactlyItsText) {
    const QString text = talk.join(u' ');
    prompter.outline = Prompter::Outline{text, {talk[0] + u' ' + talk[1], talk[2]}};
    prompter.setScript(text);
    start();
    EXPECT_EQ(prompter.scriptPartCount(), 2);
    prompter.stop();

    prompter.setScript(text + u'!');
    start();
    EXPECT_EQ(prompter.scriptPartCount(), PrompterText::scriptParts(text + u'!').size());
}

// A long script is cut and its follower built away from the GUI thread:
// the start shows as under way, and the event loop keeps turning meanwhile.
TEST_F(ScriptSession, AHundredThousandWordScriptIsPreparedWhileTheLoopTurns) {
    QStringList sentences;
    qsizetype words = 0;
    for (int i = 0; words < 100000; ++i) {
        const QString sentence = talk.at(i % talk.size());
        sentences.append(sentence);
        words += sentence.split(u' ').size();
    }
    const QString text = sentences.join(u' ');
    prompter.setScript(text);
    testsupport::LoopWatch watch;
    QElapsedTimer took;
    took.start();
    prompter.start();
    EXPECT_TRUE(prompter.starting());
    EXPECT_EQ(prompter.status().value_or(QString()), QStringLiteral("Starting…"));
    ASSERT_TRUE(testsupport::runUntil(
        [this] {
            clock.advance(0ms);
            return !prompter.starting();
        },
        testsupport::realWork));
    std::cout << "a script of " << words << " words started in " << took.elapsed() << " ms, the loop paused at most "
              << watch.longestPause().count() << " ms\n";
    EXPECT_TRUE(watch.keptTurning()) << watch.longestPause().count() << " ms";
    ASSERT_TRUE(prompter.active()) << prompter.status().value_or(QString()).toStdString();
    EXPECT_EQ(prompter.scriptPartCount(), PrompterText::scriptParts(text).size());
    EXPECT_EQ(stagedText(), prompter.scriptMode().parts().front());
    ASSERT_TRUE(prompter.scriptMode().follower());
    EXPECT_EQ(prompter.scriptMode().follower()->partCount(), prompter.scriptPartCount());
}

// Stopping while a long script is still being prepared leaves the session
// stopped: the prepared script is dropped.
TEST_F(ScriptSession, AStopWhileTheScriptIsPreparedLeavesNothingRunning) {
    QStringList sentences;
    for (int i = 0; i < 3000; ++i) {
        sentences.append(talk.at(i % talk.size()));
    }
    prompter.setScript(sentences.join(u' '));
    prompter.start();
    ASSERT_TRUE(prompter.starting());
    prompter.stop();
    EXPECT_FALSE(prompter.starting());
    testsupport::drainEvents();
    ASSERT_TRUE(testsupport::runUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                      testsupport::realWork));
    testsupport::drainEvents();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.scriptPartCount(), 0);
    EXPECT_FALSE(prompter.scriptMode().follower());
}

TEST_F(ScriptSession, AOnePartScriptHasNothingWaiting) {
    startWith({talk[0]});
    EXPECT_EQ(stagedText(), talk[0]);
    EXPECT_FALSE(prompter.waiting().has_value());
    prompter.nextScriptPart();
    EXPECT_EQ(prompter.scriptPart(), 1);
}

TEST_F(ScriptSession, NextStepsThroughThePartsAndStopsAtTheLast) {
    startWith(talk);
    prompter.nextScriptPart();
    EXPECT_EQ(stagedText(), talk[1]);
    EXPECT_EQ(waitingText(), talk[2]);
    prompter.nextScriptPart();
    EXPECT_EQ(prompter.scriptPart(), 3);
    EXPECT_FALSE(prompter.waiting().has_value());
    const QList<Prompter::Line> before = prompter.lines();
    prompter.nextScriptPart();
    EXPECT_EQ(prompter.scriptPart(), 3);
    EXPECT_EQ(prompter.lines(), before);
    EXPECT_EQ(told, (QList<std::optional<int>>{-1, 0, 1, 2}));
}

TEST_F(ScriptSession, JumpingBackReadsThePartsFromThereAgain) {
    startWith(talk);
    hear(talk[0] + QStringLiteral(" We started three years"));
    prompter.nextScriptPart();
    ASSERT_EQ(prompter.scriptPart(), 3);
    const QUuid first = prompter.lines().first().id;
    ASSERT_GT(line(first)->read, 10);

    prompter.showPart(0);
    EXPECT_EQ(prompter.scriptPart(), 1);
    EXPECT_EQ(*prompter.stage(), first);
    for (const Prompter::Line& part : prompter.lines()) {
        EXPECT_EQ(part.read, 0) << part.text.toStdString();
        EXPECT_EQ(part.heardTo, 0);
        EXPECT_FALSE(part.done);
    }
    EXPECT_EQ(prompter.scriptMode().follower()->read(), 0);
    EXPECT_EQ(told.last(), 0);
}

TEST_F(ScriptSession, JumpsOutsideThePartsOrWhileStoppedChangeNothing) {
    startWith(talk);
    for (const int index : {-1, 3}) {
        prompter.showPart(index);
        EXPECT_EQ(prompter.scriptPart(), 1);
    }
    prompter.stop();
    prompter.showPart(1);
    EXPECT_EQ(prompter.scriptPart(), 1);
    EXPECT_EQ(told.last(), std::nullopt);
}

TEST_F(ScriptSession, APartShownAgainAfterItsLineLeftTheStripGetsANewLine) {
    startWith(talk);
    const QUuid first = *prompter.stage();
    // Answers to the room filled the strip and pushed the first part out.
    QList<Prompter::Line> lines = prompter.lines().mid(1);
    for (int i = 0; i < 59; ++i) {
        lines.append(Prompter::Line::make(QStringLiteral("answer %1").arg(i), PrompterKind::say));
    }
    prompter.setLines(lines);
    prompter.showPart(0);
    EXPECT_NE(*prompter.stage(), first);
    EXPECT_EQ(stagedText(), talk[0]);
    EXPECT_EQ(waitingText(), talk[1]);
    EXPECT_EQ(prompter.lines().size(), 60);
}

TEST_F(ScriptSession, AnEmptyScriptTakesTheTextOfThePreparedFile) {
    const QString path = folder.filePath(QStringLiteral("talk.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(talk.join(u' ').toUtf8());
    file.close();
    prompter.setContext({QUrl::fromLocalFile(path)});
    prompter.setScript(QStringLiteral("  \n "));
    start();
    ASSERT_TRUE(testsupport::runUntil([this] { return !prompter.starting(); }));
    EXPECT_TRUE(prompter.active());
    EXPECT_EQ(prompter.script(), talk.join(u' '));
    EXPECT_GE(prompter.scriptPartCount(), 1);
}

TEST_F(ScriptSession, StartsThatCannotReadSayWhyAndStayIdle) {
    prompter.setScript(QStringLiteral(" \n\t"));
    start();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status(), QStringLiteral("Paste or drop the text to read first."));

    prompter.setScript(talk[0]);
    prompter.hearing().engines().authorize = []() -> QCoro::Task<bool> { co_return false; };
    start();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status(), QStringLiteral("Allow Speech Recognition for Helvane in your desktop's settings."));
}

TEST_F(ScriptSession, WithoutAMicrophoneTheTalkDoesNotStart) {
    prompter.testMic = nullptr;
    prompter.hearing().microphone().open = [](Microphone::Tap) {
        return platform::Result<std::unique_ptr<platform::PulseRecordStream>>(platform::fail(QStringLiteral("none")));
    };
    prompter.setScript(talk.join(u' '));
    start();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status(), QStringLiteral("The microphone isn't available."));
    EXPECT_TRUE(prompter.lines().isEmpty());
    EXPECT_FALSE(prompter.stage().has_value());
    EXPECT_EQ(told, (QList<std::optional<int>>{-1, 0, std::nullopt}));
}

TEST_F(ScriptSession, StoppingTellsTheTalkThatNoPartShows) {
    startWith(talk);
    prompter.stop();
    EXPECT_EQ(told.last(), std::nullopt);
    EXPECT_FALSE(prompter.scriptMode().follower().has_value());
    EXPECT_TRUE(prompter.scriptMode().parts().isEmpty());
}

}  // namespace
