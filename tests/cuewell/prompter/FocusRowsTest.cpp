/*
 * Checks which word groups the focus view shows and when it moves on. The first tests call
 * FocusRows directly with built lines, a step and a moment, while the FocusSession tests drive the
 * same rules through a prompter with a staged and a waiting line. The tests rely on lineOf giving
 * three tokens a group, so token n lies in group n / 3. Row ids carry the line's id and the
 * group's number, which lets one list comparison check source, order and count together.
 */
#include "Cuewell/prompter/FocusRows.h"
#include "HelvaneKit/following/PrompterText.h"
#include "ScriptSession.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A line of that many display groups: three short words a group.
PrompterLine lineOf(int groups, PrompterKind kind = PrompterKind::note, int offset = 0) {
    // Each word is two letters made from its index, so words stay distinct up to index 675. An
    // offset of 300 starts at "ol", which keeps a second line from sharing words with one that
    // starts at "aa".
    QStringList words;
    for (int i = offset; i < offset + groups * 3; ++i) {
        words.append(QString(QChar(u'a' + i % 26)) + QChar(u'a' + i / 26 % 26));
    }
    return PrompterLine::make(words.join(u' '), kind);
}

int groupsOf(const PrompterLine& line) {
    return int(PrompterText::groups(PrompterText::tokens(line.text)).size());
}

QStringList idsOf(const QList<PrompterFocusRow>& rows) {
    QStringList ids;
    for (const PrompterFocusRow& row : rows) {
        ids.append(row.id);
    }
    return ids;
}

TEST(FocusRowsTest, RowsAreTheStagedGroupsFromTheStepThenTheWaitingLineAtMostFive) {
    const PrompterLine nine = lineOf(9);
    const PrompterLine four = lineOf(4, PrompterKind::note, 300);
    // Guards the premise of the expected ids: if the splitter grouped the words differently, the
    // test stops here instead of failing on the rows.
    ASSERT_EQ(groupsOf(nine), 9);
    const QString staged = nine.id.toString(QUuid::WithoutBraces);
    // From step 2 of nine groups there are seven left, so groups 2 to 6 fill all five rows and the
    // waiting line gets none.
    EXPECT_EQ(idsOf(FocusRows::of(nine, four, 2)),
              (QStringList{staged + "-2", staged + "-3", staged + "-4", staged + "-5", staged + "-6"}));

    const PrompterLine two = lineOf(2);
    const PrompterLine five = lineOf(5, PrompterKind::note, 300);
    const QList<PrompterFocusRow> rows = FocusRows::of(two, five, 0);
    const QString waiting = five.id.toString(QUuid::WithoutBraces);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_FALSE(rows[1].next);
    // The two staged groups leave three rows, so only the first three of the waiting line's five
    // groups appear.
    EXPECT_EQ(idsOf(rows.mid(2)), (QStringList{waiting + "-0", waiting + "-1", waiting + "-2"}));
    for (const PrompterFocusRow& row : rows.mid(2)) {
        EXPECT_TRUE(row.next);
        EXPECT_EQ(row.said, 0);
        EXPECT_EQ(row.voice, 0);
    }

    // Without a staged line there are no rows at all, even though a line is waiting.
    EXPECT_TRUE(FocusRows::of(std::nullopt, five, 0).isEmpty());
    // A step past the groups leaves only the waiting line.
    EXPECT_EQ(idsOf(FocusRows::of(two, five, 7)).first(), waiting + "-0");
}

TEST(FocusRowsTest, ARowCarriesTheSaidAndLitTokensThatFallInIt) {
    PrompterLine line = lineOf(4);
    line.read = 7;
    line.heardTo = 10;
    const QList<PrompterFocusRow> rows = FocusRows::of(line, std::nullopt, 0);
    ASSERT_EQ(rows.size(), 4);
    // Each pair is said and voice for one group of three tokens. With read at 7 the groups hold 3,
    // 3, 1 and 0 said tokens; with heardTo at 10 they hold 3, 3, 3 and 1 lit ones.
    const QList<std::pair<int, int>> expected{{3, 3}, {3, 3}, {1, 3}, {0, 1}};
    for (qsizetype g = 0; g < rows.size(); ++g) {
        EXPECT_EQ(rows[g].said, expected[g].first) << g;
        EXPECT_EQ(rows[g].voice, expected[g].second) << g;
        EXPECT_EQ(rows[g].words.size(), 3);
    }
}

