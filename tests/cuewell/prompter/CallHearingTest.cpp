/*
 * Checks how a Prompter's CallHearing chooses, starts, replaces and stops the engines that hear
 * the call and the user. Fake ears take the engines' place and record how they were made, while a
 * test hook receives the microphone's input. A test sets the languages, the engine and the key
 * first, since startListening makes its choice from them, and then looks at the ears made and at
 * the prompter's status, log and spoken language. Later events are played by calling an ear's
 * language or failed callback, as an engine would.
 */
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakeEars.h"
#include "LoggedLines.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include <QCoro/QCoroTask>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using promptertests::FakeEar;
using promptertests::FakeEars;

namespace {

class CallHearingTest : public ::testing::Test {
protected:
    // The fakes and the microphone hook must be in place before the first listen(), which makes
    // the ears.
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        ears.install(prompter);
        prompter.testMic = [this](Prompter::MicrophoneInput input) { microphone = std::move(input); };
    }
    // The log is let go here, before the members are destroyed and the temporary folder with them.
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
    }

    // Startup is a coroutine; waiting for it turns the event loop until it ends, so the ears can
    // be checked on the next line.
    void listen() { QCoro::waitFor(prompter.hearing().startListening()); }

    QStringList logged(const QString& beginning) const {
        return promptertests::loggedLines(folder.filePath(QStringLiteral("app.log")), beginning);
    }

    // The clock comes first so that it is in place before the prompter is built. The folder
    // precedes defaults, which keeps its file there, and defaults precedes the prompter that uses
    // it.
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    FakeEars ears;
    Prompter::MicrophoneInput microphone;
};

// One row of the table below: the settings up to instant go in, and the fields from kind onwards
// are what must come out.
struct Choice {
    const char* name;
    const char* engine;
    bool key;
    const char* mine;
    const char* other;  // "" for none
    // Either one language to listen for, or "auto" for both of the user's languages.
    const char* language;
    // The languages this computer has a model for. The rows with a cloud key leave it empty, as
    // the cloud doesn't depend on it.
    QStringList supported;
    bool instant;
    // What hears the call, with its languages and quiet time; "" for nothing.
    const char* kind;
    // What the call's ear was made with, in order, the user's own language first.
    QStringList languages;
    // Instant answers take 0.2 off: 0.9 becomes 0.7 on this computer, and 0.8 becomes 0.6 in the
    // cloud.
    double quiet;
    // Set even when nothing can hear the call: with no model for tr-TR it is still tr-TR.
    const char* spoken;
    bool hearsBoth;
    const char* status;  // "" for none
};

