// The dictation views' numbers: the live bars' heights, the mic button's
// glow, the shimmer's sweep, a dictated line's head and tail, the last
// words of the transcript and which of them fit, and the Space hold of the
// mic button.

#include "HelvaneUI/conversation/DictationLooks.h"
#include "HelvaneUI/conversation/HoldKey.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/clock/ManualClock.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace dictationlooks {

TEST(LiveBars, HeightsFollowTheLevelAndStopGrowingFromFiveEighths) {
    // At t = 0 bar i ripples at (sin(1.3 i) + 1) / 2.
    const auto expected = [](int i, double level) {
        const double weights[] = {0.55, 0.85, 1.0, 0.8, 0.6};
        const double ripple = 0.45 + 0.55 * (std::sin(1.3 * i) + 1) / 2;
        return std::max(14 * (0.18 + std::min(1.6 * level, 1.0) * weights[i] * ripple), 2.5);
    };
    for (const double level : {0.0, 0.625, 1.0}) {
        const QList<double> heights = dictation::barHeights(level, 0);
        ASSERT_EQ(heights.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(heights[i], expected(i, level), 1e-9) << level << " bar " << i;
        }
    }
    // At rest every bar is 14 × 0.18 high.
    for (const double height : dictation::barHeights(0, 12.5)) {
        EXPECT_NEAR(height, 2.52, 1e-9);
    }
    EXPECT_EQ(dictation::barHeights(0.625, 3.3), dictation::barHeights(1, 3.3));
    // The middle bar at the crest of its ripple: 14 × 1.18, beyond the
    // 14-point frame, and nothing clamps a level above 1.
    const double crest = (M_PI / 2 - 2.6) / 9;
    EXPECT_NEAR(dictation::barHeight(2, 1, crest), 16.52, 1e-9);
    EXPECT_NEAR(dictation::barHeight(2, 3, crest), 16.52, 1e-9);
    // A negative level is used as given, down to the floor of 2.5.
    EXPECT_DOUBLE_EQ(dictation::barHeight(2, -1, crest), 2.5);
}

TEST(MicGlow, FollowsTheLevelWhileListeningOnly) {
    EXPECT_EQ(dictation::micGlow(true, 0), (dictation::Glow{0.45, 4}));
    const dictation::Glow full = dictation::micGlow(true, 1);
    EXPECT_NEAR(full.opacity, 0.85, 1e-12);
    EXPECT_NEAR(full.radius, 12, 1e-12);
    EXPECT_EQ(dictation::micGlow(false, 1), (dictation::Glow{0, 0}));
    EXPECT_EQ(DictationLooks::micLabel(true), QStringLiteral("Finish dictation"));
    EXPECT_EQ(DictationLooks::micLabel(false), QStringLiteral("Voice input"));
    EXPECT_EQ(DictationLooks::micHelp(true), QStringLiteral("Stop — your words stay in the message, nothing is sent"));
    EXPECT_EQ(DictationLooks::micHelp(false), QStringLiteral("Dictate into this message without sending it"));
}

TEST(PolishShimmer, SweepsOnceEveryOnePointFourSeconds) {
    EXPECT_DOUBLE_EQ(dictation::shimmerOffset(0, 100), -35);
    EXPECT_NEAR(dictation::shimmerOffset(0.7, 100), 32.5, 1e-9);
    EXPECT_NEAR(dictation::shimmerOffset(1.4 * 1000 + 0.35, 200), 0.25 * 1.35 * 200 - 70, 1e-6);
    EXPECT_NEAR(dictation::shimmerPhase(-0.35), 0.75, 1e-12);
}

TEST(PearlText, TheBandsRunThroughThePearlFromTopToBottom) {
    const DictationLooks looks;
    const struct {
        double at;
        double red, green, blue;
    } cases[] = {{0, 255, 255, 255}, {0.5, 237, 242, 248},      {1, 214, 222, 236},     {-1, 255, 255, 255},
                 {2, 214, 222, 236}, {0.25, 246, 248.5, 251.5}, {0.75, 225.5, 232, 242}};
    for (const auto& c : cases) {
        const QColor drawn = looks.pearlAt(c.at);
        EXPECT_NEAR(drawn.redF() * 255, c.red, 0.01) << c.at;
        EXPECT_NEAR(drawn.greenF() * 255, c.green, 0.01) << c.at;
        EXPECT_NEAR(drawn.blueF() * 255, c.blue, 0.01) << c.at;
    }
    EXPECT_EQ(DictationLooks::pearlBands(), 8);
}

