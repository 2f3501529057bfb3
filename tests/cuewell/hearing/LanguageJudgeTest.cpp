/*
 * Feeds a judge of two languages with scored phrases, as two transcribers of the same sound would
 * report them, and compares the ordered list of what it calls back. Each phrase brings a language,
 * a text, a confidence and a span of sound in seconds. A fake recogniser answers with readings
 * prepared for the exact text, so they must be set before the phrase is scored, and a fake clock
 * moves the waits on. The last test puts the real recogniser in the same place.
 */
#include "Cuewell/hearing/LanguageJudge.h"

#include "FakeLanguageRecognizer.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class LanguageJudgeTest : public ::testing::Test {
protected:
    // Replaces the judge, and with it the phrases the old one remembered. The events stay as they
    // are, so a test that makes a second judge clears them before it compares them again.
    void make(const QStringList& pair, const QString& current) {
        judge = std::make_unique<LanguageJudge>(
            pair, current, [this](const QString& text) { events.append("segment: " + text); },
            [this](const QString& text) { events.append("partial: " + text); },
            [this](const QString& id) { events.append("language: " + id); }, recognizer);
    }

    void english(const QString& text) { recognizer.readings[text] = {{"en", 0.95}, {"tr", 0.05}}; }
    void turkish(const QString& text) { recognizer.readings[text] = {{"tr", 0.95}, {"en", 0.05}}; }

    testsupport::FakeClock clock;
    FakeLanguageRecognizer recognizer;
    std::unique_ptr<LanguageJudge> judge;
    QStringList events;
};

}  // namespace

TEST_F(LanguageJudgeTest, PhrasesOfTheCurrentLanguageAreDeliveredHeldOrDropped) {
    make({"en-US", "tr-TR"}, "en-US");
    english("we are here today");
    judge->scored("en-US", "we are here today", 0.75, {0, 2});
    EXPECT_EQ(events, QStringList{"segment: we are here today"});

    events.clear();
    judge->scored("en-US", "we are here today", 0.35, {2, 4});
    // Ten seconds is far past the four after which a held phrase comes out, so an empty list shows
    // that the phrase was dropped and not merely held.
    clock.advance(10000ms);
    EXPECT_TRUE(events.isEmpty()) << "a poor phrase is never delivered";
}

TEST_F(LanguageJudgeTest, ADoubtfulPhraseWaitsForTheOtherReadingOfItsAudio) {
    make({"en-US", "tr-TR"}, "en-US");
    english("we are here today");
    judge->scored("en-US", "we are here today", 0.55, {1, 3});
    clock.advance(1500ms);
    EXPECT_TRUE(events.isEmpty());
    turkish("bir iki");
    // Ends at 2.6, which is 0.4 s short of the held phrase's end at 3; the next one ends at 2.7
    // and is near enough. Only 2.5 s pass on the clock in all, so it is the other reading that
    // releases the phrase and not the four second limit.
    judge->scored("tr-TR", "bir iki", 0.3, {1, 2.6});
    clock.advance(500ms);
    EXPECT_TRUE(events.isEmpty()) << "the other reading ends more than 0.3 s before";
    judge->scored("tr-TR", "bir iki", 0.3, {2.6, 2.7});
    clock.advance(500ms);
    EXPECT_EQ(events, QStringList{"segment: we are here today"});
}

TEST_F(LanguageJudgeTest, ADoubtfulPhraseIsDeliveredAfterFourSecondsAtMost) {
    make({"en-US", "tr-TR"}, "en-US");
    english("we are here today");
    judge->scored("en-US", "we are here today", 0.55, {1, 3});
    clock.advance(3500ms);
    EXPECT_TRUE(events.isEmpty());
    clock.advance(500ms);
    EXPECT_EQ(events, QStringList{"segment: we are here today"});
}

TEST_F(LanguageJudgeTest, WithTheOtherLanguageLostADoubtfulPhraseIsNotHeldBack) {
    make({"en-US", "tr-TR"}, "en-US");
    english("we are here today");
    english("and so are you");
    judge->scored("en-US", "we are here today", 0.55, {1, 3});
    EXPECT_TRUE(events.isEmpty()) << "held for the other reading";
    // Turkish cannot be heard here: the held phrase goes at once, and the
    // next doubtful one as it comes; a poor one is still dropped.
    judge->lost("tr-TR");
    EXPECT_EQ(events, QStringList{"segment: we are here today"});
    judge->scored("en-US", "and so are you", 0.5, {3, 5});
    judge->scored("en-US", "and so are you", 0.3, {5, 7});
    clock.advance(5000ms);
    EXPECT_EQ(events, (QStringList{"segment: we are here today", "segment: and so are you"}));
}