// The cloud is used only if it is chosen and has a key; without one the call is heard on this
// computer and the status says so. There, "auto" needs models for both languages. If only the
// user's own has one, that alone is heard, with a notice; if the user's own has none, nothing is
// heard, even though the other language has a model. A chosen language outside the pair falls back
// to the user's own: de-DE with the pair en-US and tr-TR is heard as en-US.
TEST_F(CallHearingTest, TheEngineOfTheCallFollowsTheKeyTheLanguagesAndWhatThisComputerHears) {
    const QString en = QStringLiteral("en-US");
    const QString tr = QStringLiteral("tr-TR");
    const QList<Choice> table{
        {"one language on this computer",
         "apple",
         false,
         "en-US",
         "",
         "en-US",
         {en},
         false,
         "live",
         {en},
         0.9,
         "en-US",
         false,
         ""},
        {"instant answers close phrases sooner",
         "apple",
         false,
         "en-US",
         "",
         "en-US",
         {en},
         true,
         "live",
         {en},
         0.7,
         "en-US",
         false,
         ""},
        {"both languages heard at once",
         "apple",
         false,
         "tr-TR",
         "en-US",
         "auto",
         {en, tr},
         false,
         "two",
         {tr, en, tr},
         0.9,
         "tr-TR",
         true,
         ""},
        {"one of two languages on this computer",
         "apple",
         false,
         "en-US",
         "tr-TR",
         "auto",
         {en},
         false,
         "live",
         {en},
         0.9,
         "en-US",
         false,
         "Hearing English only: this computer can't listen for both of your languages at once."},
        {"a language without a model",
         "apple",
         false,
         "tr-TR",
         "",
         "tr-TR",
         {en},
         false,
         "",
         {},
         0,
         "tr-TR",
         false,
         "no model for tr-TR"},
        {"the user's language without a model",
         "apple",
         false,
         "tr-TR",
         "en-US",
         "auto",
         {en},
         false,
         "",
         {},
         0,
         "tr-TR",
         false,
         "no model for tr-TR"},
        {"the cloud with one language",
         "elevenlabs",
         true,
         "tr-TR",
         "en-US",
         "tr-TR",
         {},
         false,
         "scribe",
         {tr},
         0.8,
         "tr-TR",
         false,
         ""},
        {"the cloud with both languages",
         "elevenlabs",
         true,
         "tr-TR",
         "en-US",
         "auto",
         {},
         true,
         "scribe",
         {tr, en},
         0.6,
         "tr-TR",
         false,
         ""},
        {"the cloud chosen without a key",
         "elevenlabs",
         false,
         "en-US",
         "",
         "en-US",
         {en},
         false,
         "live",
         {en},
         0.9,
         "en-US",
         false,
         "No ElevenLabs key yet — hearing on this computer for now."},
        {"a chosen language outside the pair",
         "apple",
         false,
         "en-US",
         "tr-TR",
         "de-DE",
         {en},
         false,
         "live",
         {en},
         0.9,
         "en-US",
         false,
         ""},
    };
    for (const Choice& row : table) {
        SCOPED_TRACE(row.name);
        // Each row has a new prompter but shares the fixture's defaults, so it sets the languages,
        // the engine and instant itself and relies on nothing left by the row before.
        Prompter session(defaults);
        FakeEars fakes;
        fakes.install(session);
        session.testMic = [](Prompter::MicrophoneInput) {};
        fakes.supported = QSet<QString>(row.supported.cbegin(), row.supported.cend());
        if (row.key) {
            fakes.key = QStringLiteral("sk-test");
        }
        const QString other = QString::fromUtf8(row.other);
        session.setLanguages(QString::fromUtf8(row.mine),
                             other.isEmpty() ? std::nullopt : std::optional<QString>(other));
        session.setLanguage(QString::fromUtf8(row.language));
        // An engine name misspelt in the table gives no value, and value() then throws instead of
        // letting the row run with another engine.
        session.setEngine(promptersets::engineFromRawValue(QString::fromUtf8(row.engine)).value());
        session.setInstant(row.instant);
        QCoro::waitFor(session.hearing().startListening());

        const QString kind = QString::fromUtf8(row.kind);
        const QString status = QString::fromUtf8(row.status);
        EXPECT_EQ(session.status(), status.isEmpty() ? std::nullopt : std::optional<QString>(status));
        EXPECT_EQ(session.spoken(), QString::fromUtf8(row.spoken));
        EXPECT_EQ(session.hearing().hearsBoth(), row.hearsBoth);
        // With no engine for the call the microphone stays off as well, and there is nothing to
        // stop, so the row ends here.
        if (kind.isEmpty()) {
            EXPECT_TRUE(fakes.made.isEmpty());
            EXPECT_FALSE(session.listen());
            EXPECT_FALSE(session.hearing().capturesCall());
            EXPECT_FALSE(session.micOn());
            continue;
        }
        // Asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_FALSE(fakes.made.isEmpty());
        const auto& call = fakes.made.front();
        EXPECT_EQ(call->kind, kind);
        EXPECT_EQ(call->languages, row.languages);
        EXPECT_DOUBLE_EQ(call->quiet.count(), row.quiet);
        EXPECT_EQ(session.hearing().them(), call);
        EXPECT_TRUE(session.hearing().capturesCall());
        EXPECT_TRUE(session.listen());
        // Whatever hears the call, the microphone is heard too.
        EXPECT_TRUE(session.micOn());
        ASSERT_TRUE(session.hearing().me());
        if (row.key) {
            // In the cloud the microphone gets a second ear of its own, made after the call's,
            // with the same languages.
            const auto users = fakes.of(QStringLiteral("scribe"));
            ASSERT_EQ(users.size(), 2);
            // Instant answers shorten only the call's quiet time: in the row with both languages
            // the call has 0.6 and the microphone still 0.8.
            EXPECT_DOUBLE_EQ(users.at(1)->quiet.count(), 0.8);
            EXPECT_EQ(users.at(1)->languages, row.languages);
            // No failure callback is set on the microphone's ear, so word that the cloud gave up
            // comes through the call's ear alone.
            EXPECT_FALSE(users.at(1)->failed);
        } else {
            // On this computer the call's ear is the only one made this way, and the user is heard
            // through the read ear.
            EXPECT_EQ(fakes.made.size(), 1);
            EXPECT_EQ(session.hearing().me(), session.hearing().readEar());
        }
        session.hearing().stopListening();
        EXPECT_TRUE(call->isStopped());
        EXPECT_FALSE(session.hearing().me());
    }
}