TEST(DictationLine, TheLastTwoWordsAreTheTail) {
    const struct {
        const char* text;
        const char* head;
        const char* tail;
    } cases[] = {{"", "", ""},
                 {"a", "", "a"},
                 {"a b c", "a", "b c"},
                 {"  one   two  three four ", "one two", "three four"},
                 {"line\nbreak\tkept inside", "", "line\nbreak\tkept inside"}};
    for (const auto& c : cases) {
        EXPECT_EQ(dictation::split(QString::fromUtf8(c.text)),
                  (dictation::Split{QString::fromUtf8(c.head), QString::fromUtf8(c.tail)}))
            << c.text;
    }
}

TEST(VoiceTranscriptLine, KeepsTheLastNineWordsTheOldestFaint) {
    const QList<dictation::Word> one = dictation::lastWords(QStringLiteral("hello"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].newest);
    EXPECT_EQ(one[0].opacity, 1);
    const QList<dictation::Word> kept =
        dictation::lastWords(QStringLiteral("w1 w2\tw3\nw4  w5 w6 w7 w8 w9 w10 w11\u2003w12 "));
    ASSERT_EQ(kept.size(), 9);
    EXPECT_EQ(kept.first().text, QStringLiteral("w4"));
    EXPECT_EQ(kept.first().opacity, 0.65);
    EXPECT_FALSE(kept.first().newest);
    EXPECT_EQ(kept[1].opacity, 1);
    EXPECT_EQ(kept.last().text, QStringLiteral("w12"));
    EXPECT_TRUE(kept.last().newest);
    EXPECT_TRUE(dictation::lastWords(QStringLiteral(" \n\t")).isEmpty());
}

TEST(VoiceTranscriptLine, TheOldestWordsGiveWayWhenShortOfRoom) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QList<dictation::Word> words = dictation::lastWords(QStringLiteral("alpha beta gamma"));
    const QFont older = DictationLooks::wordFont();
    const QFont newest = DictationLooks::newestWordFont();
    const double newestWidth = QFontMetricsF(newest).horizontalAdvance(QStringLiteral("gamma")) + 10;
    const double betaWidth = QFontMetricsF(older).horizontalAdvance(QStringLiteral("beta"));
    const double alphaWidth = QFontMetricsF(older).horizontalAdvance(QStringLiteral("alpha"));
    const double all = newestWidth + betaWidth + alphaWidth + 8;
    EXPECT_EQ(dictation::wordsThatFit(words, all, 4, older, newest, 5), 3);
    EXPECT_EQ(dictation::wordsThatFit(words, all - 1, 4, older, newest, 5), 2);
    EXPECT_EQ(dictation::wordsThatFit(words, newestWidth + 4 + betaWidth - 1, 4, older, newest, 5), 1);
    // The newest word shows even when it alone does not fit.
    EXPECT_EQ(dictation::wordsThatFit(words, 1, 4, older, newest, 5), 1);
    const QVariantList shown = DictationLooks::words(QStringLiteral("alpha beta gamma"), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("gamma"));
}

TEST(HoldKey, OneDownAndOneUpWhateverTheKeyboardRepeats) {
    platform::ManualClock clock;
    platform::Clock::setShared(&clock);
    HoldKey key;
    QList<bool> calls;
    QObject::connect(&key, &HoldKey::holding, &key, [&](bool down) { calls << down; });
    // Without a hold the key is left alone and passes on.
    EXPECT_FALSE(key.press(false));
    EXPECT_FALSE(key.release(false));
    EXPECT_TRUE(calls.isEmpty());
    key.setHold(true);
    EXPECT_TRUE(key.press(false));
    // X repeats a held key as release and press pairs marked as repeats,
    // or, when Qt reads them apart, as a plain release and press.
    for (int repeat = 0; repeat < 5; ++repeat) {
        EXPECT_TRUE(key.release(repeat % 2 == 0));
        clock.advance(std::chrono::milliseconds(5));
        EXPECT_TRUE(key.press(repeat % 2 == 0));
    }
    EXPECT_EQ(calls, QList<bool>{true});
    EXPECT_TRUE(key.release(false));
    // A release is the key coming up once no press follows it.
    EXPECT_TRUE(key.held());
    clock.advance(HoldKey::releaseGrace);
    EXPECT_FALSE(key.held());
    // A release or a press that changes nothing is still taken.
    EXPECT_TRUE(key.release(false));
    clock.advance(HoldKey::releaseGrace);
    EXPECT_EQ(calls, (QList<bool>{true, false}));
    EXPECT_TRUE(key.press(false));
    EXPECT_TRUE(key.press(false));
    EXPECT_EQ(calls, (QList<bool>{true, false, true}));
    platform::Clock::setShared(nullptr);
}

}  // namespace dictationlooks
