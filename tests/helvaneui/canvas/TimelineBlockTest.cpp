// The timeline block: each state word's marker and stress, segments only
// between markers, their growth once on appearing, whole in a still
// picture, and the rail drawn offscreen in the four looks.

#include "RichScene.h"

#include "HelvaneUI/canvas/TimelineBlockLooks.h"
#include "HelvaneUI/canvas/TimelineLook.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Marker = TimelineLook::Marker;

// Takes the list by value and moves it into the block, so a temporary vector is not copied on the
// way.
CanvasBlockValue timelineOf(std::vector<CanvasMoment> moments) {
    return CanvasBlockValue(CanvasBlock(canvasblocks::Timeline{std::move(moments)}));
}

// One moment for each state: done, now, waiting and none. Each gives time, title, detail and
// state. The order matters, because the tests below reach for a moment by its index: 1 is the live
// one and 2 the waiting one.
std::vector<CanvasMoment> fourMoments() {
    return {{QStringLiteral("09:00"), QStringLiteral("Kick-off"), QStringLiteral("Scope **agreed**"),
             QStringLiteral("done")},
            {QStringLiteral("11:30"), QStringLiteral("**Build** the beta"), std::nullopt, QStringLiteral("now")},
            {QStringLiteral("14:00"), QStringLiteral("Review"), QStringLiteral("Waiting for Ada"),
             QStringLiteral("waiting")},
            {QStringLiteral("Fri"), QStringLiteral("Ship"), std::nullopt, std::nullopt}};
}

TEST(TimelineLook, StateWordsGiveTheirMarkerAndStress) {
    struct Case {
        // No state and an empty word are different values here; both have a case below and both
        // give the ring.
        std::optional<QString> state;
        Marker marker;
        bool blueTime;
        bool boldTitle;
        bool dimTitle;
        bool badge;
        double segmentAlpha;
    };
    // Words match exactly, in lower case. "Now", "NOW" and a word that is not known fall back to
    // the plain ring, just as no state does. Only "done" gives the brighter segment of 0.28.
    const QList<Case> cases{
        {QStringLiteral("done"), Marker::tick, false, false, true, false, 0.28},
        {QStringLiteral("now"), Marker::live, true, true, false, true, 0.11},
        {QStringLiteral("waiting"), Marker::dot, false, false, false, false, 0.11},
        {std::nullopt, Marker::ring, false, false, false, false, 0.11},
        {QStringLiteral("Now"), Marker::ring, false, false, false, false, 0.11},
        {QStringLiteral("NOW"), Marker::ring, false, false, false, false, 0.11},
        {QStringLiteral("working"), Marker::ring, false, false, false, false, 0.11},
        {QString(), Marker::ring, false, false, false, false, 0.11},
    };
    for (const Case& c : cases) {
        // Adds the state word to each failure in this round, which would otherwise not tell the
        // cases apart.
        SCOPED_TRACE(c.state.value_or(QStringLiteral("(none)")).toStdString());
        const TimelineLook look = TimelineLook::of(c.state);
        EXPECT_EQ(look.marker, c.marker);
        EXPECT_EQ(look.blueTime, c.blueTime);
        EXPECT_EQ(look.boldTitle, c.boldTitle);
        EXPECT_EQ(look.dimTitle, c.dimTitle);
        EXPECT_EQ(look.badge, c.badge);
        EXPECT_EQ(look.segmentAlpha, c.segmentAlpha);
    }
    // Segments stand between markers only.
    EXPECT_EQ(
        QList<bool>({TimelineLook::hasSegment(0, 4), TimelineLook::hasSegment(2, 4), TimelineLook::hasSegment(3, 4)}),
        QList<bool>({true, true, false}));
    // A segment needs a marker after it, so the last index has none: with four moments index 3,
    // with one moment index 0.
    EXPECT_FALSE(TimelineLook::hasSegment(0, 1));
    // The growth runs from 100 to 700 ms; the steps of the clock in the view tests are chosen
    // around these two points.
    EXPECT_EQ(TimelineLook::growth().delayMs, 100);
    EXPECT_EQ(TimelineLook::growth().durationMs, 600);
}