// The second start must neither make another ear nor log a second line, or the call would be heard
// twice.
TEST_F(CallHearingTest, StartingAgainWhileTheCallIsHeardChangesNothing) {
    listen();
    ASSERT_EQ(ears.made.size(), 1);
    listen();
    EXPECT_EQ(ears.made.size(), 1);
    EXPECT_EQ(
        logged(QStringLiteral("prompter: hearing ")),
        QStringList{QStringLiteral("prompter: hearing the call and the microphone (on-device transcriber), en-US")});
}

TEST_F(CallHearingTest, TheCallsSoundReachesItsEngineAndTheEchoGate) {
    listen();
    // 1600 samples at 16,000 a second are a tenth of a second of sound, at half of full level.
    const platform::AudioBuffer sound(16000, 1, QList<float>(1600, 0.5f));
    // One delivery has to reach both listeners: the ear gets the very same buffer, and the echo
    // gate notes that the call made a sound.
    prompter.hearing().tap().deliver(sound);
    EXPECT_EQ(ears.made.front()->heardSoFar(), QList<platform::AudioBuffer>{sound});
    EXPECT_TRUE(prompter.hearing().gate()->lastSound().has_value());
}

TEST_F(CallHearingTest, ARecordingThatCannotStartSaysWhyAndATryLaterReplacesTheEngine) {
    ears.captureFailure = QStringLiteral("no sound server");
    prompter.setActive(true);
    listen();
    EXPECT_EQ(prompter.status(), QStringLiteral("Helvane can't hear the call: no sound server"));
    EXPECT_FALSE(prompter.listen());
    EXPECT_FALSE(prompter.hearing().capturesCall());
    EXPECT_FALSE(prompter.micOn());
    // The ear is made before the recording is tried, so there is one even though the start failed.
    ASSERT_EQ(ears.made.size(), 1);

    ears.captureFailure.reset();
    listen();
    ASSERT_EQ(ears.made.size(), 2);
    // The ear left from the failed try must be stopped by now, so that only the new one hears the
    // call.
    EXPECT_TRUE(ears.made.front()->isStopped());
    EXPECT_EQ(prompter.hearing().them(), ears.made.back());
}

TEST_F(CallHearingTest, ACloudEngineWhoseRecordingFailsIsStoppedAtOnce) {
    ears.key = QStringLiteral("sk-test");
    ears.captureFailure = QStringLiteral("no sound server");
    prompter.setEngine(HearingEngine::elevenlabs);
    listen();
    // Only the call's ear was made. When the recording works there are two, so a failed one ends
    // the start before the microphone gets its own.
    ASSERT_EQ(ears.of(QStringLiteral("scribe")).size(), 1);
    EXPECT_TRUE(ears.made.front()->isStopped());
}

TEST_F(CallHearingTest, ALanguageChangeIsNotedKeptAndFollowedByTheMicrophone) {
    ears.supported = {QStringLiteral("en-US"), QStringLiteral("tr-TR")};
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    prompter.setActive(true);
    listen();
    ASSERT_EQ(ears.made.front()->kind, QStringLiteral("two"));
    // Kept to tell later whether the microphone's reader was replaced.
    const auto firstReader = prompter.hearing().readEar();

    // The call already counts as Turkish, the user's own language, so hearing that again adds no
    // note.
    ears.made.front()->language(QStringLiteral("tr-TR"));
    EXPECT_TRUE(prompter.callLog().isEmpty());

    ears.made.front()->language(QStringLiteral("en-US"));
    EXPECT_EQ(prompter.spoken(), QStringLiteral("en-US"));
    EXPECT_EQ(prompter.callLog(), QStringList{QStringLiteral("(The call is now in English.)")});
    // On this computer the microphone's reader follows the language of the call, so a new one
    // takes over.
    EXPECT_NE(prompter.hearing().readEar(), firstReader);
    EXPECT_EQ(logged(QStringLiteral("prompter: the call's language changed")).size(), 1);
}

