/*
 * Runs two fake recognizers, English and Turkish, behind one engine that hears both and passes on
 * one. Sound goes to both; their results come back through hear, and the engine turns them into
 * segment, partial and language events that the fixture records in order. English is the current
 * language at the start, and a Turkish phrase can take over.
 */
#include "Cuewell/hearing/TwoLanguages.h"

#include "FakeLanguageRecognizer.h"
#include "cuewell/hearing/FakeRecognition.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

class TwoLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = TwoLanguages::make(
            {"en-US", "tr-TR"}, "en-US", platform::Seconds(0.9),
            [this](const QString& text) { events.append("segment: " + text); },
            [this](const QString& text) { events.append("partial: " + text); },
            [this](const QString& id) { events.append("language: " + id); }, recognitions.source(), recognizer);
        // The recognitions have started once the loop has been drained. They are matched by
        // locale, so their order does not matter; if one is missing, its pointer stays null and
        // the tests stop at their first line.
        testsupport::drainEvents();
        for (const auto& started : recognitions.started) {
            (started->request.locale == "en-US" ? english : turkish) = started;
        }
    }
    void TearDown() override { engine->stop(); }

    // Results are handled through the event loop, so it is drained here and a test can check
    // events right after the call.
    void hear(const std::shared_ptr<FakeRecognition>& ear, const platform::SpeechResult& result) {
        ear->result(result);
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    FakeRecognitions recognitions{{"en-US", "tr-TR"}};
    FakeLanguageRecognizer recognizer;
    std::shared_ptr<TwoLanguages> engine;
    std::shared_ptr<FakeRecognition> english;
    std::shared_ptr<FakeRecognition> turkish;
    QStringList events;
};

}  // namespace

TEST_F(TwoLanguagesTest, BothTranscribersHearTheSameAudio) {
    ASSERT_TRUE(english && turkish);
    engine->append(testsupport::quietAudio(1.0));
    EXPECT_NEAR(english->appendedSeconds(), 1.0, 0.05);
    EXPECT_NEAR(turkish->appendedSeconds(), 1.0, 0.05);
}

TEST_F(TwoLanguagesTest, ItIsAsFarBehindTheSoundAsTheSlowerTranscriber) {
    ASSERT_TRUE(english && turkish);
    for (int second = 0; second < 3; ++second) {
        engine->append(testsupport::quietAudio(1.0));
    }
    EXPECT_EQ(engine->backlog(), platform::Seconds(0));
    // The backlog is the larger of the two, not their sum: 1 s and 2 s give 2 s, and once Turkish
    // has caught up the 1 s of English remains.
    english->undecoded = 1;
    turkish->undecoded = 2;
    EXPECT_NEAR(engine->backlog().count(), 2.0, 0.05);
    turkish->undecoded = 0;
    EXPECT_NEAR(engine->backlog().count(), 1.0, 0.05);
}

TEST_F(TwoLanguagesTest, OnlyTheCurrentLanguagesPartialsReachTheOwner) {
    ASSERT_TRUE(english && turkish);
    hear(turkish, speech({{"merhaba", 0.1, 0.6, 0.9}}, false, 0.1, 0.6));
    hear(english, speech({{"hello", 0.1, 0.6, 0.9}}, false, 0.1, 0.6));
    EXPECT_EQ(events, QStringList{"partial: hello"});
}

TEST_F(TwoLanguagesTest, APhraseOfTheCurrentLanguagePushesTheOtherToFinishTheSameAudio) {
    ASSERT_TRUE(english && turkish);
    engine->append(testsupport::quietAudio(3.0));
    hear(turkish, speech({{"hey", 0.5, 1.0, 0.3}, {"lo", 1.1, 1.5, 0.3}}, false, 0.5, 1.5));
    hear(english, speech({{"hello", 1.0, 1.6, 0.9}, {"there", 1.7, 2.5, 0.8}}, true, 1.0, 2.5));
    EXPECT_EQ(events, (QStringList{"partial: hello there", "segment: hello there"}));
    // Turkish had results up to 1.5 s and sound up to 3.0 s, but is asked to finish at 2.5 s,
    // where the English phrase ends, so that both cover the same stretch.
    EXPECT_EQ(turkish->finalized, QList<std::optional<double>>{2.5});
    EXPECT_TRUE(english->finalized.isEmpty());
}

TEST_F(TwoLanguagesTest, TheOtherLanguageTakesOverThroughTheJudge) {
    ASSERT_TRUE(english && turkish);
    // Four confident words, final, with nothing from English for the same time: enough for Turkish
    // to take over. The segment is told first and the switch after it.
    hear(turkish,
         speech({{"bugün", 0.0, 0.4, 0.9}, {"hava", 0.5, 0.9, 0.9}, {"çok", 1.0, 1.3, 0.9}, {"güzel", 1.4, 2.0, 0.9}},
                true, 0.0, 2.0));
    EXPECT_EQ(engine->current(), "tr-TR");
    EXPECT_EQ(events, (QStringList{"segment: bugün hava çok güzel", "language: tr-TR"}));
    events.clear();
    // The roles are now reversed: the English partial is held back and the Turkish one gets
    // through.
    hear(english, speech({{"hello", 0.1, 0.6, 0.9}}, false, 0.1, 0.6));
    hear(turkish, speech({{"merhaba", 3.0, 3.6, 0.9}}, false, 3.0, 3.6));
    EXPECT_EQ(events, QStringList{"partial: merhaba"});
}

TEST_F(TwoLanguagesTest, ErrorsOfEitherTranscriberReachTheOwner) {
    ASSERT_TRUE(english && turkish);
    QList<HearingError> errors;
    engine->setOnError([&](const HearingError& error) { errors.append(error); });
    turkish->end(HearingError{"speech", 3, "the Turkish model failed"});
    testsupport::drainEvents();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().message, "the Turkish model failed");
}
