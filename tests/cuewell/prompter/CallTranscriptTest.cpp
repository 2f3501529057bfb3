#include "Cuewell/prompter/CallTranscript.h"
#include "CallSession.h"
#include "Cuewell/hearing/EchoGate.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

const QString price = QStringLiteral("The price is forty nine dollars per seat");

class CallTranscriptTest : public promptertests::CallSession {
protected:
    void SetUp() override {
        CallSession::SetUp();
        begin();
    }

    QStringList mine() const { return prompter.unsent().filter(QRegularExpression(QStringLiteral("^Me: "))); }
    // The log lines of phrases left out as the call's echo, and one such line.
    QStringList echoesLeftOut() const { return logged(QStringLiteral("prompter: a phrase from the microphone")); }
    static QString echoLeftOut(int words, int percent) {
        return QStringLiteral(
                   "prompter: a phrase from the microphone was the call's own words; left out (%1 words, the "
                   "call comes back at %2%)")
            .arg(words)
            .arg(percent);
    }

    // Teaches the echo gate that the call comes back on the microphone at
    // 2% of its level.
    void quietLoudspeakers() {
        EchoGate& gate = *prompter.hearing().gate();
        const platform::AudioBuffer buffer(16000, 1, QList<float>(160, 0.0f));
        for (int step = 0; step < 60; ++step) {
            gate.call(0.5f);
            gate.mic(buffer, 0.01f);
            wait(200ms);
        }
        ASSERT_NEAR(gate.coupling(), 0.02f, 0.001f);
    }
};

TEST_F(CallTranscriptTest, PhrasesOfOnlySpacesDoNothing) {
    them(QStringLiteral("  \t "));
    voice();
    me(QStringLiteral(" \t"));
    wait(2s);
    EXPECT_TRUE(prompter.unsent().isEmpty());
    EXPECT_TRUE(prompter.callTranscript().recentThem().isEmpty());
    EXPECT_TRUE(prompter.turnTaking().lastFinal().isEmpty());
}

TEST_F(CallTranscriptTest, TheOtherSideIsRecordedAndOnlyItsNewestThirtyPhrasesAreKept) {
    them(QStringLiteral("  How long is the warranty?\t"));
    EXPECT_EQ(prompter.callLog().last(), QStringLiteral("Them: How long is the warranty?"));
    ASSERT_EQ(prompter.callTranscript().recentThem().size(), 1);
    EXPECT_EQ(prompter.callTranscript().recentThem().front().text, QStringLiteral("How long is the warranty?"));
    // It went on to the turn-taking, which asked at once.
    EXPECT_EQ(asked().size(), 1);

    for (int n = 2; n <= 31; ++n) {
        them(QStringLiteral("Point number %1").arg(n));
    }
    const QList<CallTranscript::Said> kept = prompter.callTranscript().recentThem();
    ASSERT_EQ(kept.size(), 30);
    EXPECT_EQ(kept.front().text, QStringLiteral("Point number 2"));
    EXPECT_EQ(kept.back().text, QStringLiteral("Point number 31"));
}

// A user phrase is kept only when the microphone carried the user's voice
// in the last 4 s; a dropped one is logged with what the microphone heard.
TEST_F(CallTranscriptTest, WordsFromAMicrophoneWithoutVoiceAreLeftOut) {
    me(QStringLiteral("we could start in March"));
    wait(2s);
    EXPECT_TRUE(mine().isEmpty());

    // A loud room without the user's voice.
    prompter.hearing().microphone().heard(0.01f, false);
    wait(1s);
    me(QStringLiteral("we could start in March"));
    wait(2s);
    EXPECT_TRUE(mine().isEmpty());

    // The user spoke two minutes ago.
    voice();
    wait(120s);
    me(QStringLiteral("we could start in March"));
    wait(2s);
    EXPECT_TRUE(mine().isEmpty());

    EXPECT_EQ(logged(QStringLiteral("prompter: words from the microphone")),
              (QStringList{QStringLiteral("prompter: words from the microphone with no voice on it; left out (loudest "
                                          "-99 dB, voice above -45 dB, last voice 99.0 s ago)"),
                           QStringLiteral("prompter: words from the microphone with no voice on it; left out (loudest "
                                          "-40 dB, voice above -45 dB, last voice 99.0 s ago)"),
                           QStringLiteral("prompter: words from the microphone with no voice on it; left out (loudest "
                                          "-99 dB, voice above -45 dB, last voice 99.0 s ago)")}));

    // Voice 3 s ago: recorded after its second look, not before.
    voice();
    wait(3s);
    me(QStringLiteral("we could start in March"));
    wait(1400ms);
    EXPECT_TRUE(mine().isEmpty());
    wait(100ms);
    EXPECT_EQ(mine(), QStringList{QStringLiteral("Me: we could start in March")});
    EXPECT_EQ(asked().size(), 0) << "a phrase of the user asks nothing";
}