TEST_F(CallHearingTest, WithTheCloudALanguageChangeLeavesTheMicrophoneAlone) {
    ears.key = QStringLiteral("sk-test");
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    prompter.setEngine(HearingEngine::elevenlabs);
    prompter.setActive(true);
    listen();
    const auto reader = prompter.hearing().readEar();
    ears.made.front()->language(QStringLiteral("en-US"));
    EXPECT_EQ(prompter.spoken(), QStringLiteral("en-US"));
    EXPECT_EQ(prompter.callLog().size(), 1);
    // The cloud's ear for the microphone is made with the same languages as the call's, so it can
    // stay when the call changes between them.
    EXPECT_EQ(prompter.hearing().readEar(), reader);
}

TEST_F(CallHearingTest, WhenTheCloudGivesUpTheSessionIsHeardOnThisComputerUntilItsEnd) {
    ears.key = QStringLiteral("sk-test");
    prompter.setEngine(HearingEngine::elevenlabs);
    prompter.setActive(true);
    listen();
    const auto cloud = ears.made.front();
    ASSERT_EQ(cloud->kind, QStringLiteral("scribe"));

    cloud->failed(QStringLiteral("ElevenLabs refused the key"));
    // The change of engine runs through the event loop, so the pending events are handled before
    // the result is checked.
    testsupport::drainEvents();
    EXPECT_TRUE(cloud->isStopped());
    EXPECT_EQ(std::static_pointer_cast<FakeEar>(prompter.hearing().them())->kind, QStringLiteral("live"));
    EXPECT_EQ(prompter.status(), QStringLiteral("ElevenLabs refused the key — hearing on this computer now."));

    // The key and the chosen engine are unchanged, yet a new start in the same session doesn't go
    // back to the cloud that gave up.
    prompter.hearing().stopListening();
    listen();
    EXPECT_EQ(std::static_pointer_cast<FakeEar>(prompter.hearing().them())->kind, QStringLiteral("live"));
}

// The session is never made active here, unlike in the test above, and so the failure leaves the
// cloud's ear running.
TEST_F(CallHearingTest, ACloudFailureOutsideASessionIsIgnored) {
    ears.key = QStringLiteral("sk-test");
    prompter.setEngine(HearingEngine::elevenlabs);
    listen();
    ears.made.front()->failed(QStringLiteral("ElevenLabs can't be reached"));
    EXPECT_FALSE(ears.made.front()->isStopped());
}

TEST_F(CallHearingTest, StoppingForgetsTheEnginesAndSaysSoDuringASession) {
    prompter.setActive(true);
    listen();
    // Words still being heard when listening stops must not stay on show, as no engine is left to
    // finish them.
    prompter.setHeard(QStringLiteral("half a senten"));
    prompter.hearing().stopListening();
    EXPECT_FALSE(prompter.hearing().them());
    EXPECT_FALSE(prompter.hearing().me());
    EXPECT_FALSE(prompter.hearing().readEar());
    EXPECT_FALSE(prompter.hearing().capturesCall());
    EXPECT_TRUE(prompter.heard().isEmpty());
    EXPECT_FALSE(prompter.micOn());
    EXPECT_EQ(prompter.status(), QStringLiteral("Not listening — ask anything below"));
    // Stopping also logs one summary line each for the call's echo and for the microphone's
    // levels.
    EXPECT_EQ(logged(QStringLiteral("prompter: the call came back")).size(), 1);
    // No microphone sound is delivered in this test; the line is written all the same, with -45 dB
    // for both levels.
    EXPECT_EQ(logged(QStringLiteral("prompter: the microphone's quiet")),
              QStringList{QStringLiteral("prompter: the microphone's quiet -45 dB; the user counted above -45 dB")});
}

TEST_F(CallHearingTest, EngineErrorsAreLoggedFirstThreeThenEveryHundredth) {
    // The same report is called all 250 times, so the count runs on from one error to the next.
    const auto report = CallHearing::hearingError(QStringLiteral("call"));
    for (int i = 0; i < 250; ++i) {
        report(HearingError{QStringLiteral("speech"), 7, QStringLiteral("it broke")});
    }
    QStringList expected;
    // The number is the error's place among all those reported, not among those logged: numbers 4
    // to 99 are silent, and the next after 200 would be 300, past the 250 sent here.
    for (int number : {1, 2, 3, 100, 200}) {
        expected.append(QStringLiteral("prompter: hearing (call) error #%1: speech 7 it broke").arg(number));
    }
    EXPECT_EQ(logged(QStringLiteral("prompter: hearing (")), expected);
}

}  // namespace
