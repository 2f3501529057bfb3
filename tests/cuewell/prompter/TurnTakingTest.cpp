#include "Cuewell/prompter/TurnTaking.h"
#include "CallSession.h"
#include "Cuewell/prompter/SpokenAnswers.h"

using namespace std::chrono_literals;

namespace {

const QString assist = QStringLiteral("→ CALL (assist, the call is in English now)");

class TurnTakingTest : public promptertests::CallSession {
protected:
    void SetUp() override {
        CallSession::SetUp();
        begin();
    }
};

// A finished phrase asks at once when its quiet score is at most 0.55 s;
// otherwise it is looked at again 0.8 s later and asks only when no newer
// speech came and the call was silent for the score less 0.5 s (9 s when
// the call was never heard).
TEST_F(TurnTakingTest, AFinishedPhraseAsksAtOnceOrAfterTheDelayedCheck) {
    struct Case {
        const char* name;
        const char* said;
        bool heard;                                           // the call made a sound as the phrase ended
        std::optional<std::chrono::milliseconds> soundAgain;  // ... and again this much later
        const char* between;                                  // an unfinished text before the check, "" for none
        bool asksAtOnce;
        bool asksLater;
    };
    const QList<Case> cases{
        {"three words", "We need four", true, std::nullopt, "", true, false},
        {"a question of one word", "Really?", true, std::nullopt, "", true, false},
        {"one word, then silence", "Okay.", true, std::nullopt, "", false, true},
        {"one word, the call goes on", "Okay.", true, 400ms, "", false, false},
        {"one word, then more speech", "Okay.", true, std::nullopt, "and", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.stop();
        session->received.clear();
        begin();
        if (c.heard) {
            callSounds();
        }
        them(QString::fromUtf8(c.said));
        EXPECT_EQ(asked().size(), c.asksAtOnce ? 1 : 0);
        if (c.soundAgain) {
            wait(*c.soundAgain);
            callSounds();
        }
        if (*c.between) {
            partial(QString::fromUtf8(c.between));
        }
        wait(800ms - c.soundAgain.value_or(0ms));
        EXPECT_EQ(asked().size(), (c.asksAtOnce || c.asksLater) ? 1 : 0);
        if (!asked().isEmpty()) {
            EXPECT_EQ(asked().front(), QStringLiteral("CALL\nThem: ") + QString::fromUtf8(c.said) + "\n\n" + assist);
        }
        wait(5s);
    }
}

TEST_F(TurnTakingTest, ACallNeverHeardCountsAsNineSecondsOfSilence) {
    them(QStringLiteral("Okay."));
    wait(799ms);
    EXPECT_TRUE(asked().isEmpty());
    wait(1ms);
    EXPECT_EQ(asked(), QStringList{QStringLiteral("CALL\nThem: Okay.\n\n") + assist});
}

TEST_F(TurnTakingTest, InstantAnswersAreAskedForAsWordsToSay) {
    prompter.setInstant(true);
    them(QStringLiteral("How long is the warranty?"));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked().front().endsWith(QStringLiteral("\n\n→ CALL (instant, the call is in English now)")));
    EXPECT_EQ(prompter.turnTaking().callLine(), QStringLiteral("→ CALL (instant, the call is in English now)"));
    prompter.setInstant(false);
    prompter.setSpoken(QStringLiteral("tr-TR"));
    EXPECT_EQ(prompter.turnTaking().callLine(), QStringLiteral("→ CALL (assist, the call is in Turkish now)"));
}

// The other side stops in mid-sentence: once the call is silent long
// enough (and not too long), the unfinished words are asked about; the
// finished phrase that follows is dropped when 70% of its words were asked
// about already.
class EarlyEnd : public TurnTakingTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(EarlyEnd, AnUnfinishedTurnEndsEarlyAndItsFinishedPhraseIsNotAskedTwice) {
    const QString final = QString::fromUtf8(GetParam().first);
    const bool askedAgain = GetParam().second;
    partial(QStringLiteral("and the second point is"));
    callSounds();
    EXPECT_TRUE(prompter.turnTaking().turnOpen());
    wait(300ms);
    heartbeat();
    EXPECT_TRUE(asked().isEmpty());
    wait(250ms);
    heartbeat();
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().front(), QStringLiteral("CALL\nThem: and the second point is\n\n") + assist);
    EXPECT_FALSE(prompter.turnTaking().turnOpen());
    EXPECT_EQ(prompter.turnTaking().earlyAsked(), QStringLiteral("and the second point is"));
    // Nothing more on later heartbeats.
    heartbeat();
    EXPECT_EQ(asked().size(), 1);

