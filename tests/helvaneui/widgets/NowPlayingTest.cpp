// The now-playing record: the position run on between samples, equality
// under canonical equivalence, the commands handed to the host and the
// track clock; and the widgets' heading in capitals by English rules.

#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "HelvaneUI/widgets/MediaCommand.h"
#include "HelvaneUI/widgets/WidgetTitle.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A fixed instant, so each position below depends on nothing but the numbers in its test.
const QDateTime sampled = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// Makes a record sampled at the fixed instant; the rate is how many seconds of track pass in one
// second of time.
NowPlaying track(std::optional<double> position, bool playing = true, double rate = 1,
                 std::optional<double> duration = std::nullopt) {
    return {u"Music"_s, u"Song"_s, u"Band"_s, playing, position, duration, std::nullopt, sampled, rate};
}

}  // namespace

// The position is the sampled one plus the time since the sample times the rate, held between 0
// and the duration. After 2.5 s, 10 becomes 12.5 at rate 1 and 15 at rate 2. Asked 3 s before the
// sample, 2 would become -1 and is held at 0.
TEST(NowPlaying, ThePositionRunsOnWhilePlaying) {
    const QDateTime later = sampled.addMSecs(2500);
    EXPECT_EQ(track(10).positionAt(later), 12.5);
    EXPECT_EQ(track(10, true, 2).positionAt(later), 15);
    EXPECT_EQ(track(10, false).positionAt(later), 10);
    EXPECT_EQ(track(10, true, 1, 11).positionAt(later), 11) << "never beyond the end";
    EXPECT_EQ(track(2).positionAt(sampled.addSecs(-3)), 0) << "never below the start";
    // Rate and duration can't stand in for a missing position, so the result is empty rather than
    // 0.
    EXPECT_FALSE(track(std::nullopt, true, 2, 100).positionAt(later));
}

// An é may be one character or an e followed by U+0301. QString's own == tells the two apart, so
// the records compare their texts in a way that doesn't, or the same title from two sources would
// count as a change.
TEST(NowPlaying, EqualityReadsTextsUnderCanonicalEquivalence) {
    NowPlaying composed = track(1);
    composed.title = u"Café"_s;
    NowPlaying decomposed = track(1);
    decomposed.title = u"Cafe\u0301"_s;
    EXPECT_EQ(composed, decomposed);
    NowPlaying resampled = composed;
    resampled.sampledAt = sampled.addMSecs(1);
    EXPECT_NE(composed, resampled) << "values that differ only in when they were sampled";
    EXPECT_EQ((LyricLine{5, u"e\u0301te\u0301"_s}), (LyricLine{5, u"été"_s}));
    EXPECT_NE((LyricLine{5, u"a"_s}), (LyricLine{5.5, u"a"_s}));
}

TEST(NowPlaying, CommandsAndTheClock) {
    EXPECT_EQ(mediacommand::previous(), u"previous");
    EXPECT_EQ(mediacommand::playPause(), u"playpause");
    EXPECT_EQ(mediacommand::next(), u"next");
    // Seconds are written with the fewest digits that read back to the same number, with ".0"
    // after a whole one and an exponent for very small or large values.
    const struct {
        double seconds;
        const char16_t* command;
    } seeks[] = {
        {83.25, u"seek:83.25"}, {0, u"seek:0.0"},       {12, u"seek:12.0"},
        {0.1, u"seek:0.1"},     {1e-05, u"seek:1e-05"}, {1e21, u"seek:1e+21"},
    };
    for (const auto& seek : seeks) {
        EXPECT_EQ(mediacommand::seek(seek.seconds), QString::fromUtf16(seek.command)) << seek.seconds;
        // The host's decimal reader gets the same number back.
        EXPECT_EQ(mediacommand::seek(seek.seconds).mid(5).toDouble(), seek.seconds);
    }

    EXPECT_EQ(trackClock(0), u"0:00");
    EXPECT_EQ(trackClock(83.9), u"1:23") << "cut toward zero";
    EXPECT_EQ(trackClock(3725), u"62:05") << "minutes without hours";
    EXPECT_EQ(trackClock(std::numeric_limits<double>::quiet_NaN()), u"--:--");
    EXPECT_EQ(trackClock(std::numeric_limits<double>::infinity()), u"--:--");
    // A finite value, but far too large to count in whole seconds, so it is shown like one that
    // isn't a number.
    EXPECT_EQ(trackClock(1e300), u"--:--");
}

TEST(WidgetTitle, CapitalsByEnglishRulesWhateverTheLanguage) {
    EXPECT_EQ(WidgetTitles::shown(u"Now playing"_s), u"NOW PLAYING");
    // Turkish turns i into a dotted capital İ, which would spoil an English heading. The default
    // locale belongs to the whole process, so it is set back below for the tests that run
    // afterwards.
    QLocale::setDefault(QLocale(u"tr_TR"_s));
    EXPECT_EQ(WidgetTitles::shown(u"quick notes, timer, lyrics"_s), u"QUICK NOTES, TIMER, LYRICS")
        << "an i stays a plain I under Turkish";
    QLocale::setDefault(QLocale::c());
}
