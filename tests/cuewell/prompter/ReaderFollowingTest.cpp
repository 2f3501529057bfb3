/*
 * Feeds recognised words and stretches of voice to a Prompter and checks how far the line on stage
 * counts as read, how far it is lit and when it is done. The first tests use a single answer line
 * in a meeting; the rest start a script of several parts and watch the next part come on stage.
 * Words move the reading only if the user's voice sounded at about their time, while the lit point
 * also moves on by itself as the voice goes on. Time passes only when a test moves it, which lets
 * switches be checked to the millisecond.
 */
#include "Cuewell/prompter/ScriptMode.h"
#include "ScriptSession.h"
#include "fakes/SpokenAudio.h"

#include <algorithm>

using namespace std::chrono_literals;
using promptertests::ScriptSession;

namespace {

// A meeting's answer line on stage, read aloud by the user.
class StagedAnswer : public ScriptSession {
protected:
    // The base class sets the session up first, then the mode is changed to a meeting. The line
    // must be in the list before its id is staged, since the stage refers to it by id. It has ten
    // words, which the counts in the tests below rely on.
    void SetUp() override {
        ScriptSession::SetUp();
        prompter.setMode(PrompterMode::meeting);
        answer =
            Prompter::Line::make(QStringLiteral("We can start the pilot in May with two teams"), PrompterKind::say);
        prompter.setLines({answer});
        prompter.setStage(answer.id);
    }
    Prompter::Line answer;
};

TEST_F(StagedAnswer, WordsReadMoveTheLineAndItIsDoneWithOneWordLeft) {
    hear(QStringLiteral("we can start the"));
    EXPECT_EQ(staged().read, 4);
    EXPECT_EQ(staged().heardTo, 4);
    EXPECT_FALSE(staged().done);
    // The same task grows: it is matched from where the task began.
    hear(QStringLiteral("we can start the pilot in may with two"));
    // The longer text replaces the earlier four words instead of adding to them: nine of ten are
    // read, and with one left the line is done.
    EXPECT_EQ(staged().read, 9);
    EXPECT_TRUE(staged().done);
}

TEST_F(StagedAnswer, EmptyOrLateWordsMoveNothing) {
    hear(QString());
    EXPECT_EQ(staged().read, 0);
    voice();
    clock.advance(4s);
    // Given straight to the reader four seconds after the last voice. The words match the line's
    // start, yet without a recent voice they are not taken as the user's reading.
    prompter.reader().burn(QStringLiteral("we can start the"), 1, ReadingSource::apple);
    EXPECT_EQ(staged().read, 0);
}

TEST_F(StagedAnswer, ANewTaskStartsFromWhereTheLineWasRead) {
    hear(QStringLiteral("we can start the pilot"), 1);
    hear(QStringLiteral("in may"), 2);
    // Task 1 read five words, so task 2 is matched from the sixth: "in may" brings the count to 7.
    EXPECT_EQ(staged().read, 7);
    // Words that are not in the line never move it back.
    hear(QStringLiteral("sorry"), 3);
    EXPECT_EQ(staged().read, 7);
}

TEST_F(StagedAnswer, TheLitPointRunsAheadOfTheWordsWhileTheVoiceSounds) {
    prompter.setActive(true);
    prompter.setMicOn(true);
    hear(QStringLiteral("we can"));
    beat(800ms, true);
    // Two words were heard, and the voice going on carries the light past them by no more than
    // VoiceLight::ahead. The count of words read stays at 2, because light alone is no proof of
    // reading here.
    EXPECT_GT(staged().heardTo, 2);
    EXPECT_LE(staged().heardTo, 2 + VoiceLight::ahead);
    EXPECT_EQ(staged().read, 2);
    // With the microphone off the lit point stays where it is.
    const int lit = staged().heardTo;
    prompter.setMicOn(false);
    beat(800ms, true);
    EXPECT_EQ(staged().heardTo, lit);
}

// The parts have 14, 16 and 14 words, so they start at words 0, 14 and 30 of the whole talk. The
// follower's position counts through all of them.
const QStringList followingTalk{
    QStringLiteral("Good morning everyone and thank you for coming to hear about our garden service."),
    QStringLiteral("We started three years ago with a single van and a few neighbours who needed help."),
    QStringLiteral("Now we look after more than four hundred gardens across the city every week."),
};

TEST_F(ScriptSession, ThePartsMoveOnWithTheReadersVoice) {
    startWith(followingTalk);
    // Kept now because the stage moves to another line below, and the first one is then looked up
    // by this id.
    const QUuid first = *prompter.stage();
    hear(QStringLiteral("good morning everyone and thank you for coming to hear about"));
    EXPECT_EQ(prompter.scriptPart(), 1);
    EXPECT_EQ(line(first)->read, 11);
    // The first 14 words finish part one and "we started" already belongs to part two, so the
    // switch rests on words heard from the new part.
    hear(QStringLiteral("good morning everyone and thank you for coming to hear about our garden service we started"));
    EXPECT_EQ(prompter.scriptPart(), 2);
    EXPECT_TRUE(line(first)->done);
    EXPECT_EQ(stagedText(), followingTalk[1]);
    EXPECT_EQ(waitingText(), followingTalk[2]);
    EXPECT_EQ(told, (QList<std::optional<int>>{-1, 0, 1}));
}

TEST_F(ScriptSession, ASkippedParagraphAndAJumpBackAreFollowed) {
    startWith(followingTalk);
    hear(QStringLiteral("good morning everyone and thank you for coming to hear about our garden service"), 1);
    // The reader leaves out the second paragraph.
    hear(QStringLiteral("now we look after more than four hundred gardens"), 2);
    EXPECT_EQ(prompter.scriptPart(), 3);
    EXPECT_EQ(stagedText(), followingTalk[2]);
    // 14 + 16 words lie before the third part and nine of its own were heard, which makes 39: the
    // skipped paragraph counts as passed.
    EXPECT_EQ(prompter.scriptMode().follower()->read(), 39);

    // The talk's back key takes the reader to the start again.
    prompter.showPart(0);
    EXPECT_EQ(prompter.scriptPart(), 1);
    hear(QStringLiteral("good morning everyone and thank you"), 3);
    EXPECT_EQ(staged().read, 6);
    EXPECT_EQ(prompter.scriptPart(), 1);
}

TEST_F(ScriptSession, WithoutTheUsersVoiceTheScriptStays) {
    startWith(followingTalk);
    clock.advance(5s);
    prompter.reader().burn(QStringLiteral("good morning everyone and thank you"), 1, ReadingSource::apple);
    EXPECT_EQ(prompter.scriptMode().follower()->read(), 0);
    EXPECT_EQ(staged().read, 0);
}

// On a busy computer the recogniser gives its words long after their sound,
// the voice long gone quiet by then: the voice counts as of when that sound
// came, so the words still move the script.
TEST_F(ScriptSession, WordsTheRecogniserGivesLateAreFollowedAsOfTheirSound) {
    startWith(followingTalk);
    ASSERT_FALSE(ears.readers.isEmpty());
    ASSERT_FALSE(ears.recognitions.isEmpty());
    voice();
    // The reading and the quiet after it, fed as they sounded.
    ears.readers.last()->append(testsupport::quietAudio(8.0));
    clock.advance(6s);
    // The recogniser is through the first two seconds only: six behind.
    platform::SpeechResult late = saying(QStringLiteral("good morning everyone and thank you"));
    // Eight seconds of sound were fed and the result ends at second 2, so its words sounded six
    // seconds ago, just when the voice did. Judged by the time of arrival they would be dropped,
    // as in the test above.
    late.end = 2.0;
    ears.recognitions.last()->result(late);
    testsupport::drainEvents();
    EXPECT_EQ(prompter.scriptMode().follower()->read(), 6);
    EXPECT_EQ(staged().read, 6);
}

// The next part waits for the lit point to finish the line on stage, for
// at most 0.9 s, and comes at once when less than 0.12 s would be left.
struct DelayCase {
    const char* name;
    QStringList parts;
    QString heard;
    // Zero would mean that the part comes at once; the test then skips its checks of the wait.
    std::chrono::milliseconds shownAfter;
};

class DelayedSwitch : public ScriptSession, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedSwitch, TheNextPartComesWhenTheLightHasFinished) {
    const DelayCase& c = GetParam();
    startWith(c.parts);
    beat(80ms, false);
    hear(c.heard);
    if (c.shownAfter > 0ms) {
        // The light is already set to run to the end of the old part, though that part is still on
        // stage. The two steps of the clock then pin the switch to one exact millisecond.
        EXPECT_EQ(staged().heardTo, int(c.parts[0].split(u' ').size()));
        clock.advance(c.shownAfter - 1ms);
        EXPECT_EQ(prompter.scriptPart(), 1);
        clock.advance(1ms);
    }
    EXPECT_EQ(prompter.scriptPart(), 2);
    EXPECT_EQ(stagedText(), c.parts[1]);
}