    session->onDone(1, QStringLiteral("Ask which date."));
    testsupport::drainEvents();
    them(final);
    EXPECT_FALSE(prompter.turnTaking().earlyAsked());
    EXPECT_EQ(asked().size(), askedAgain ? 2 : 1);
    EXPECT_EQ(prompter.callLog().last(),
              askedAgain ? QStringLiteral("Them: ") + final : QStringLiteral("Them: and the second point is"));
}

// The same words; 7 of 12 words known (below 70%).
INSTANTIATE_TEST_SUITE_P(Finals, EarlyEnd,
                         ::testing::Values(std::pair{"and the second point is", false},
                                           std::pair{"and the second point is the delivery date for the new units",
                                                     true}));

TEST_F(TurnTakingTest, AnEarlyEndNeedsTheQuietScoreOfTheWordsAndLessThanFourSeconds) {
    // A question of four or more words needs only 0.35 s.
    partial(QStringLiteral("what is the price here"));
    callSounds();
    wait(350ms);
    heartbeat();
    EXPECT_EQ(asked().size(), 1);
    session->onDone(1, QStringLiteral("Forty nine."));
    testsupport::drainEvents();

    // One or two words need 1.3 s.
    partial(QStringLiteral("and then"));
    callSounds();
    wait(1200ms);
    heartbeat();
    EXPECT_EQ(asked().size(), 1);
    wait(100ms);
    heartbeat();
    EXPECT_EQ(asked().size(), 2);
    session->onDone(2, QStringLiteral("Go on."));
    testsupport::drainEvents();

    // Four seconds of silence or more: the turn stays open, nothing is asked.
    them(QStringLiteral("and then"));
    partial(QStringLiteral("so the other thing we wanted"));
    callSounds();
    wait(4s);
    heartbeat();
    EXPECT_EQ(asked().size(), 2);
    EXPECT_TRUE(prompter.turnTaking().turnOpen());
}

// An unfinished turn ends the moment the call's silence reaches what its
// words need, not at the heartbeat after: one heartbeat in the silence is
// enough, and the call sounding again moves the end on.
TEST_F(TurnTakingTest, AnEarlyEndComesAsTheSilenceIsLongEnoughNotAtTheNextHeartbeat) {
    struct Case {
        const char* name;
        const char* words;
        std::chrono::milliseconds beat;                       // the one heartbeat, after the call's last sound
        std::optional<std::chrono::milliseconds> soundAgain;  // the call sounds again then
        std::chrono::milliseconds asks;                       // when the turn ends
    };
    const QList<Case> cases{
        {"a question of four words needs 0.35 s", "what is the price here", 100ms, std::nullopt, 350ms},
        {"five words that ask nothing need 0.55 s", "and the second point is", 100ms, std::nullopt, 550ms},
        {"two words need 1.3 s", "and then", 400ms, std::nullopt, 1300ms},
        {"the call sounding again moves the end", "what is the price here", 100ms, 200ms, 550ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.stop();
        session->received.clear();
        begin();
        partial(QString::fromUtf8(c.words));
        callSounds();
        wait(c.beat);
        heartbeat();
        std::chrono::milliseconds at = c.beat;
        if (c.soundAgain) {
            wait(*c.soundAgain - at);
            callSounds();
            at = *c.soundAgain;
        }
        wait(c.asks - 1ms - at);
        EXPECT_TRUE(asked().isEmpty());
        wait(1ms);
        ASSERT_EQ(asked().size(), 1);
        EXPECT_EQ(asked().front(), QStringLiteral("CALL\nThem: ") + QString::fromUtf8(c.words) + "\n\n" + assist);
        wait(5s);
    }
}

// A recogniser that lags behind the sound (its model still loading, a busy
// computer) gives its first words when the call has long been silent: the
// turn ends only once the words have stood for their quiet score.
TEST_F(TurnTakingTest, WordsThatComeLateEndTheTurnOnlyOnceTheyStandStill) {
    callSounds();
    wait(2s);
    partial(QStringLiteral("what"));
    heartbeat();
    EXPECT_TRUE(asked().isEmpty());
    wait(200ms);
    partial(QStringLiteral("what is your pricing"));
    heartbeat();
    EXPECT_TRUE(asked().isEmpty());
    wait(300ms);
    heartbeat();
    EXPECT_TRUE(asked().isEmpty());
    wait(50ms);
    heartbeat();
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().front(), "CALL\nThem: what is your pricing\n\n" + assist);
}

