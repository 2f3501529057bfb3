// The task map as the app shows it, in a real window under openbox drawn by
// OpenGL in the threaded render loop: an edge's curve drawn smooth (partly
// covered pixels, no stair steps), at most 31 frames a second while edges
// flow and none when no edge flows or under reduce motion; a click on a
// task's card through XTest opens its panel, and Stop in the panel closes
// it and asks the host once. The benchmark: with the largest map, a frame
// of the edge layer, on the GUI thread and through the renderer, and the
// cards left clean by it (no card item marked for repainting).

#include "RealWindow.h"

#include "HelvaneUI/activity/MindMapEdges.h"
#include "HelvaneUI/activity/MindMapModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QSGRendererInterface>

#include <QtQuick/private/qquickitem_p.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "CalendarTestSupport.h"
#include "LiveWorkTestSupport.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

NowItem windowTask(const QString& id, const QString& project, NowItem::State state = NowItem::State::working()) {
    return liveworktest::mapTask(id, project, std::move(state), QDateTime::currentDateTimeUtc().addSecs(-600));
}

QList<NowItem> largestWindowMap() {
    return liveworktest::largestMap(QDateTime::currentDateTimeUtc().addSecs(-600));
}

const QByteArray mapScene = R"(MindMapView { objectName: "map"; x: 10; y: 10; width: 620; height: 380 })";
const QSize mapWindow(640, 400);

void handMap(QQuickItem& root, MindMapModel& model) {
    root.findChild<QObject*>(u"map"_s)->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
}

QList<QQuickItem*> itemsUnder(QQuickItem* item) {
    QList<QQuickItem*> all{item};
    for (QQuickItem* child : item->childItems()) {
        all.append(itemsUnder(child));
    }
    return all;
}

int markedForRepaint(const QList<QQuickItem*>& items) {
    return int(std::count_if(items.begin(), items.end(),
                             [](QQuickItem* item) { return QQuickItemPrivate::get(item)->dirtyAttributes != 0; }));
}

}  // namespace

TEST(MapWindow, SmoothEdgesAtMostThirtyOneFramesASecondAndStopThroughThePanel) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    NowItem stoppable = windowTask(u"parser"_s, u"Billing"_s);
    stoppable.canStop = true;
    stoppable.detail = u"Reading the parser\nWriting the tests"_s;
    MindMapModel model;
    model.setNow({stoppable, windowTask(u"review"_s, u"Billing"_s, NowItem::State::waitingOn(u"Ada"_s)),
                  windowTask(u"docs"_s, u"Docs"_s), windowTask(u"old"_s, u"Billing"_s, NowItem::State::done())});
    QStringList stopped;
    model.setStop([&](const QString& id) { stopped.append(id); });
    realwindow::RealView scene(mapScene, mapWindow, u"Task map"_s, [&](QQuickItem& root) { handMap(root, model); });
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.animates(); }));
    realwindow::desktop().moveTo(scene.onScreen(scene.view()->contentItem(), QPointF(-20, -20)));
    EXPECT_TRUE(scene.keepsDrawing(10)) << "the lights run";
    const QList<qint64> frames = scene.watch(2s);
    std::cout << "[ figure ] task map, three flowing edges: " << frames.size() << " frames in 2 s\n";
    EXPECT_LE(frames.size(), 2 * 31) << "at most 31 frames a second";

    // The curve to the waiting task, down and right from its lane: its
    // middle crosses rows at partly covered pixels.
    const QImage picture = scene.screen();
    EXPECT_TRUE(picture.save(testsupport::artefactPath(u"helvaneui-activity"_s, u"map-window"_s)));
    auto* view = qobject_cast<QQuickItem*>(scene.find("map"));
    const QPointF middle =
        mindmapedges::point(model.positions()[u"p-Billing"_s], model.positions()[u"i-review"_s], 0.5);
    const int background = scene.view()->color().red();
    EXPECT_GE(realwindow::partlyCovered(picture, QRect(scene.onScreen(view, middle) - QPoint(6, 6), QSize(13, 13)),
                                        background),
              4)
        << "stair steps on the edge";

    QQuickItem* card = calendartest::findItem(view, u"mapCard-i-parser"_s);
    ASSERT_TRUE(card);
    realwindow::desktop().click(scene.onScreen(card, QPointF(card->width() / 2, card->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.panel()[u"shown"_s].toBool(); })) << "the click opens";
    QQuickItem* panel = calendartest::findItem(view, u"mapPanel"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return panel->opacity() == 1 && panel->scale() == 1; }));
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"map-window-panel"_s)));
    QQuickItem* action = calendartest::findItem(panel, u"mapAction"_s);
    ASSERT_TRUE(action && action->isVisible());
    realwindow::desktop().click(scene.onScreen(action, QPointF(action->width() / 2, action->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !stopped.isEmpty(); }));
    EXPECT_TRUE(model.selected().isEmpty()) << "the panel closes";
    ASSERT_TRUE(testsupport::runUntil([&] { return !panel->isVisible(); }));
    scene.watch(200ms);
    EXPECT_EQ(stopped, QStringList{u"parser"_s}) << "once";
}