// canvasContext and richBlock are not defined in this text; they are names the scene has to
// provide.
QByteArray timelineView() {
    return R"(TimelineBlock { objectName: "block"; x: 16; y: 16; width: 400; context: canvasContext; block: richBlock })";
}

// Hidden segments are found by name as well, so they are filtered out: four moments leave three.
// isVisible also counts a hidden parent as hidden.
QList<QQuickItem*> visibleSegments(QQuickItem* root) {
    QList<QQuickItem*> shown;
    for (QQuickItem* segment : blockscene::namedUnder(root, QStringLiteral("momentSegment"))) {
        if (segment->isVisible()) {
            shown << segment;
        }
    }
    return shown;
}

// The result is a length in scene pixels: a segment 40 high drawn at half its scale gives 20.
// Scaling leaves height() as it is, so callers compare the result with that.
double drawnScale(QQuickItem* segment) {
    // The drawn length over the full one, as the scene shows it.
    return segment->mapToScene(QPointF(0, segment->height())).y() - segment->mapToScene(QPointF(0, 0)).y();
}

TEST(TimelineBlockView, SegmentsGrowOnceBetweenTheMarkers) {
    // Stands before the scene so that the growth begins on the stepped clock and moves only with
    // step().
    testsupport::SteppedAnimations animations;
    RichScene timeline(timelineView(), timelineOf(fourMoments()));
    const QList<QQuickItem*> segments = visibleSegments(timeline.root());
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(drawnScale(segments[0]), 0);
    // 90 ms is still inside the delay of 100.
    animations.step(90ms);
    EXPECT_EQ(drawnScale(segments[0]), 0) << "before the growth's delay";
    // Now at 400 ms, which is 300 into the growth of 600: longer than nothing, shorter than whole.
    animations.step(310ms);
    EXPECT_GT(drawnScale(segments[0]), 0);
    EXPECT_LT(drawnScale(segments[0]), segments[0]->height());
    // At 1400 ms the growth, due to end at 700, is over for all segments.
    animations.step(1000ms);
    for (QQuickItem* segment : segments) {
        // The mapping works in floating point, so the lengths are compared with a tiny tolerance.
        EXPECT_NEAR(drawnScale(segment), segment->height(), 1e-6);
        EXPECT_GE(segment->height(), 18);
    }
    EXPECT_EQ(timeline.root()->property("drawn").toDouble(), 1);
    // The first segment (under the finished moment) is the brighter one.
    EXPECT_NEAR(segments[0]->property("color").value<QColor>().alphaF(), 0.28, 0.01);
    EXPECT_NEAR(segments[1]->property("color").value<QColor>().alphaF(), 0.11, 0.01);
    // Only the moment now has the badge and the pulsing dot; its time is
    // blue; the title shows its asterisks and the detail reads Markdown.
    const QList<QQuickItem*> badges = blockscene::namedUnder(timeline.root(), QStringLiteral("momentBadge"));
    // Each moment has a badge item, shown or hidden, so the index of a badge is that of its
    // moment. The same holds for the lists below.
    ASSERT_EQ(badges.size(), 4);
    EXPECT_EQ(
        QList<bool>({badges[0]->isVisible(), badges[1]->isVisible(), badges[2]->isVisible(), badges[3]->isVisible()}),
        QList<bool>({false, true, false, false}));
    const QList<QQuickItem*> live = blockscene::namedUnder(timeline.root(), QStringLiteral("momentLive"));
    EXPECT_TRUE(live[1]->isVisible());
    EXPECT_TRUE(live[1]->property("animates").toBool());
    EXPECT_FALSE(live[0]->isVisible());
    const QList<QQuickItem*> times = blockscene::namedUnder(timeline.root(), QStringLiteral("momentTime"));
    EXPECT_EQ(times[1]->property("color").value<QColor>(), TimelineLook::blue());
    EXPECT_NE(times[0]->property("color").value<QColor>(), TimelineLook::blue());
    const QList<QQuickItem*> titles = blockscene::namedUnder(timeline.root(), QStringLiteral("momentTitle"));
    EXPECT_EQ(titles[1]->property("text").toString(), QStringLiteral("**Build** the beta"));
    // The weight comes from the state, not from the asterisks in the text, which stay visible.
    EXPECT_EQ(titles[1]->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(titles[0]->property("font").value<QFont>().weight(), QFont::Normal);
}

// The clock is never stepped here, so whole segments can only come from the static look and not
// from a growth that has run its course.
TEST(TimelineBlockView, AStillPictureShowsEverySegmentWhole) {
    testsupport::SteppedAnimations animations;
    RichScene timeline(timelineView(), timelineOf(fourMoments()),
                       {true, platform::DesktopAppearance::ColorScheme::dark, true, false});
    for (QQuickItem* segment : visibleSegments(timeline.root())) {
        EXPECT_NEAR(drawnScale(segment), segment->height(), 1e-6);
    }
    EXPECT_FALSE(
        blockscene::namedUnder(timeline.root(), QStringLiteral("momentLive"))[1]->property("animates").toBool());
}

TEST(TimelineBlockView, EmptySingleAndLongMoments) {
    RichScene empty(timelineView(), timelineOf({}));
    // Without moments the block takes up no room at all.
    EXPECT_EQ(empty.root()->height(), 0);
    RichScene single(timelineView(),
                     timelineOf({{QStringLiteral("now"), QStringLiteral("Only"), std::nullopt, std::nullopt}}));
    EXPECT_TRUE(visibleSegments(single.root()).isEmpty());
    // The lone moment keeps its marker though it has no segment.
    EXPECT_EQ(blockscene::namedUnder(single.root(), QStringLiteral("momentMarker")).size(), 1);
    // 34 characters repeated eight times make 272, far too many for one line of a block 400 wide.
    const QString longText = QStringLiteral("A long detail that goes on and on ").repeated(8);
    RichScene wrapped(timelineView(),
                      timelineOf({{QStringLiteral("1"), longText, longText, std::nullopt},
                                  {QStringLiteral("2"), QStringLiteral("Next"), std::nullopt, std::nullopt}}));
    const QList<QQuickItem*> moments = blockscene::namedUnder(wrapped.root(), QStringLiteral("moment0"));
    ASSERT_FALSE(moments.isEmpty());
    EXPECT_GT(moments[0]->height(), 80) << "the title and detail wrap";
    const QList<QQuickItem*> segments = visibleSegments(wrapped.root());
    ASSERT_EQ(segments.size(), 1);
    // The segment follows the height of its own moment less 14, so it still reaches the next
    // marker when the text wraps: a moment 100 high has a segment of 86. Half a pixel is allowed
    // for rounding.
    EXPECT_NEAR(segments[0]->height(), moments[0]->height() - 14, 0.5);
}

class TimelineRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(TimelineRender, TheRailDrawsWithoutAWarning) {
    testsupport::SteppedAnimations animations;
    RichScene timeline(timelineView(), timelineOf(fourMoments()),
                       {true, GetParam().scheme, GetParam().isStatic, false});
    // Well past the 700 ms of the growth, so the live looks are drawn with whole segments like the
    // static ones.
    animations.step(2000ms);
    testsupport::drainEvents();
    const QImage image = timeline.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("timeline-%1").arg(QString::fromLatin1(GetParam().name)))));
    for (const QString& text : textsUnder(timeline.root())) {
        EXPECT_FALSE(namesAnotherSystem(text)) << text.toStdString();
    }
    // The waiting moment's dot is amber.
    QQuickItem* marker = blockscene::namedUnder(timeline.root(), QStringLiteral("momentMarker")).value(2);
    // value(2) gives null when there are fewer than three markers, which is caught here before the
    // marker is used.
    ASSERT_TRUE(marker);
    const QPointF centre = marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2));
    // Scene positions are in logical pixels and the grabbed image is in device pixels: at a ratio
    // of 2 the point 30, 100 is read at 60, 200.
    const QColor seen = image.pixelColor((centre * image.devicePixelRatio()).toPoint());
    // The small tolerance allows for blending when the dot is drawn.
    EXPECT_TRUE(nearColour(seen, TimelineLook::amber(), 12)) << seen.name().toStdString();
}

// Runs the test once for each look; the name of the look also goes into the file name of the saved
// picture.
INSTANTIATE_TEST_SUITE_P(Looks, TimelineRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
