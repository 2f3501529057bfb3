/*
 * Moves a ScriptFollower through small scripts and checks its position after each step. The
 * follower turns the parts into one flat list of words; heard() matches spoken text against the
 * words ahead and moves read() forward, while jump(), next() and finishPart() move it directly.
 * For each source it keeps a base, the position from which the current task's text is followed, so
 * repeating a task's text adds nothing while a new task number starts at the current position.
 * Followers are plain values: several tests copy one to try two continuations from the same state.
 */
#include "HelvaneKit/following/ScriptFollower.h"

#include <gtest/gtest.h>

namespace {

// Four words in each part, so the parts start at 0, 4 and 8 and the script has 12 words. The
// literal positions in the tests below depend on these counts.
const QStringList threeParts = {"alpha bravo charlie delta", "echo foxtrot golf hotel", "india juliet kilo lima"};

// Distinct words that no two of them count as the same word: two letters,
// each written three times ("aaabbb").
QString distinctWord(int i) {
    // The first letter is i / 26 and the second i % 26: 30 gives 1 and 4, hence "bbbeee". Both
    // stay within a to z while i is below 676.
    return QString(3, QChar(u'a' + i / 26)) + QString(3, QChar(u'a' + i % 26));
}

// The end is exclusive: distinctWords(50, 54) holds words 50 to 53.
QString distinctWords(int from, int to) {
    QStringList words;
    for (int i = from; i < to; ++i) {
        words.append(distinctWord(i));
    }
    return words.join(u' ');
}

TEST(ScriptFollower, EmptyScripts) {
    // Parts with nothing but punctuation yield no words, so they must behave like having no parts.
    for (const QStringList& parts : {QStringList{}, QStringList{"...", "!"}}) {
        ScriptFollower follower(parts, false);
        EXPECT_TRUE(follower.isEmpty());
        EXPECT_FALSE(follower.heard("hello there", 1, "apple"));
        follower.jump(3);
        EXPECT_EQ(follower.read(), 0);
        // Position 0 equals the word count here, yet an empty script does not count as read to its
        // end.
        EXPECT_FALSE(follower.isAtEnd());
    }
    EXPECT_TRUE(ScriptFollower(QString(), false).isEmpty());
}

TEST(ScriptFollower, BuildsWordsAndPartStarts) {
    const ScriptFollower follower(QStringList{"One, two!", "", "Three four five"}, false);
    // Punctuation and case are dropped and number words become digits, so a recogniser may write
    // "two" or "2" and still match.
    EXPECT_EQ(follower.words(), (QStringList{"1", "2", "3", "4", "5"}));
    // The empty part keeps its index and shares start 2 with the part after it, so part numbers
    // stay those of the given list.
    EXPECT_EQ(follower.partStarts(), (QList<int>{0, 2, 2}));
    EXPECT_EQ(follower.range(1), (ScriptFollower::Range{2, 2}));
    EXPECT_EQ(follower.range(2), (ScriptFollower::Range{2, 5}));
    // Position 2 is the start of both part 1 and part 2; the empty one is passed over.
    EXPECT_EQ(follower.partHolding(2), 2);
}

TEST(ScriptFollower, CutsItsOwnScriptIntoParts) {
    const ScriptFollower follower(QStringLiteral("First sentence here. Second one."), false);
    // Two short sentences stay together in a single part, so a full stop alone does not make a
    // cut.
    EXPECT_EQ(follower.partCount(), 1);
    EXPECT_EQ(follower.words().size(), 5);
}

TEST(ScriptFollower, RangesAndProgressOutsideTheParts) {
    ScriptFollower follower(threeParts, false);
    EXPECT_EQ(follower.range(-1), (ScriptFollower::Range{0, 0}));
    EXPECT_EQ(follower.range(3), (ScriptFollower::Range{0, 0}));
    EXPECT_EQ(follower.progress(3), (ScriptFollower::Progress{0, 0, false, 0}));
    // an index below the current part counts as done
    EXPECT_EQ(follower.progress(-1), (ScriptFollower::Progress{0, 0, true, 0}));
}

TEST(ScriptFollower, ThePartAdvancesAtItsLastWord) {
    ScriptFollower follower(threeParts, false);
    EXPECT_EQ(follower.partHolding(2), 0);
    // With three words read, the part's last word (index 3) is the next one, and that already
    // counts as being in part 1. At 11 there is no later part to move to, so the answer stays 2.
    EXPECT_EQ(follower.partHolding(3), 1);
    EXPECT_EQ(follower.partHolding(11), 2);
    EXPECT_TRUE(follower.heard("alpha bravo charlie", 1, "apple"));
    EXPECT_EQ(follower.read(), 3);
    EXPECT_EQ(follower.part(), 1);
    // Part 0 is done although three of its four words are read, since the current part is already
    // 1.
    EXPECT_EQ(follower.progress(0), (ScriptFollower::Progress{3, 3, true, 4}));
    EXPECT_EQ(follower.progress(1), (ScriptFollower::Progress{0, 0, false, 4}));
}

TEST(ScriptFollower, HeardMovesOnlyForward) {
    ScriptFollower follower(threeParts, false);
    EXPECT_FALSE(follower.heard("", 1, "apple"));
    EXPECT_TRUE(follower.heard("Alpha, bravo", 1, "apple"));
    EXPECT_EQ(follower.read(), 2);
    EXPECT_EQ(follower.voice(), 2);
    EXPECT_FALSE(follower.heard("Alpha, bravo", 1, "apple"));
    // Task 2 is followed from position 2, where no "alpha" lies ahead, so the earlier one cannot
    // pull the position back.
    EXPECT_FALSE(follower.heard("alpha", 2, "apple"));
    EXPECT_EQ(follower.read(), 2);
}

TEST(ScriptFollower, LooksAtMostSixtyWordsAhead) {
    const QString script = distinctWords(0, 100);
    ScriptFollower far(QStringList{script}, false);
    // These words start at index 61, beyond the sixty-word reach from position 0; the ones below
    // start at 50 and move read() to 54, just past the last match.
    EXPECT_FALSE(far.heard(distinctWords(61, 65), 1, "apple"));
    EXPECT_EQ(far.read(), 0);
    ScriptFollower near(QStringList{script}, false);
    EXPECT_TRUE(near.heard(distinctWords(50, 54), 1, "apple"));
    EXPECT_EQ(near.read(), 54);
}

TEST(ScriptFollower, ANewTaskFollowsFromWhereItBegan) {
    const QStringList parts = {"the cat and the dog and the bird"};
    ScriptFollower follower(parts, false);
    ASSERT_TRUE(follower.heard("the cat and", 1, "apple"));
    // The copy carries the base of "apple" (0) as well as the position (3), which the checks below
    // rely on.
    ScriptFollower sameTask = follower;
    // the same task's text is followed from its own beginning: nothing new
    EXPECT_FALSE(sameTask.heard("the", 1, "apple"));
    // a new task starts at the current position
    EXPECT_TRUE(follower.heard("the", 2, "apple"));
    // "the" matched index 3, the first one from the current position, and not index 0 or 6.
    EXPECT_EQ(follower.read(), 4);
    // sources keep their own tasks
    EXPECT_TRUE(follower.heard("dog", 1, "scribe"));
    // "apple" has used task 1 already, but "scribe" has no base yet, so its text starts at 4,
    // where "dog" stands.
    EXPECT_EQ(follower.read(), 5);
    // forgetting a source makes its next text start from the current position
    ScriptFollower forgetting = sameTask;
    forgetting.forget("apple");
    EXPECT_TRUE(forgetting.heard("the", 1, "apple"));
    EXPECT_EQ(forgetting.read(), 4);
}

TEST(ScriptFollower, SureMovesMustHaveBeenHeard) {
    const QStringList parts = {distinctWords(0, 20)};
    auto spoken = [](std::initializer_list<int> indices) {
        QStringList words;
        for (int i : indices) {
            words.append(distinctWord(i));
        }
        return words.join(u' ');
    };
    // The anchor jumps ten words on four spoken words, one of the last three
    // passed words unheard: not taken when sure.
    ScriptFollower sure(parts, false);
    // The last argument asks for a sure move. Words 7, 8 and 9 are the last three passed and 8 is
    // missing; four of ten heard is too small a share to make up for it.
    EXPECT_FALSE(sure.heard(spoken({5, 6, 7, 9}), 1, "apple", std::nullopt, true));
    EXPECT_EQ(sure.read(), 0);
    ScriptFollower unsure(parts, false);
    EXPECT_TRUE(unsure.heard(spoken({5, 6, 7, 9}), 1, "apple", std::nullopt, false));
    EXPECT_EQ(unsure.read(), 10);
    // the last three passed words were all heard
    ScriptFollower lastThree(parts, false);
    EXPECT_TRUE(lastThree.heard(spoken({6, 7, 8, 9}), 1, "apple", std::nullopt, true));
    EXPECT_EQ(lastThree.read(), 10);
    // eight of ten passed words heard
    ScriptFollower most(parts, false);
    // Word 8 is missing again, so the rule of the last three fails and the share of heard words
    // has to carry the move.
    EXPECT_TRUE(most.heard(spoken({0, 1, 2, 3, 4, 5, 7, 9}), 1, "apple", std::nullopt, true));
    EXPECT_EQ(most.read(), 10);
    // one or two words always pass
    ScriptFollower short_(parts, false);
    EXPECT_TRUE(short_.heard(spoken({0, 1}), 1, "apple", std::nullopt, true));
}

TEST(ScriptFollower, TurkishNumbersOnRequest) {
    ScriptFollower follower(QStringList{"on iki kedi"}, true);
    // Read as Turkish, "on" is 10 and "iki" is 2; "kedi" is no number and stays a word.
    EXPECT_EQ(follower.words(), (QStringList{"10", "2", "kedi"}));
    EXPECT_TRUE(follower.heard("10 2", 1, "apple"));
    EXPECT_EQ(follower.read(), 2);
    // the flag of a single result overrides the follower's own
    ScriptFollower english(QStringList{"ten two cats"}, false);
    EXPECT_FALSE(english.heard("on iki", 1, "apple"));
    EXPECT_TRUE(english.heard("on iki", 2, "apple", true));
    EXPECT_EQ(english.read(), 2);
}

TEST(ScriptFollower, VoiceRunsAtMostThreeAhead) {
    ScriptFollower follower(threeParts, false);
    follower.jump(2);
    follower.voiceReached(12);
    // Twelve is cut to read() + 3 = 5.
    EXPECT_EQ(follower.voice(), 5);
    follower.voiceReached(1);
    // The voice may fall back from 5, but no further than read().
    EXPECT_EQ(follower.voice(), 2);
    follower.jump(11);
    follower.voiceReached(40);
    // Here read() + 3 would be 14, so the word count of 12 is the limit.
    EXPECT_EQ(follower.voice(), 12);
}

TEST(ScriptFollower, StepsThroughParts) {
    ScriptFollower follower(threeParts, false);
    EXPECT_TRUE(follower.next());
    EXPECT_EQ(follower.part(), 1);
    EXPECT_EQ(follower.read(), 4);
    follower.finishPart();
    EXPECT_EQ(follower.part(), 2);
    EXPECT_EQ(follower.read(), 8);
    EXPECT_FALSE(follower.hasNext());
    const ScriptFollower before = follower;
    EXPECT_FALSE(follower.next());
    follower.finishPart();
    // In the last part both calls leave the whole state alone; finishPart() does not run on to the
    // script's end.
    EXPECT_EQ(follower, before);
    follower.jump(11);
    // Index 11 is the last word: as with parts, reaching it is enough, without having passed it.
    EXPECT_TRUE(follower.isAtEnd());
    follower.jump(-5);
    EXPECT_EQ(follower.read(), 0);
    EXPECT_EQ(follower.part(), 0);
}

TEST(ScriptFollower, NextForgetsTheBases) {
    ScriptFollower follower(QStringList{"the cat and", "the dog"}, false);
    ASSERT_TRUE(follower.heard("the", 1, "apple"));
    ScriptFollower kept = follower;
    ASSERT_TRUE(follower.next());
    // after next() the task's text counts from the new part's start
    EXPECT_TRUE(follower.heard("the", 1, "apple"));
    // The new base is 3, where the second "the" stands, so read() becomes 4. The kept copy matches
    // the first "the" from base 0, which would give 1 and is no step forward.
    EXPECT_EQ(follower.read(), 4);
    // without it the task's text is still followed from its own beginning
    EXPECT_FALSE(kept.heard("the", 1, "apple"));
}

TEST(ScriptFollower, ExtendedKeepsThePositionOnlyForALongerScript) {
    ScriptFollower follower(QStringList{"the cat and the dog"}, false);
    ASSERT_TRUE(follower.heard("the cat and", 1, "apple"));
    // The limit is 3 + 3 = 6, so 5 stands.
    follower.voiceReached(5);

    ScriptFollower longer = follower.extended({"the cat and the dog", "and the bird"});
    EXPECT_EQ(longer.read(), 3);
    EXPECT_EQ(longer.voice(), 5);
    EXPECT_EQ(longer.partCount(), 2);
    // the source's base came along: the same task's text brings nothing new
    EXPECT_FALSE(longer.heard("the", 1, "apple"));

    // One changed word in the old text is enough to start afresh, even though the new script is
    // longer.
    const ScriptFollower changed = follower.extended({"a cat and the dog", "and the bird"});
    EXPECT_EQ(changed.read(), 0);
    EXPECT_EQ(changed.voice(), 0);
}

TEST(ScriptFollower, UpcomingWords) {
    ScriptFollower follower(threeParts, false);
    EXPECT_EQ(follower.upcoming(2).size(), 8);
    follower.jump(9);
    // The count is in parts, beginning with the current one as a whole: "india" is included though
    // it has been read, and with no later part the list ends at "lima".
    EXPECT_EQ(follower.upcoming(3), (QStringList{"india", "juliet", "kilo", "lima"}));
    EXPECT_EQ(follower.upcoming(0), QStringList{});
}

}  // namespace
