// The lyric strip: which line is sung and how much of it, the three rows
// around it, a tap's seek, its redraws on the shared clock only while the
// track plays, and the strip drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/LyricStrip.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Used both as the time stamp in the track's state and as the current time, so no time has passed
// between them and the position counts exactly as given.
const QDateTime lyricStart = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// An empty position stands for a player that doesn't report one. The values are filled in by
// order, so they must follow the order of the fields in NowPlaying.
NowPlaying playingAt(std::optional<double> position, bool playing = true) {
    return {u"Music"_s, u"Song"_s, u"Band"_s, playing, position, 200.0, std::nullopt, lyricStart, 1};
}

// The starts at 0, 5 and 9 s give lines of 5 s and 4 s; the last has no successor to end it.
const QList<LyricLine> threeLines{{0.0, u"First line"_s}, {5.0, u"Second line"_s}, {9.0, u"Third line"_s}};

QStringList textsOf(const QList<LyricStrip::Row>& rows) {
    QStringList texts;
    for (const LyricStrip::Row& row : rows) {
        texts.append(row.text);
    }
    return texts;
}

}  // namespace

TEST(LyricStrip, TheSungLineAndItsFill) {
    const auto at4_85 = LyricStrip::placeAt(playingAt(4.85), threeLines, lyricStart);
    EXPECT_EQ(at4_85.current, 1) << "0.2 s ahead: 5.05";
    // 5.05 is 0.05 s into the second line, which lasts from 5 to 9, hence 0.05 / 4.
    EXPECT_NEAR(at4_85.fill, 0.05 / 4.0, 1e-9);
    EXPECT_EQ(textsOf(LyricStrip::rowsAround(threeLines, 1)),
              (QStringList{u"First line"_s, u"Second line"_s, u"Third line"_s}));

    // 4.7 + 0.2 = 4.9 is still short of 5, so the first line is current and 4.9 / 5 = 0.98 of it
    // is lit.
    const auto at4_7 = LyricStrip::placeAt(playingAt(4.7), threeLines, lyricStart);
    EXPECT_EQ(at4_7.current, 0);
    EXPECT_NEAR(at4_7.fill, 0.98, 1e-9);

    const QList<LyricLine> late{{12.0, u"Late"_s}, {15.0, u"Later"_s}};
    // 3.2 s lies before the first line at 12, so no line is current and the index is -1. The rows
    // then stand for -2, -1 and 0, and the two that have no line show a blank.
    const auto early = LyricStrip::placeAt(playingAt(3.0), late, lyricStart);
    EXPECT_EQ(early.current, -1);
    EXPECT_EQ(textsOf(LyricStrip::rowsAround(late, -1)), (QStringList{u" "_s, u" "_s, u"Late"_s}));
    EXPECT_EQ(LyricStrip::rowsAround(late, -1).first().identity, u"-2-0");

    // 10.8 + 0.2 = 11, which is 2 s past the start of the last line.
    const auto last = LyricStrip::placeAt(playingAt(10.8), threeLines, lyricStart);
    EXPECT_EQ(last.current, 2);
    EXPECT_NEAR(last.fill, 2.0 / 4.0, 1e-9) << "the last line is sung over 4 s";
    EXPECT_EQ(LyricStrip::rowsAround(threeLines, 2).last().text, u" ");

    const QList<LyricLine> close{{1.0, u"a"_s}, {1.1, u"b"_s}, {10, u"c"_s}};
    // 0.88 + 0.2 = 1.08, so 0.08 s of the first line has passed. Its real length of 1.1 - 1.0 =
    // 0.1 s is raised to 0.4, which gives a fill of 0.2.
    const auto short1 = LyricStrip::placeAt(playingAt(0.88), close, lyricStart);
    EXPECT_EQ(short1.current, 0);
    EXPECT_NEAR(short1.fill, 0.08 / 0.4, 1e-9) << "a line 0.1 s long counts as 0.4 s";
    // 0.9 + 0.2 = 1.1 is exactly where the second line starts, and a line counts as sung from its
    // start on.
    EXPECT_EQ(LyricStrip::placeAt(playingAt(0.9), close, lyricStart).current, 1)
        << "the next line takes over with the first lit only a quarter";

    // A line that exists but has no words shows a note, unlike a row outside the lyric, which is
    // blank. The sung line is the middle row, at index 1.
    const QList<LyricLine> instrumental{{0.0, {}}, {5.0, u"Words"_s}};
    EXPECT_EQ(LyricStrip::rowsAround(instrumental, 0).at(1).text, u"♪");

    const auto unknown = LyricStrip::placeAt(playingAt(std::nullopt, false), threeLines, lyricStart);
    EXPECT_EQ(unknown.current, 0) << "no position: 0.2 s into the song";
    EXPECT_NEAR(unknown.fill, 0.2 / 5.0, 1e-9);
}

