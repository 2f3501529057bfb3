/*
 * Checks how streamed answers become rows of the strip, and which row holds the stage or waits for
 * it. Each test starts a turn with assist() or send(), then feeds chunks by turn number, counted
 * from 1. Time passes only by moving the clock, and the heartbeat sent by hand makes the prompter
 * look again at whether the stage is free.
 */
#include "Cuewell/prompter/PrompterStage.h"
#include "LiveSession.h"

using namespace std::chrono_literals;

namespace {

using AnswerStream = promptertests::LiveSession;

TEST_F(AnswerStream, AnAnswerGrowsInOneRowAndSettlesOnceWhenFinal) {
    assist();
    ASSERT_EQ(prompter.newest(), 1);
    partial(1, "$49");
    partial(1, "$49 per seat");
    // Each partial carries the whole answer so far, not just the new piece, so it replaces the
    // row's text. The spaces and the line break around it are trimmed.
    partial(1, "  $49 per seat · 14-day trial\n");
    EXPECT_EQ(rowTexts(), QStringList{"$49 per seat · 14-day trial"});
    EXPECT_TRUE(prompter.settled().isEmpty());
    final(1, "$49 per seat · 14-day trial · pilot for 5");
    EXPECT_EQ(rowTexts(), QStringList{"$49 per seat · 14-day trial · pilot for 5"});
    ASSERT_EQ(prompter.settled().size(), 1);
    EXPECT_TRUE(prompter.settled().contains(rowOf(1)));
    // The first answer takes the empty stage.
    EXPECT_EQ(prompter.stage(), rowOf(1));

    // One final chunk alone makes its row and settles it.
    assist();
    final(2, "Offer the pilot");
    EXPECT_EQ(rowTexts().back(), "Offer the pilot");
    EXPECT_TRUE(prompter.settled().contains(rowOf(2)));
}

TEST_F(AnswerStream, ChunksOfAnOlderTurnAndAnswersOfNothingShowNothing) {
    assist();
    partial(1, "Ask about");
    assist();
    // The second assist() made turn 2 the current one, so these late chunks of turn 1 neither
    // extend its row nor settle it.
    partial(1, "Ask about the budget");
    final(1, "Ask about the budget first");
    EXPECT_EQ(rowTexts(), QStringList{"Ask about"});

    // A partial that says nothing leaves the row; a final that says nothing
    // removes it.
    partial(2, "Mention the");
    partial(2, "—");
    EXPECT_EQ(rowTexts(), (QStringList{"Ask about", "Mention the"}));
    // Kept before the final removes the row, to show that neither the stage nor the waiting place
    // still points at it.
    const QUuid second = rowOf(2);
    final(2, "Nothing to add —");
    EXPECT_EQ(rowTexts(), QStringList{"Ask about"});
    EXPECT_NE(prompter.stage(), second);
    EXPECT_NE(prompter.waiting(), second);
}

TEST_F(AnswerStream, TheStripKeepsTheNewestSixtyRows) {
    // 61 answers for 60 places: the first drops out, and the strip runs from Answer 2 to Answer
    // 61.
    for (int turn = 1; turn <= 61; ++turn) {
        assist();
        final(turn, QString("Answer %1").arg(turn));
    }
    ASSERT_EQ(prompter.lines().size(), 60);
    EXPECT_EQ(prompter.lines().front().text, "Answer 2");
    EXPECT_EQ(prompter.lines().back().text, "Answer 61");
    // Settled times of rows that left the strip are dropped.
    EXPECT_EQ(prompter.settled().size(), 60);
    EXPECT_FALSE(prompter.settled().contains(rowOf(1)));
}

TEST_F(AnswerStream, APrivateQuestionShowsAtOnceAndTakesTheStage) {
    assist();
    final(1, "Ten words of an answer that the user is reading right now");
    // The question gets its row before a chunk arrives, and takes the stage although the clock has
    // not moved since the first answer took it.
    prompter.send(PrompterKind::reply, "→ ASK: what did we quote", QString("what did we quote"));
    EXPECT_TRUE(prompter.thinking());
    EXPECT_EQ(rowTexts().back(), "…");
    EXPECT_EQ(prompter.stage(), rowOf(2));
    EXPECT_EQ(prompter.lines().back().question, "what did we quote");
    final(2, "€12,000 in March.");
    EXPECT_FALSE(prompter.thinking());
    EXPECT_EQ(rowTexts(),
              (QStringList{"Ten words of an answer that the user is reading right now", "€12,000 in March."}));
}

TEST_F(AnswerStream, AnExplanationTakesTheAnswerUnlessTheUserClosedIt) {
    prompter.setExplanation(QString());
    prompter.setExplaining(true);
    prompter.send(PrompterKind::explain, "→ EXPLAIN — WANT and WHY in English, SAY in English.");
    partial(1, "WANT: a discount\nWH");
    EXPECT_EQ(prompter.explanation(), "WANT: a discount\nWH");
    EXPECT_TRUE(prompter.lines().isEmpty());
    // A blank final replaces even the partial text already shown with a fixed sentence, and ends
    // the explaining state.
    final(1, "  ");
    EXPECT_EQ(prompter.explanation(), "Nothing was said yet to explain.");
    EXPECT_FALSE(prompter.explaining());

    // With no value the explanation is closed: the answer neither opens it again nor falls through
    // to the strip.
    prompter.setExplanation(std::nullopt);
    prompter.send(PrompterKind::explain, "→ EXPLAIN — WANT and WHY in English, SAY in English.");
    final(2, "WANT: more time");
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_TRUE(prompter.lines().isEmpty());
}

TEST_F(AnswerStream, AnAnswerWaitsUntilTheLineOnStageHadTimeToBeRead) {
    assist();
    final(1, "one two three four five six seven eight nine ten");
    const QUuid first = rowOf(1);
    ASSERT_EQ(prompter.stage(), first);
    EXPECT_EQ(PrompterStage::readingTime(10), 4500ms);
    EXPECT_EQ(PrompterStage::readingTime(22), 8000ms);
    // 22 and 40 words both give 8 s, so the reading time stops growing there.
    EXPECT_EQ(PrompterStage::readingTime(40), 8000ms);

    // 3 s is less than the 4.5 s that ten words get, so the second answer has to wait.
    clock.advance(3s);
    assist();
    final(2, "Second answer");
    EXPECT_EQ(prompter.stage(), first);
    EXPECT_EQ(prompter.waiting(), rowOf(2));

    // The reader's voice holds the stage 1.2 s past its free time.
    clock.advance(1s);
    // The voice moves at 4.0 s. At 4.5 s the reading time is over, but the voice holds the stage
    // for 1.2 s from its last movement: still held at 5.1 s, free at 5.2 s.
    prompter.readerVoiceMoved();
    clock.advance(500ms);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.stage(), first);
    clock.advance(600ms);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.stage(), first);
    clock.advance(100ms);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.stage(), rowOf(2));
    EXPECT_EQ(prompter.waiting(), std::nullopt);
    EXPECT_EQ(prompter.focusStep(), 0);
}

