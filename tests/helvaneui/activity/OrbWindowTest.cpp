// The orbs and marks as the app shows them: real windows on the test's own
// X server under the walk's window manager (openbox), drawn by Qt Quick's
// OpenGL renderer (Mesa) in the threaded render loop with the animations
// running. The pointer is moved through XTest; a counter on each window's
// swapped frames shows what each view costs: the home orb at rest redraws
// only for its blinks and glances, and continuously only while a nod
// plays; the mini orbs at most 30 times a second, one frame per tick of
// their shared timeline, and not at all once hidden; the tick and strike
// not at all once they have landed.

#include "RealWindow.h"

#include "HelvaneUI/activity/HomeOrbModel.h"
#include "HelvaneUI/activity/MiniOrbTimeline.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/ThreadTime.h"

#include <QProcess>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <chrono>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace std::chrono_literals;

namespace {

using realwindow::RealView;
using realwindow::runsInARealWindow;

void movePointer(QPoint to) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    tool.waitForFinished();
}

// Frames closer than 0.1 s to the one before belong to one burst.
QList<QList<qint64>> burstsOf(const QList<qint64>& frames) {
    QList<QList<qint64>> bursts;
    for (const qint64 frame : frames) {
        if (bursts.isEmpty() || frame - bursts.last().last() > 100'000'000) {
            bursts.append(QList<qint64>());
        }
        bursts.last().append(frame);
    }
    return bursts;
}

// The pixels of an area that are neither the ball's light nor the window's
// dark: a smooth rim has a partly covered pixel in every row it crosses.
int partlyCovered(const QImage& picture, QRect area) {
    int partly = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int red = picture.pixelColor(x, y).red();
            partly += red > 30 && red < 230;
        }
    }
    return partly;
}

}  // namespace

TEST(OrbWindow, EveryPieceDrawnInARealWindowWithSmoothRims) {
    if (!runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    RealView scene(R"(
        Row {
            x: 20; y: 20
            spacing: 16
            HomeOrb { objectName: "orb" }
            MiniOrb { mood: MiniOrbMood.Idle; anchors.verticalCenter: parent.verticalCenter }
            MiniOrb { mood: MiniOrbMood.Happy; anchors.verticalCenter: parent.verticalCenter }
            MiniOrb { mood: MiniOrbMood.Listening; level: 0.7; anchors.verticalCenter: parent.verticalCenter }
            TodoTick { objectName: "tick"; anchors.verticalCenter: parent.verticalCenter }
            Item {
                width: 90; height: 16; anchors.verticalCenter: parent.verticalCenter
                TodoStrike { objectName: "strike"; anchors.fill: parent }
            }
        }
        AllowanceCard {
            x: 20; y: 110; width: 300
            allowance: ({ plan: "pro", windows: [ { name: "five_hour", usedPercent: 41 },
                                                  { name: "weekly", usedPercent: 76 } ] })
        }
    )",
                   QSize(480, 260), QStringLiteral("Orb pieces"));
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    // The picture once the tick and strike have landed.
    QObject* tick = scene.find("tickAnimation");
    QObject* strike = scene.find("strikeAnimation");
    ASSERT_TRUE(tick && strike);
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return !tick->property("running").toBool() && !strike->property("running").toBool(); }));
    const QImage picture = scene.screen();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(
        picture.save(testsupport::artefactPath(QStringLiteral("helvaneui-activity"), QStringLiteral("window"))));
    // The ball's left rim, 57 points wide in the middle of the 105 × 73
    // frame, crosses every row of its middle band at a partly covered pixel.
    auto* orb = qobject_cast<QQuickItem*>(scene.find("orb"));
    const QPoint centre = scene.onScreen(orb, QPointF(52.5, 36.5));
    const QRect rim(centre.x() - 28 - 3, centre.y() - 10, 6, 20);
    EXPECT_GE(partlyCovered(picture, rim), 16) << "stair steps on the ball's rim";
    EXPECT_GT(picture.pixelColor(centre.x() - 20, centre.y() - 12).red(), 220) << "the ball is drawn where it is laid";
}