TEST(LyricStrip, ItMovesOnTheClockOnlyWhilePlayingAndATapSeeks) {
    testsupport::FakeClock clock;
    clock.setNow(lyricStart);
    QList<double> seeks;
    LyricStrip strip(false, [&](double seconds) { seeks.append(seconds); });
    QSignalSpy moved(&strip, &LyricStrip::currentChanged);
    strip.show(playingAt(4.0), threeLines);
    EXPECT_EQ(strip.current(), 0);
    // 4.0 + 1 + 0.2 = 5.2 passes the second line's start at 5.
    clock.advance(1s);
    EXPECT_EQ(strip.current(), 1) << "one second later the second line is sung";
    // Two changes: one when the track was shown and the first line became current, one for the
    // step to the second.
    EXPECT_EQ(moved.size(), 2);
    const double fill = strip.fill();
    clock.advance(33ms);
    EXPECT_GT(strip.fill(), fill) << "redrawn about 30 times a second";

    strip.show(playingAt(6.0, false), threeLines);
    const double paused = strip.fill();
    clock.advance(2s);
    EXPECT_EQ(strip.fill(), paused) << "a paused track stands still";

    // The track plays again here, so the still flag alone has to hold the fill.
    strip.show(playingAt(6.0), threeLines);
    strip.setStill(true);
    const double still = strip.fill();
    clock.advance(2s);
    EXPECT_EQ(strip.fill(), still) << "a still picture stands still";

    // Seeks to the line's own start, 9.0, without the 0.2 s lead. The indices 3 and -1 lie just
    // past either end of the three lines.
    strip.tap(2);
    strip.tap(3);
    strip.tap(-1);
    EXPECT_EQ(seeks, QList<double>{9.0}) << "a row outside the lyric does nothing";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct LyricLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryLyricStrip : public ::testing::TestWithParam<LyricLook> {};

}  // namespace

TEST_P(EveryLyricStrip, DrawsLitLines) {
    testsupport::FakeClock clock;
    clock.setNow(lyricStart);
    // Both strips are declared before the scene, so they are destroyed after it and outlive the
    // views that show them.
    LyricStrip small(false, {});
    LyricStrip large(true, {});
    // The second line is too long for one row of 260 pixels, and the third has no words. At 6.8 +
    // 0.2 = 7 s the second is current and half lit, as 2 of its 4 s have passed.
    const QList<LyricLine> lines{{0.0, u"We sang it all the way home"_s},
                                 {5.0, u"And the lights along the river burned all night until the morning came"_s},
                                 {9.0, {}}};
    small.show(playingAt(6.8), lines);
    large.show(playingAt(6.8), lines);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"black\" }\n"
                          "Column { x: 10; y: 10; spacing: 16\n"
                          "  LyricStripView { objectName: \"small\"; width: 260 }\n"
                          "  LyricStripView { objectName: \"large\"; width: 260 } }",
                          280, 260, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.find("small")->setProperty("strip", QVariant::fromValue(&small));
    scene.find("large")->setProperty("strip", QVariant::fromValue(&large));
    scene.grab();
    const auto rows = drawnItemsNamed(scene.find("large"), u"lyricRow"_s);
    ASSERT_EQ(rows.size(), 3);
    // The middle row holds the sung line. value() gives null when there is no such item, which the
    // next check catches before the pointer is used.
    auto* lit = drawnItemsNamed(scene.find("large"), u"lyricLit"_s).value(1);
    ASSERT_TRUE(lit);
    EXPECT_GT(lit->width(), 0);
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"lyrics-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The views let go of the strips while these still exist, and the events drained afterwards
    // run before the strips are destroyed.
    scene.find("small")->setProperty("strip", QVariant());
    scene.find("large")->setProperty("strip", QVariant());
    testsupport::drainEvents();
}

// Both colour schemes, each live and static; the names also tell the saved pictures apart.
INSTANTIATE_TEST_SUITE_P(Looks, EveryLyricStrip,
                         ::testing::Values(LyricLook{"darkLive", Scheme::dark, false},
                                           LyricLook{"darkStatic", Scheme::dark, true},
                                           LyricLook{"lightLive", Scheme::light, false},
                                           LyricLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