// Each word counts one more than its letters. "banana" is 6 + 1 = 7, half a second at 14 a second.
// The longer pair is 13 + 13 + 2 = 28, which would take two seconds and is cut to 0.9.
INSTANTIATE_TEST_SUITE_P(
    ScriptSession, DelayedSwitch,
    ::testing::Values(
        // 7 letters at 14 a second; 28 letters.
        DelayCase{"half a second", {"banana", "apples oranges pears grapes melons"}, "banana apples oranges", 500ms},
        DelayCase{"two seconds",
                  {"extraordinary international", "apples oranges pears grapes melons"},
                  "extraordinary international apples oranges",
                  900ms}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces
        // have to go.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(ScriptSession, ALineAlreadyLitToItsEndGivesWayAtOnce) {
    startWith({QStringLiteral("morning everyone friends"), QStringLiteral("apples oranges pears grapes melons")});
    hear(QStringLiteral("morning"));
    beat(1500ms, true);
    // Makes sure that the light really is near its end; otherwise the next part could rightly
    // wait, and the check below would fail for another reason.
    ASSERT_LT(prompter.reader().light().left().count(), 0.12);
    hear(QStringLiteral("morning everyone friends apples oranges"));
    EXPECT_EQ(prompter.scriptPart(), 2);
}

TEST_F(ScriptSession, APartFinishesByPaceWhenTheLightReachesItsEnd) {
    startWith({QStringLiteral("alpha bravo charlie delta echo foxtrot"),
               QStringLiteral("golf hotel india juliet kilo lima"), QStringLiteral("mike november oscar papa")});
    const QUuid first = *prompter.stage();
    QStringList heard;
    for (const QString& word : QStringLiteral("alpha bravo charlie delta").split(u' ')) {
        heard.append(word);
        // The whole text so far is given each time, as a growing task does, not just the new word.
        hear(heard.join(u' '));
        beat(240ms, true);
    }
    ASSERT_EQ(prompter.scriptMode().follower()->read(), 4);
    // No more words come, only voice. The light runs over the last two of six words, and the part
    // then counts as read in full: read goes from 4 to 6 and the follower moves to index 1.
    beat(800ms, true);
    EXPECT_EQ(prompter.scriptPart(), 2);
    EXPECT_EQ(line(first)->read, 6);
    EXPECT_TRUE(line(first)->done);
    EXPECT_EQ(prompter.scriptMode().follower()->part(), 1);
}

TEST_F(ScriptSession, NoPaceFinishOnTheLastPartOnShortLinesOrWithTheMicrophoneOff) {
    struct Case {
        const char* name;
        QStringList parts;
        QStringList read;
        bool micOn;
    };
    // Each case takes away one condition of the pace finish: a part to follow, a line long enough,
    // or the microphone being on.
    const QList<Case> cases{
        {"the last part", {"alpha bravo charlie delta echo foxtrot"}, {"alpha", "bravo", "charlie", "delta"}, true},
        {"three words", {"alpha bravo charlie", "golf hotel india juliet"}, {"alpha"}, true},
        {"microphone off",
         {"alpha bravo charlie delta echo foxtrot", "golf hotel india juliet"},
         {"alpha", "bravo", "charlie", "delta"},
         false},
    };
    for (const Case& c : cases) {
        startWith(c.parts);
        prompter.setMicOn(c.micOn);
        QStringList heard;
        for (const QString& word : c.read) {
            heard.append(word);
            hear(heard.join(u' '));
            beat(240ms, true);
        }
        const int read = staged().read;
        // Longer than the 800 ms that finished a part in the test above, so a finish by pace would
        // have shown by now.
        beat(1s, true);
        EXPECT_EQ(prompter.scriptPart(), 1) << c.name;
        EXPECT_EQ(staged().read, read) << c.name;
        // The cases share one prompter, so the session has to end before the next script starts.
        prompter.stop();
    }
}

}  // namespace