TEST(FocusRowsTest, TheFocusFollowsTheVoiceForwardOnlyAndStepsByTime) {
    PrompterLine line = lineOf(8);
    line.read = 7;
    const FocusRows::Moment speaking{.micOn = true, .wordsRecent = true, .onGroup = 0ms};
    // Token 7 lies in group 2: the focus jumps there, never back.
    EXPECT_EQ(FocusRows::stepped(line, 0, speaking), 2);
    // From step 3 the voice's group, 7 / 3 = 2, lies behind, so there is no step to take.
    EXPECT_EQ(FocusRows::stepped(line, 3, speaking), std::nullopt);
    line.read = 24;
    // All 24 tokens are read, and 24 / 3 = 8 would be past the end, so the focus is held at the
    // last group, 7.
    EXPECT_EQ(FocusRows::stepped(line, 1, speaking), 7);

    const PrompterLine fresh = lineOf(8);
    struct Case {
        const char* name;
        PrompterKind kind;
        int step;
        FocusRows::Moment moment;
        std::optional<int> expected;
    };
    // Nothing of this line is read, so the voice stays in group 0 and only time can move the
    // focus. The time limits are exclusive: exactly 1950 ms still stays. With steps 3 to 7 left,
    // five groups fit in the five rows, so even nine seconds bring no step.
    const QList<Case> cases{
        {"voice heard, 1.95 s on a group of 3", PrompterKind::say, 0, {true, true, 1950ms}, std::nullopt},
        {"voice heard, past 1.95 s", PrompterKind::say, 0, {true, true, 1960ms}, 1},
        {"silent line to read, microphone on", PrompterKind::say, 0, {true, false, 9000ms}, std::nullopt},
        {"silent cue, 1.29 s", PrompterKind::note, 0, {true, false, 1290ms}, std::nullopt},
        {"silent cue, past 1.3 s", PrompterKind::note, 0, {true, false, 1310ms}, 1},
        {"microphone off, line to read", PrompterKind::say, 2, {false, false, 1310ms}, 3},
        {"five groups left", PrompterKind::note, 3, {false, false, 9000ms}, std::nullopt},
        {"the last group", PrompterKind::note, 7, {true, true, 9000ms}, std::nullopt},
    };
    for (const Case& c : cases) {
        PrompterLine shown = fresh;
        // Only the kind changes on the copy, so the text and its eight groups are the same in each
        // case.
        shown.kind = c.kind;
        EXPECT_EQ(FocusRows::stepped(shown, c.step, c.moment), c.expected) << c.name;
    }
}

using FocusSession = promptertests::ScriptSession;

TEST_F(FocusSession, LookingBackShowsTheEarlierLineWithoutProgress) {
    PrompterLine earlier = lineOf(6);
    earlier.read = 4;
    const PrompterLine staged = lineOf(2, PrompterKind::say, 300);
    prompter.setLines({earlier, staged});
    prompter.setStage(staged.id);
    // In both lists of this test the step back lands on the first line: two back here, one back
    // after the order is swapped.
    prompter.setBack(2);
    EXPECT_EQ(prompter.shownLine()->id, earlier.id);
    const QList<PrompterFocusRow> rows = prompter.focusRows();
    const QString id = earlier.id.toString(QUuid::WithoutBraces);
    EXPECT_EQ(idsOf(rows),
              (QStringList{id + "-back-0", id + "-back-1", id + "-back-2", id + "-back-3", id + "-back-4"}));
    // The line has read at 4, yet no row shows progress: in a look back all rows count as next
    // with nothing said.
    for (const PrompterFocusRow& row : rows) {
        EXPECT_TRUE(row.next);
        EXPECT_EQ(row.said, 0);
    }

    prompter.setLines({staged, earlier});
    prompter.setBack(1);
    EXPECT_EQ(prompter.shownLine()->id, staged.id);
    // The staged line itself also gets the "-back-" ids when it is reached by looking back, so its
    // rows differ from those it has on stage.
    EXPECT_EQ(prompter.focusRows().first().id, staged.id.toString(QUuid::WithoutBraces) + "-back-0");
}

TEST_F(FocusSession, TheUsersStepMovesOnAGroupThenBringsTheWaitingLine) {
    const PrompterLine staged = lineOf(2);
    const PrompterLine waiting = lineOf(1, PrompterKind::say, 300);
    prompter.setLines({staged, waiting});
    prompter.setStage(staged.id);
    prompter.setWaiting(waiting.id);
    prompter.focusAdvance();
    EXPECT_EQ(prompter.focusStep(), 1);
    // The step is already on the second and last group, so this advance stages the waiting line,
    // returns the step to 0 and empties the waiting place.
    prompter.focusAdvance();
    EXPECT_EQ(*prompter.stage(), waiting.id);
    EXPECT_EQ(prompter.focusStep(), 0);
    EXPECT_FALSE(prompter.waiting());
    // The new line has a single group and nothing waits behind it, so a further advance leaves it
    // on stage.
    prompter.focusAdvance();
    EXPECT_EQ(*prompter.stage(), waiting.id);
}

TEST_F(FocusSession, TheHeartbeatStepsTheRowsOfATalkWhileTheFocusViewIsOn) {
    startWith({lineOf(8, PrompterKind::say).text, QStringLiteral("And that is all for today.")});
    prompter.setFocus(true);
    // The reader reads on: the rows follow the voice to the group read.
    hear(staged().text.split(u' ').mid(0, 10).join(u' '));
    // Hearing alone is not what the test relies on: the beat gives the session its turn to move
    // the step after the ten words.
    beat(80ms, true);
    // Three words a group: the group of the first word not yet reached.
    const int reached = std::max(staged().read, staged().heardTo);
    EXPECT_GE(reached, 10);
    EXPECT_EQ(prompter.focusStep(), reached / 3);
    // The user steps on by hand; switching the view starts it over.
    const int step = prompter.focusStep();
    prompter.focusAdvance();
    EXPECT_EQ(prompter.focusStep(), step + 1);
    prompter.setFocus(false);
    prompter.setFocus(true);
    EXPECT_EQ(prompter.focusStep(), 0);
}

}  // namespace
