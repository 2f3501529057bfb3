/*
 * Checks how a talk's script session answers a question from the audience, with fake back-ends and
 * a clock that the tests move by hand. Speech that doesn't follow the script is kept as what the
 * room said; answerTheRoom weighs it against the call's transcript and sends the newer question to
 * the AI. The answer then takes the stage while the script part waits, until it is read or the
 * reader returns to the script. Most tests need startReady first, because questions can be
 * answered once a back-end is attached.
 */
#include "Cuewell/prompter/TalkAnswers.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "FakeBackEnds.h"
#include "ScriptSession.h"

using namespace std::chrono_literals;
using promptertests::FakeBackEnd;
using promptertests::ScriptSession;

namespace {

// The tests speak these lines in lower case and without punctuation, often just in part, so
// changing the wording here means changing what they hear.
const QStringList answersTalk{
    QStringLiteral("Good morning everyone and thank you for coming to hear about our garden service."),
    QStringLiteral("We started three years ago with a single van and a few neighbours who needed help."),
    QStringLiteral("Now we look after more than four hundred gardens across the city every week."),
};

// A talk with slides whose AI answers the audience: the back-ends are fakes.
class TalkSession : public ScriptSession {
protected:
    void SetUp() override {
        ScriptSession::SetUp();
        PrompterHost::deck = [](Prompter&) { return PrompterHost::View{}; };
    }
    void TearDown() override { PrompterHost::deck = nullptr; }