TEST_F(AnswerStream, ALineStillBeingWrittenHoldsTheStageUntilItIsRead) {
    EXPECT_EQ(prompter.onStage(), std::nullopt);
    assist();
    final(1, "First answer");
    assist();
    final(2, "Second answer");
    assist();
    partial(3, "Third, still being written");
    // One answer waits at a time, and the newer third has taken the place of the second.
    EXPECT_EQ(prompter.waiting(), rowOf(3));
    // Put the unfinished answer on stage, the second one waiting.
    prompter.setStage(rowOf(3));
    prompter.setWaiting(rowOf(2));
    // Well past the longest reading time of 8 s, so only the missing final can be what holds the
    // stage.
    clock.advance(20s);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.stage(), rowOf(3));

    // A line marked read frees the stage at once.
    QList<Prompter::Line> lines = prompter.lines();
    // lines is a copy, so the mark counts only after setLines(). It frees the stage although this
    // answer never got its final.
    lines.back().done = true;
    prompter.setLines(lines);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.stage(), rowOf(2));

    // A stage whose line left the strip shows the newest line.
    prompter.setStage(QUuid::createUuid());
    EXPECT_EQ(prompter.onStage()->id, rowOf(3));
}

TEST_F(AnswerStream, AStoppedSessionChecksNothingOnItsHeartbeat) {
    assist();
    final(1, "one two three");
    assist();
    final(2, "Second");
    prompter.stop();
    // Set after stop(), so the test does not depend on what stopping does to the waiting row. In a
    // running session 30 s would be enough to bring it on stage.
    prompter.setWaiting(rowOf(2));
    clock.advance(30s);
    emit prompter.heartbeat();
    EXPECT_EQ(prompter.waiting(), rowOf(2));
}

}  // namespace