TEST(MapWindow, NoFrameWithoutAFlowingEdgeOrUnderReduceMotion) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    MindMapModel model;
    model.setNow({windowTask(u"failed"_s, u"Billing"_s, NowItem::State::stopped(u"out of budget"_s)),
                  windowTask(u"old"_s, u"Billing"_s, NowItem::State::done())});
    realwindow::RealView scene(mapScene, mapWindow, u"Task map at rest"_s,
                               [&](QQuickItem& root) { handMap(root, model); });
    realwindow::desktop().moveTo(scene.onScreen(scene.view()->contentItem(), QPointF(-20, -20)));
    QObject* ticker = scene.find("mapTicker");
    ASSERT_TRUE(ticker);
    ASSERT_TRUE(scene.settle());
    const QList<qint64> still = scene.watch(2s);
    std::cout << "[ figure ] task map, no flowing edge: " << still.size() << " frames in 2 s\n";
    EXPECT_EQ(still.size(), 0);
    EXPECT_FALSE(ticker->property("live").toBool());

    model.setReduceOverride(true);
    model.setNow(largestWindowMap());
    ASSERT_TRUE(scene.settle());
    const QList<qint64> reduced = scene.watch(2s);
    std::cout << "[ figure ] task map, flowing edges under reduce motion: " << reduced.size() << " frames in 2 s\n";
    EXPECT_EQ(reduced.size(), 0);
    EXPECT_FALSE(ticker->property("live").toBool());
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"map-window-rest"_s)));
}

TEST(MapWindow, BenchmarkAFrameOfTheEdgeLayerWithTheLargestMap) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    MindMapModel model;
    model.setNow(largestWindowMap());
    ASSERT_EQ(model.graph().nodes.size(), 17);
    ASSERT_EQ(model.graph().edges.size(), 14);
    // The render thread writes these until the window goes: they are made
    // before it, so they go after it.
    std::mutex mutex;
    QElapsedTimer renderClock;
    renderClock.start();
    qint64 started = 0;
    QList<qint64> renderTimes;
    realwindow::RealView scene(mapScene, mapWindow, u"Task map benchmark"_s,
                               [&](QQuickItem& root) { handMap(root, model); });
    realwindow::desktop().moveTo(scene.onScreen(scene.view()->contentItem(), QPointF(-20, -20)));
    auto* view = qobject_cast<QQuickItem*>(scene.find("map"));

    // The render thread's time per frame: synchronising and rendering.
    QQuickWindow* window = scene.view();
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [&] {
            const std::lock_guard lock(mutex);
            started = renderClock.nsecsElapsed();
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [&] {
            const std::lock_guard lock(mutex);
            renderTimes.append(renderClock.nsecsElapsed() - started);
        },
        Qt::DirectConnection);
    scene.watch(500ms);
    {
        const std::lock_guard lock(mutex);
        renderTimes.clear();
    }
    scene.watch(2s);
    QList<qint64> rendered;
    {
        const std::lock_guard lock(mutex);
        rendered = renderTimes;
    }
    ASSERT_GE(rendered.size(), 10) << "the lights run";
    std::sort(rendered.begin(), rendered.end());
    const double renderMedian = double(rendered[rendered.size() / 2]) / 1e6;

    // The GUI thread's time per frame: the lights moved and every binding
    // that follows them, with the cards left clean.
    QList<QQuickItem*> cards;
    for (const QVariant& node : model.nodes()) {
        cards.append(itemsUnder(calendartest::findItem(view, u"mapCard-"_s + node.toMap()[u"id"_s].toString())));
    }
    const QList<QQuickItem*> edgeLayer = itemsUnder(calendartest::findItem(view, u"mapEdges"_s));
    int cardsMarked = 0;
    int edgeItemsMarked = 0;
    const double bestBatch = liveworktest::edgeFrameMilliseconds(model, [&] {
        cardsMarked += markedForRepaint(cards);
        edgeItemsMarked += markedForRepaint(edgeLayer);
        testsupport::drainEvents();
    });
    std::cout << "[ figure ] task map, 17 nodes, 14 edges, 8 flowing: edge layer " << bestBatch
              << " ms a frame on the GUI thread, " << renderMedian << " ms median to synchronise and render ("
              << rendered.size() << " frames), " << cardsMarked << " card items marked for repainting\n";
    EXPECT_GT(edgeItemsMarked, 0) << "the lights move";
    EXPECT_EQ(cardsMarked, 0) << "the cards are not repainted by the lights";
    EXPECT_LT(bestBatch, 1.0);
}