TEST_F(LanguageJudgeTest, APhraseThatReadsAsTheOtherLanguageCountsHalf) {
    QStringList trace;
    // The trace belongs to the class and not to one judge, and this function refers to a local
    // list, so it is taken off again before the test ends.
    LanguageJudge::setTrace([&](const QString& line) { trace.append(line); });
    make({"en-US", "tr-TR"}, "en-US");
    turkish("bugün burada biz");
    judge->scored("en-US", "bugün burada biz", 0.9, {1, 3});
    LanguageJudge::setTrace({});
    EXPECT_TRUE(events.isEmpty()) << "0.45 is held";
    // The line shows the confidence as it was scored, 0.90, and not the 0.45 that decides.
    EXPECT_EQ(trace, QStringList{QStringLiteral("  [en-US 0.90 reads as the other 1.0\u20133.0] bugün burada biz")});
    clock.advance(4000ms);
    EXPECT_EQ(events, QStringList{"segment: bugün burada biz"});
}

TEST_F(LanguageJudgeTest, AConfidentPhraseOfTheOtherLanguageTakesOverAndReplaysItsLanguage) {
    make({"tr-TR", "en-US"}, "tr-TR");
    turkish("ne diyorsun sen bana");
    judge->scored("tr-TR", "ne diyorsun sen bana", 0.5, {0, 2});
    english("so what");
    judge->scored("en-US", "so what", 0.65, {0, 0.8});  // too little to switch
    ASSERT_EQ(judge->current(), "tr-TR");
    english("I said we are ready");
    // This phrase tips the balance. The earlier "so what" did not, but it was remembered and now
    // comes out first; the language is announced last, after the replay. The Turkish phrase held
    // at 0.5 is not among the events.
    judge->scored("en-US", "I said we are ready", 0.8, {0, 2});
    EXPECT_EQ(judge->current(), "en-US");
    EXPECT_EQ(events, (QStringList{"segment: so what", "segment: I said we are ready", "language: en-US"}));
}

TEST_F(LanguageJudgeTest, AfterASwitchOnlyPhrasesAfterTheOldLanguagesLastConfidentOneReplay) {
    make({"tr-TR", "en-US"}, "tr-TR");
    turkish("bugün hava çok güzel");
    judge->scored("tr-TR", "bugün hava çok güzel", 0.9, {0, 2});
    english("go on then");
    // Turkish was last heard with confidence up to 2.0, so this phrase, ending at 2.5, is taken as
    // part of that time, while "so", ending at 3.0, is replayed.
    judge->scored("en-US", "go on", 0.65, {2.0, 2.5});  // ends before 2 + 0.6
    judge->scored("en-US", "so", 0.65, {2.7, 3.0});
    english("I said we are ready");
    judge->scored("en-US", "I said we are ready", 0.8, {3.0, 5.0});
    EXPECT_EQ(events, (QStringList{"segment: bugün hava çok güzel", "segment: so", "segment: I said we are ready",
                                   "language: en-US"}));
}

TEST_F(LanguageJudgeTest, ShortWeakPhrasesSwitchOnlyByAccumulatedWeight) {
    make({"tr-TR", "en-US"}, "tr-TR");
    // Both weights agree with the number of words times the confidence squared: 2 x 0.55 x 0.55 =
    // 0.605 and 2 x 0.69 x 0.69 = 0.952. Neither reaches 1 alone, but together they make 1.557.
    // The replay looks at each phrase by itself, so 0.69 comes out and 0.55 does not.
    judge->scored("en-US", "no way", 0.55, {0, 1});
    EXPECT_EQ(judge->current(), "tr-TR") << "0.605 is below the lowest bar of 1";
    judge->scored("en-US", "right now", 0.69, {1, 2});
    EXPECT_EQ(judge->current(), "en-US") << "0.605 + 0.952 passes the bar";
    EXPECT_EQ(events, (QStringList{"segment: right now", "language: en-US"}))
        << "the weak phrase that tipped it is not delivered";
}

TEST_F(LanguageJudgeTest, SwitchingDiscardsHeldPhrases) {
    make({"tr-TR", "en-US"}, "tr-TR");
    turkish("şey yani belki de");
    judge->scored("tr-TR", "şey yani belki de", 0.5, {0, 2});  // held
    english("let us start the meeting");
    judge->scored("en-US", "let us start the meeting", 0.9, {0, 2});
    // The held Turkish phrase would have come out after four seconds had the switch left it
    // waiting.
    clock.advance(5000ms);
    EXPECT_EQ(events, (QStringList{"segment: let us start the meeting", "language: en-US"}));
}