TEST_F(TurnTakingTest, ACallNeverHeardNeverEndsATurnEarly) {
    partial(QStringLiteral("and the second point is"));
    for (int beat = 0; beat < 30; ++beat) {
        wait(80ms);
        heartbeat();
    }
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(prompter.turnTaking().turnOpen());
}

TEST_F(TurnTakingTest, AnUnfinishedTextEqualToTheLastPhraseDoesNotReopenTheTurn) {
    them(QStringLiteral("We can ship in May."));
    EXPECT_FALSE(prompter.turnTaking().turnOpen());
    partial(QStringLiteral("We can ship in May."));
    EXPECT_FALSE(prompter.turnTaking().turnOpen());
    EXPECT_EQ(prompter.heard(), QString()) << "the phrase over is heard again";
    partial(QString());
    EXPECT_FALSE(prompter.turnTaking().turnOpen());
    partial(QStringLiteral("and"));
    EXPECT_TRUE(prompter.turnTaking().turnOpen());
}

// While an answer younger than 20 s runs, a new question waits and goes out
// exactly once when that answer ends; an answer running for 20 s or more
// holds nothing back.
TEST_F(TurnTakingTest, AQuestionWaitsForARecentAnswerAndGoesOutOnceWhenItEnds) {
    them(QStringLiteral("What does it cost?"));
    ASSERT_EQ(asked().size(), 1);
    wait(1s);
    session->onText(1, QStringLiteral("It costs"));
    wait(4s);
    session->onText(1, QStringLiteral("It costs forty"));
    them(QStringLiteral("And how long is the warranty?"));
    them(QStringLiteral("Is that for every seat?"));
    EXPECT_EQ(asked().size(), 1);

    session->onDone(1, QStringLiteral("It costs forty nine dollars."));
    testsupport::drainEvents();
    ASSERT_EQ(asked().size(), 2);
    EXPECT_EQ(asked().at(1), QStringLiteral("CALL\nThem: And how long is the warranty?\nThem: Is that for every "
                                            "seat?\n\n") +
                                 assist);
    testsupport::drainEvents();
    EXPECT_EQ(asked().size(), 2);

    // Turn 2 never ends; 25 s later a question asks at once.
    for (int second = 0; second < 25; ++second) {
        session->onText(2, QStringLiteral("Two years, ") + QString::number(second));
        wait(1s);
    }
    them(QStringLiteral("Can we sign today?"));
    EXPECT_EQ(asked().size(), 3);
}

TEST_F(TurnTakingTest, TheOtherSideTalkingOverASpokenAnswerHushesIt) {
    // A voice output that plays nothing and counts how often it is hushed.
    bool on = false;
    int hushed = 0;
    SpokenAnswers::Voice voice;
    voice.start = [&]() -> std::optional<QString> {
        on = true;
        return std::nullopt;
    };
    voice.stop = [&] { on = false; };
    voice.isOn = [&] { return on; };
    voice.device = [] { return std::optional<QString>(QStringLiteral("Tavro Voice")); };
    voice.say = [](const QString&, const QString&, const QString&, const std::optional<QString>&,
                   SpokenAnswers::Progress, SpokenAnswers::Done) {};
    voice.hush = [&] { ++hushed; };
    voice.hasDevice = [] { return true; };
    voice.findVoice = [](const QString&, const QString&) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("voice-ada");
    };
    voice.elevenKey = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("sk-voice"); };
    voice.fullName = [] { return QStringLiteral("Ada Lovelace"); };
    prompter.spokenAnswers().voice = voice;
    prompter.setSpeakAsMe(true);
    testsupport::drainEvents();
    ASSERT_TRUE(prompter.speakAsMe());

    prompter.setInstant(true);
    them(QStringLiteral("How long is the warranty?"));
    session->onDone(1, QStringLiteral("Two years on every seat."));
    testsupport::drainEvents();
    ASSERT_TRUE(prompter.spokenAnswers().speakingLine());

    // The engine repeating the last phrase, and a single word, go on under
    // the voice; two words of something new stop it.
    partial(QStringLiteral("How long is the warranty?"));
    partial(QStringLiteral("wait"));
    EXPECT_EQ(hushed, 0);
    partial(QStringLiteral("wait a second"));
    EXPECT_EQ(hushed, 1);
}

}  // namespace