TEST(OrbWindow, ThePointerDrawsTheHomeOrbsEyesThroughRealInput) {
    if (!runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    RealView scene(R"(HomeOrb { objectName: "orb"; x: 40; y: 40 })", QSize(200, 160),
                   QStringLiteral("Home orb pointer"));
    auto* orbItem = qobject_cast<QQuickItem*>(scene.find("orb"));
    auto* orb = orbItem->findChild<HomeOrbModel*>();
    ASSERT_TRUE(orb);
    struct Case {
        QPointF at;
        QPointF pointer;
    };
    const Case cases[] = {{{52, 36}, {0, 0}}, {{0, 0}, {-5, -4}}, {{104, 72}, {5, 4}}, {{59, 43}, {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        movePointer(scene.onScreen(orbItem, c.at));
        EXPECT_TRUE(testsupport::runUntil([&] { return orb->hover() && orb->pointer() == c.pointer; }))
            << orb->pointer().x() << ", " << orb->pointer().y();
    }
    movePointer(scene.onScreen(orbItem, {150, 110}));
    EXPECT_TRUE(testsupport::runUntil([&] { return !orb->hover(); })) << "leaving ends the tracking";
    EXPECT_EQ(orb->pointer(), QPointF());
}

TEST(OrbWindow, TheHomeOrbAtRestRedrawsOnlyInShortBurstsAndContinuouslyWhileItNods) {
    if (!runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    RealView scene(R"(HomeOrb { objectName: "orb"; x: 20; y: 20 })", QSize(150, 120),
                   QStringLiteral("Home orb frames"));
    auto* orb = qobject_cast<QQuickItem*>(scene.find("orb"))->findChild<HomeOrbModel*>();
    ASSERT_TRUE(orb);
    int blinks = 0;
    int glances = 0;
    QObject::connect(orb, &HomeOrbModel::blinked, orb, [&] { ++blinks; });
    QObject::connect(orb, &HomeOrbModel::wandered, orb, [&] { ++glances; });
    scene.watch(300ms);
    const QList<qint64> resting = scene.watch(10s);
    const QList<QList<qint64>> bursts = burstsOf(resting);
    std::cout << "[ figure ] home orb at rest: " << resting.size() << " frames in 10 s, in " << bursts.size()
              << " bursts, for " << blinks << " blinks and " << glances << " glances\n";
    EXPECT_GE(blinks, 2);
    EXPECT_LE(bursts.size(), 2 * (blinks + glances) + 1);
    for (const QList<qint64>& burst : bursts) {
        EXPECT_LT(burst.last() - burst.first(), 600'000'000) << "a burst of " << burst.size() << " frames";
    }
    EXPECT_LT(resting.size(), 10 * 60 / 2) << "never continuously";

    // Speech and a pause: a nod plays, and frames come one after another
    // until it ends.
    orb->setNodding(true);
    orb->setLevel(0.6);
    scene.watch(1200ms);
    orb->setLevel(0);
    ASSERT_TRUE(testsupport::runUntil([&] { return orb->redrawing(); }, 3s)) << "no nod in the pause";
    const qint64 began = scene.now();
    const qsizetype before = scene.frames().size();
    ASSERT_TRUE(testsupport::runUntil([&] { return !orb->redrawing(); }, 3s));
    const qint64 ended = scene.now();
    const QList<qint64> nodding = scene.frames().mid(before);
    std::cout << "[ figure ] a nod of " << (ended - began) / 1'000'000 << " ms: " << nodding.size() << " frames\n";
    EXPECT_GE(nodding.size(), 4) << "frames while the nod plays";
    EXPECT_EQ(burstsOf(nodding).size(), 1) << "one run of frames";
}

TEST(OrbWindow, MiniOrbsDrawAtMostThirtyFramesASecondOnePerTickAndNoneHidden) {
    if (!runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    // A page of them: four rows of eight in every mood.
    RealView scene(R"(
        Grid {
            x: 10; y: 10
            columns: 8
            spacing: 8
            Repeater {
                model: 32
                MiniOrb { required property int index; mood: index % 5; level: 0.5 }
            }
        }
    )",
                   QSize(240, 130), QStringLiteral("Mini orbs"));
    MiniOrbTimeline* timeline = MiniOrbTimeline::of(scene.view());
    ASSERT_TRUE(timeline->isTicking());
    scene.watch(300ms);
    const int ticksBefore = timeline->ticks();
    const qint64 guiBefore = testsupport::threadTime();
    const QList<qint64> frames = scene.watch(2s);
    const double guiMs = double(testsupport::threadTime() - guiBefore) / 1e6;
    const int ticks = timeline->ticks() - ticksBefore;
    std::cout << "[ figure ] 32 mini orbs: " << frames.size() << " frames and " << ticks
              << " ticks in 2 s; the GUI thread spent " << guiMs / std::max(ticks, 1) << " ms a tick\n";
    EXPECT_LE(frames.size(), 2 * 31);
    EXPECT_LE(frames.size(), ticks + 1) << "one redraw per tick for the whole page";
    EXPECT_GE(frames.size(), 2) << "the orbs move";

    scene.view()->hide();
    EXPECT_FALSE(timeline->isTicking());
    // The orbs tick every 34 ms while shown: a fifth of a second without a
    // frame is some six ticks that drew nothing.
    EXPECT_TRUE(scene.watch(200ms).isEmpty()) << "no frame once the window is hidden";
}

TEST(OrbWindow, TheTickAndStrikeDrawNothingOnceLanded) {
    if (!runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    RealView scene(R"(
        TodoTick { objectName: "tick"; x: 10; y: 10 }
        Item { x: 40; y: 10; width: 120; height: 16; TodoStrike { objectName: "strike"; anchors.fill: parent } }
    )",
                   QSize(180, 40), QStringLiteral("To-do marks"));
    QObject* tick = scene.find("tickAnimation");
    QObject* strike = scene.find("strikeAnimation");
    ASSERT_TRUE(tick && strike);
    ASSERT_TRUE(testsupport::runUntil([&] {
        return !tick->property("running").toBool() && !strike->property("running").toBool();
    })) << tick->property("running").toBool()
        << strike->property("running").toBool() << " " << scene.find("tick")->property("progress").toDouble() << " "
        << scene.find("strike")->property("progress").toDouble();
    EXPECT_EQ(scene.find("strikeLine")->property("width").toDouble(), 120);
    // The frames that show the landed marks may still be on their way (on a
    // busy machine more than one, late): the window has landed once 300 ms
    // pass without a frame. A mark still moving never leaves such a gap
    // within 5 s, and the watch below finds its frames.
    const auto landing = std::chrono::steady_clock::now();
    for (qsizetype seen = -1; seen != scene.frames().size() && std::chrono::steady_clock::now() - landing < 5s;) {
        seen = scene.frames().size();
        testsupport::runUntil([&] { return scene.frames().size() > seen; }, 300ms);
    }
    EXPECT_TRUE(scene.watch(2s).isEmpty()) << "no frame over 2 s once landed";
}