TEST_F(LanguageJudgeTest, OldPhrasesStopCounting) {
    make({"tr-TR", "en-US"}, "tr-TR");
    turkish("bugün hava çok güzel");
    judge->scored("tr-TR", "bugün hava çok güzel", 0.9, {0, 2});
    // Age is counted on the clock and not by the spans: both phrases claim the same sound, 0 to 2.
    clock.advance(31000ms);
    english("I said we are ready");
    judge->scored("en-US", "I said we are ready", 0.8, {0, 2});
    EXPECT_EQ(judge->current(), "en-US") << "the confident Turkish reading is older than 30 s";

    make({"tr-TR", "en-US"}, "tr-TR");
    events.clear();
    judge->scored("en-US", "right now", 0.69, {0, 1});
    // Had "right now" still counted, its 0.952 and the 0.605 of "no way" would have switched the
    // language, as they do with no time between them.
    clock.advance(8000ms);
    judge->scored("en-US", "no way", 0.55, {1, 2});
    EXPECT_EQ(judge->current(), "tr-TR") << "the first phrase is 8 s old and no longer weighs";
}

TEST_F(LanguageJudgeTest, SegmentsStartAtTheirFirstWord) {
    make({"en-US", "tr-TR"}, "en-US");
    judge->scored("en-US", " - Hello there.", 0.9, {0, 1});
    // A phrase without a word gives no segment at all. Only the start is trimmed: the closing mark
    // of the next one stays.
    judge->scored("en-US", "... ?", 0.9, {1, 2});
    judge->scored("en-US", "«¿Qué tal?»", 0.9, {2, 3});
    EXPECT_EQ(events, (QStringList{"segment: Hello there.", "segment: Qué tal?»"}));
}

TEST_F(LanguageJudgeTest, WithoutExactlyTwoLanguagesNoRecogniserIsAsked) {
    for (const QStringList& pair : {QStringList{"en-US"}, QStringList{"en-US", "tr-TR", "de-DE"}}) {
        recognizer.asked = 0;
        events.clear();
        make(pair, "en-US");
        // Were the recogniser asked, this reading would halve 0.75 to 0.375 and the phrase would
        // not come out at once, so the segment shows the same as the counter.
        turkish("bugün burada biz varız");
        judge->scored("en-US", "bugün burada biz varız", 0.75, {0, 2});
        EXPECT_EQ(events, QStringList{"segment: bugün burada biz varız"});
        EXPECT_EQ(recognizer.asked, 0);
    }
    make({"en-US", "tr-TR"}, "en-US");
    judge->scored("en-US", "two words", 0.75, {0, 2});
    EXPECT_EQ(recognizer.asked, 0) << "fewer than 3 words read as their own language";
}

TEST_F(LanguageJudgeTest, ChineseIsRecognisedInBothScripts) {
    make({"zh-TW", "en-US"}, "zh-TW");
    // Chinese is split over two tags, 0.5 and 0.4. Delivery at once with 0.75 shows that the
    // phrase was read as its own language and not halved.
    recognizer.readings["我們今天開會"] = {{"zh-Hant", 0.5}, {"zh-Hans", 0.4}, {"en", 0.1}};
    judge->scored("zh-TW", "我們今天開會", 0.75, {0, 2});
    EXPECT_EQ(events, QStringList{"segment: 我們今天開會"});
}

TEST(LanguageJudgeRealRecognizerTest, APhraseInTheOtherLanguageCountsHalfWithTheRealRecognizer) {
    // The English transcriber gives its reading of speech in the other
    // language of the pair; the real recogniser must tell it is not English.
    struct Case {
        QString other;
        QString phrase;
    };
    const QList<Case> cases{
        {"nb-NO", "vi er veldig glade for å se dere i dag og vil snakke om planen"},
        {"tr-TR", "bugün sizi gördüğümüz için çok mutluyuz ve planı konuşmak istiyoruz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.toStdString());
        testsupport::FakeClock clock;
        QStringList events;
        LanguageJudge judge(
            {"en-US", c.other}, "en-US", [&](const QString& text) { events.append("segment: " + text); }, {},
            [&](const QString& id) { events.append("language: " + id); }, platform::LanguageRecognizer::standard());
        // Shows that 0.9 in real English goes out at once, so the silence after the second phrase
        // comes from the halving. The clock stands still throughout, so the hold cannot run out.
        judge.scored("en-US", "we are very happy to see you all here today", 0.9, {0, 2});
        EXPECT_EQ(events, QStringList{"segment: we are very happy to see you all here today"});
        events.clear();
        judge.scored("en-US", c.phrase, 0.9, {2, 5});
        EXPECT_TRUE(events.isEmpty()) << "0.9 halved is held, not delivered at once";
    }
}