    // Advancing by 0 ms fires the timers that are already due without letting time pass. It is
    // repeated inside the wait because work done by the event loop can set further such timers.
    void startReady() {
        startWith(answersTalk);
        clock.advance(0ms);
        ASSERT_TRUE(testsupport::runUntil([this] {
            clock.advance(0ms);
            return prompter.canAnswerInTalk();
        }));
    }
    // The newest back-end, which is the one in use after a fallback. At least one must exist, so
    // call it after startReady.
    FakeBackEnd& backEnd() { return *fakes.all.back(); }
    QString lastSent() const { return fakes.sent.isEmpty() ? QString() : fakes.sent.last().second; }
    // The AI's whole answer to the newest question.
    void answers(const QString& text) { backEnd().onDone(prompter.newest(), text); }
};

TEST_F(TalkSession, TheRoomIsKeptAsOneEntryPerStretchForFortyFiveSeconds) {
    TalkAnswers& answers = prompter.talkAnswers();
    // The second text is the first one grown longer, as a recogniser delivers it, so it replaces
    // the entry instead of adding one.
    answers.heardInRoom(QStringLiteral("what does"), 1);
    answers.heardInRoom(QStringLiteral("what does it cost"), 1);
    ASSERT_EQ(answers.room().size(), 1);
    EXPECT_EQ(answers.room().last().text, QStringLiteral("what does it cost"));
    // At most half as long and not its beginning: the task started over.
    answers.heardInRoom(QStringLiteral("weekends"), 1);
    // "weekends" has 8 characters against 17 in "what does it cost", less than half. The number
    // passed along is still 1, so it is the text alone that opens the new entry.
    ASSERT_EQ(answers.room().size(), 2);
    // Exactly half as long, and the beginning of the last: it replaces it.
    answers.heardInRoom(QStringLiteral("week"), 1);
    // 4 of 8 characters would be short enough for a new entry, but "week" begins "weekends" and
    // counts as a correction of it.
    ASSERT_EQ(answers.room().size(), 2);
    EXPECT_EQ(answers.room().last().text, QStringLiteral("week"));
    answers.heardInRoom(QString(), 1);
    EXPECT_EQ(answers.room().size(), 2);

    // 50 s is past the 45 s limit, so both earlier entries are gone once "hello" is heard.
    clock.advance(50s);
    answers.heardInRoom(QStringLiteral("hello"), 2);
    ASSERT_EQ(answers.room().size(), 1);
    EXPECT_EQ(answers.room().first().text, QStringLiteral("hello"));
}

TEST_F(TalkSession, TheTalksAIIsPreparedWithTheTalkAndAnswersWhatTheRoomAsked) {
    prompter.setBrief(QStringLiteral("We sell garden care."));
    startReady();
    EXPECT_TRUE(prompter.running().has_value());
    // What the reader read is followed; what was asked after it is the
    // question.
    hear(QStringLiteral("good morning everyone and thank you for coming to hear about our garden service"), 1);
    hear(QStringLiteral("how much does it cost per month"), 2);
    prompter.answerTheRoom();
    // The prompt opens with the question itself: the sentence read from the script just before
    // must not be passed on as something the room said.
    EXPECT_TRUE(lastSent().startsWith(QStringLiteral("CALL\nThem: how much does it cost per month")))
        << lastSent().toStdString();
    EXPECT_TRUE(lastSent().contains(TalkAnswers::instruction(QStringLiteral("English"))));

    // The answer comes on stage with the part waiting behind it.
    const QUuid part = *prompter.stage();
    answers(QStringLiteral("It costs twenty pounds a month"));
    ASSERT_TRUE(prompter.talkAnswer().has_value());
    EXPECT_EQ(*prompter.stage(), *prompter.talkAnswer());
    EXPECT_EQ(*prompter.waiting(), part);

    // Read to its end, it gives way to the script 0.9 s later.
    hear(QStringLiteral("it costs twenty pounds a"), 3);
    // Five of the answer's six words are enough, "month" is still unsaid. The answer is over at
    // once, but the stage keeps showing it for another 900 ms, which the steps of 899 ms and 1 ms
    // pin down.
    EXPECT_FALSE(prompter.talkAnswer().has_value());
    clock.advance(899ms);
    EXPECT_NE(*prompter.stage(), part);
    clock.advance(1ms);
    EXPECT_EQ(*prompter.stage(), part);
    // The answered question is forgotten, so asking again doesn't send it a second time.
    EXPECT_TRUE(prompter.talkAnswers().room().isEmpty());
}

TEST_F(TalkSession, AReaderWhoStraysBackToTheScriptLeavesTheAnswer) {
    startReady();
    hear(QStringLiteral("good morning everyone and thank you for coming"), 1);
    prompter.talkAnswers().heardInRoom(QStringLiteral("is it expensive"), 2);
    prompter.answerTheRoom();
    answers(QStringLiteral("It costs twenty pounds a month"));
    ASSERT_TRUE(prompter.talkAnswer().has_value());
    // Continues exactly where the reading above stopped, after "for coming", and runs two words
    // into the second part.
    const QString ahead = QStringLiteral("to hear about our garden service we started");
    // Within the answer's first two seconds nothing happens.
    hear(ahead, 3);
    EXPECT_TRUE(prompter.talkAnswer().has_value());
    // The same words are heard again under a new number; the time passed is what makes them count
    // now.
    clock.advance(2s);
    hear(ahead, 4);
    EXPECT_FALSE(prompter.talkAnswer().has_value());
    // The reader comes back to the first part, although the last two words heard belong to the
    // second.
    EXPECT_EQ(stagedText(), answersTalk[0]);
}

TEST_F(TalkSession, ACallsQuestionWinsWhenItIsNewerThanTheRoom) {
    startReady();
    TalkAnswers& answers = prompter.talkAnswers();
    answers.heardInRoom(QStringLiteral("the room asked something"), 1);
    clock.advance(1s);
    prompter.callTranscript().recordThem(QStringLiteral("is it"));
    prompter.callTranscript().recordThem(QStringLiteral("do you work on weekends"));
    // The call's question is now 44 s old and the room's 45 s. The later "ok" is too slight to be
    // taken as the question, and the earlier "is it" isn't put in front of it.
    clock.advance(44s);
    prompter.callTranscript().recordThem(QStringLiteral("ok"));
    prompter.answerTheRoom();
    EXPECT_TRUE(lastSent().startsWith(QStringLiteral("CALL\nThem: do you work on weekends")))
        << lastSent().toStdString();

    // An older call question loses to the room.
    prompter.callTranscript().recordThem(QStringLiteral("do you also cut hedges"));
    // A single second decides: the hedges were asked about before the trees, so the room wins this
    // time.
    clock.advance(1s);
    answers.heardInRoom(QStringLiteral("what about trees"), 2);
    prompter.answerTheRoom();
    EXPECT_TRUE(lastSent().startsWith(QStringLiteral("CALL\nThem: what about trees"))) << lastSent().toStdString();
}

TEST_F(TalkSession, NothingHeardAfterTheScriptIsNoQuestion) {
    startReady();
    hear(QStringLiteral("good morning everyone and thank you for coming"), 1);
    // The number is noted instead of expecting an empty list, so anything sent during the start
    // doesn't disturb the comparison.
    const qsizetype sent = fakes.sent.size();
    prompter.answerTheRoom();
    EXPECT_EQ(prompter.status(), QStringLiteral("I didn't hear a question yet."));
    EXPECT_EQ(fakes.sent.size(), sent);
    // Nothing heard at all is no question either.
    prompter.talkAnswers().forgetRoom();
    prompter.answerTheRoom();
    EXPECT_EQ(fakes.sent.size(), sent);
}

TEST_F(TalkSession, WithoutAnswersChosenNoAIIsStarted) {
    prompter.setAnswersInTalk(false);
    // startReady can't be used here: it waits for canAnswerInTalk, which stays false when answers
    // are switched off.
    startWith(answersTalk);
    clock.advance(1s);
    EXPECT_TRUE(fakes.made.isEmpty());
    EXPECT_FALSE(prompter.canAnswerInTalk());
    prompter.answerTheRoom();
    EXPECT_TRUE(fakes.sent.isEmpty());
}

TEST_F(TalkSession, ABackEndThatStartsAfterStopIsStoppedAndNotAttached) {
    // The start takes 500 ms on the test clock, so the stop below falls in the middle of it and
    // the second that follows lets it finish.
    fakes.behaviour[PrompterModel::sonnet].startTakes = 500ms;
    startWith(answersTalk);
    ASSERT_EQ(fakes.made.size(), 1);
    prompter.stop();
    clock.advance(1s);
    // Either outcome is fine: no back-end came into being, or the late one was stopped. What
    // matters is that the session names no model and offers no answers.
    EXPECT_TRUE(fakes.all.isEmpty() || fakes.all.back()->stopped);
    EXPECT_FALSE(prompter.running().has_value());
    EXPECT_FALSE(prompter.canAnswerInTalk());
}

TEST_F(TalkSession, ACandidateThatFailsGivesWayToTheNext) {
    fakes.behaviour[PrompterModel::sonnet].failure = AIFailure(PrompterAIError::failed(QStringLiteral("no")));
    startReady();
    // At least two, as the test doesn't fix how many candidates there are. The last one made has
    // to be the one running, and it must not be Sonnet, whose start fails.
    ASSERT_GE(fakes.made.size(), 2);
    EXPECT_EQ(prompter.running(), fakes.made.last());
    EXPECT_NE(fakes.made.last(), PrompterModel(PrompterModel::sonnet));
}

}  // namespace