// A recogniser that lags behind the sound closes the user's phrase long after
// the voice: the voice counts up to 4 s before the phrase's first words were
// spoken (when they came, less how far the recogniser was behind).
TEST_F(CallTranscriptTest, APhraseThatComesLateIsKeptWhenItsFirstWordsFollowedTheVoice) {
    struct Case {
        const char* name;
        std::chrono::milliseconds wordsAfterVoice;
        std::chrono::milliseconds late;
        bool kept;
    };
    const QList<Case> cases{{"first words 1 s after the voice", 1000ms, 0ms, true},
                            {"first words 5 s after the voice", 5000ms, 0ms, false},
                            {"first words 7 s after the voice, 4 s late", 7000ms, 4000ms, true},
                            {"first words 7 s after the voice, 2 s late", 7000ms, 2000ms, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.stop();
        begin();
        voice();
        wait(c.wordsAfterVoice);
        prompter.callTranscript().iSpeak(c.late);
        wait(3s);
        prompter.callTranscript().iSpeak();
        me(QStringLiteral("we could start in March"));
        wait(1500ms);
        EXPECT_EQ(mine().size(), c.kept ? 1 : 0);
    }
    // The next phrase begins afresh: without words of its own it is judged
    // when it closes.
    wait(5s);
    me(QStringLiteral("and end in May"));
    wait(1500ms);
    EXPECT_TRUE(mine().isEmpty());
}

// The microphone repeats what the call said a second ago: with the call
// coming back at 15% it is the call's own sound and left out.
TEST_F(CallTranscriptTest, TheCallsOwnWordsOnTheMicrophoneAreLeftOut) {
    callSounds();
    them(price);
    wait(1s);
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_TRUE(mine().isEmpty());
    EXPECT_EQ(echoesLeftOut(), QStringList{echoLeftOut(8, 15)});

    // What the call is saying right now counts as well.
    partial(QStringLiteral("and the delivery takes six weeks"));
    voice();
    me(QStringLiteral("the delivery takes six weeks"));
    wait(1500ms);
    EXPECT_TRUE(mine().isEmpty());

    // More than 10 s later it is the user's own.
    wait(10s);
    partial(QString());
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_EQ(mine(), QStringList{QStringLiteral("Me: the price is forty nine dollars per seat")});

    // Two words longer than two letters are never an echo.
    them(QStringLiteral("nine dollars"));
    voice();
    me(QStringLiteral("nine dollars"));
    wait(1500ms);
    EXPECT_EQ(mine().size(), 2);
}

TEST_F(CallTranscriptTest, WithQuietLoudspeakersEveryVoicedPhraseIsKept) {
    quietLoudspeakers();
    them(price);
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_EQ(mine(), QStringList{QStringLiteral("Me: the price is forty nine dollars per seat")});
}

// A coupling learnt below 4 % may be wrong: the call's words that the
// microphone heard while the call was sounding are still its echo, while
// the same words said after the call fell silent are the user's.
TEST_F(CallTranscriptTest, WithQuietLoudspeakersTheCallsWordsHeardWhileItSoundsAreLeftOut) {
    quietLoudspeakers();
    them(price);
    callSounds();
    prompter.callTranscript().iSpeak();
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_TRUE(mine().isEmpty());
    EXPECT_EQ(echoesLeftOut(), QStringList{echoLeftOut(8, 2)});

    wait(100ms);
    prompter.callTranscript().iSpeak();
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_EQ(mine(), QStringList{QStringLiteral("Me: the price is forty nine dollars per seat")});
}

// The user reading the answer on stage aloud is the user, even when the
// call said the same a moment ago.
TEST_F(CallTranscriptTest, ReadingTheLineOnStageAloudIsKept) {
    them(QStringLiteral("What does it cost?"));
    session->onDone(1, price);
    ASSERT_EQ(prompter.onStage()->text, price);
    them(price);
    voice();
    me(QStringLiteral("the price is forty nine dollars per seat"));
    wait(1500ms);
    EXPECT_EQ(mine(), QStringList{QStringLiteral("Me: the price is forty nine dollars per seat")});
}

TEST_F(CallTranscriptTest, ThePhraseReportedTwiceWithinSixSecondsIsKeptOnce) {
    voice();
    me(QStringLiteral("we could start in March"));
    me(QStringLiteral("we could start in March"));
    wait(1500ms);
    EXPECT_EQ(mine().size(), 1);
    wait(5500ms);
    voice();
    me(QStringLiteral("we could start in March"));
    wait(1500ms);
    EXPECT_EQ(mine().size(), 2);
}

TEST_F(CallTranscriptTest, TheCloudTranscriberStartsOverForEachNewLineInAMeeting) {
    CallTranscript& transcript = prompter.callTranscript();
    voice();
    transcript.scribeSaid(QStringLiteral("we could"));
    transcript.scribeSaid(QStringLiteral("start in March"));
    EXPECT_EQ(transcript.scribeHeard(), QStringLiteral(" we could start in March"));
    EXPECT_EQ(transcript.scribeTask(), 0);
    wait(1500ms);
    EXPECT_EQ(mine().size(), 2);

    them(QStringLiteral("When can you start?"));
    session->onDone(1, QStringLiteral("We can start in March."));
    transcript.scribeHears(QStringLiteral("we can"));
    EXPECT_EQ(transcript.scribeTask(), 1);
    EXPECT_TRUE(transcript.scribeHeard().isEmpty());
    transcript.scribeSaid(QStringLiteral("we can start"));
    EXPECT_EQ(transcript.scribeHeard(), QStringLiteral(" we can start"));
    EXPECT_EQ(transcript.scribeTask(), 1);
}

TEST(CallTranscriptCommon, TheLongestCommonSubsequenceOfTwoWordLists) {
    struct Case {
        QStringList a;
        QStringList b;
        int common;
    };
    for (const Case& c :
         {Case{{"a", "b", "c", "d"}, {"b", "d"}, 2}, Case{{}, {"a"}, 0}, Case{{"a"}, {}, 0},
          Case{{"the", "price", "is", "nine"}, {"price", "the", "nine", "is"}, 2}, Case{{"x", "y"}, {"x", "y"}, 2}}) {
        EXPECT_EQ(CallTranscript::common(c.a, c.b), c.common) << c.a.join(u' ').toStdString();
    }
}

}  // namespace
