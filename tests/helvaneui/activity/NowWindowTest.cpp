// The NOW card and the project desks as the app shows them, in real
// windows under openbox drawn by OpenGL in the threaded render loop: "1
// more" and "Show less" clicked through XTest, a stop button clicked
// calling the host once, the card's one-second tick drawing at most about
// a frame a second, and a worker's desk clicked opening its project once
// while the assistant's desk opens nothing.

#include "RealWindow.h"

#include "HelvaneUI/activity/ActivityNowModel.h"
#include "HelvaneUI/activity/AgentDesksModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <iostream>

#include "CalendarTestSupport.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Five running items go into a folded card that shows four rows and counts the fifth. The test
// unfolds and folds it, presses one stop button, then leaves the card alone and counts its frames.
// Each click is followed by a wait on the model, since the input comes back through the X server
// and the event loop.
TEST(NowWindow, MoreLessAndStopThroughRealClicksAtAboutAFrameASecond) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<NowItem> items;
    for (int index = 0; index < 5; ++index) {
        NowItem item;
        item.id = u"agent-%1"_s.arg(index);
        item.who = u"Agent %1"_s.arg(index);
        item.title = u"Task %1"_s.arg(index);
        item.state = NowItem::State::working();
        // Starts lie 60 s apart, from one minute ago for agent-0 to five minutes ago for agent-4.
        item.since = now.addSecs(-60 * (index + 1));
        item.canStop = true;
        items.append(item);
    }
    // The newest counts in seconds, so its time changes on every tick.
    items[0].since = now.addSecs(-5);
    // The model and both lists are declared before the scene and so outlive it: the card gets only
    // a bare pointer to the model, and the callbacks write to the lists by reference.
    ActivityNowModel model;
    model.setItems(items);
    QStringList stopped;
    QStringList opened;
    model.setOnStop([&](const QString& id) { stopped.append(id); });
    model.setOnOpen([&](const QString& id) { opened.append(id); });
    realwindow::RealView scene(R"(ActivityNow { objectName: "now"; x: 12; y: 12; width: 340 })", QSize(364, 360),
                               u"NOW card"_s, [&](QQuickItem& root) {
                                   root.findChild<QObject*>(u"now"_s)->setProperty(
                                       "model", QVariant::fromValue(static_cast<QObject*>(&model)));
                               });
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    QQuickItem* root = scene.view()->contentItem();
    auto click = [&](const QString& name) {
        QQuickItem* target = calendartest::findItem(root, name);
        // A missing target ends only this lambda, not the test; the failure is recorded and the
        // test runs on.
        ASSERT_TRUE(target) << qPrintable(name);
        // Counted before the click, so a frame drawn in answer to it is not missed. The wait's
        // result is ignored: two seconds without a frame is no failure here.
        const qsizetype before = scene.frames().size();
        realwindow::desktop().click(scene.onScreen(target, QPointF(target->width() / 2, target->height() / 2)));
        testsupport::runUntil([&] { return scene.frames().size() > before; }, 2s);
    };
    EXPECT_EQ(model.moreLabel(), u"1 more"_s);
    click(u"nowMore"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.expanded(); }));
    EXPECT_EQ(model.moreLabel(), u"Show less"_s);
    // The model can be expanded before the view has built its rows, so the fifth row, index 4, is
    // waited for before the picture is taken.
    ASSERT_TRUE(testsupport::runUntil([&] { return calendartest::findItem(root, u"nowRow-4"_s) != nullptr; }));
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"now-window"_s)));
    click(u"nowMore"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.expanded(); }));

    QQuickItem* firstRow = calendartest::findItem(root, u"nowRow-0"_s);
    ASSERT_TRUE(firstRow);
    // Searched under the first row, because every item can be stopped and a search from the root
    // could find another row's button.
    QQuickItem* stop = calendartest::findItem(firstRow, u"nowStop"_s);
    ASSERT_TRUE(stop && stop->isVisible());
    const qsizetype before = scene.frames().size();
    realwindow::desktop().click(scene.onScreen(stop, QPointF(stop->width() / 2, stop->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !stopped.isEmpty(); }));
    testsupport::runUntil([&] { return scene.frames().size() > before; }, 2s);
    // The wait above ends at the first call; comparing the whole list also fails on a second call
    // or another id.
    EXPECT_EQ(stopped, QStringList{u"agent-0"_s}) << "the stop button calls the host once";
    EXPECT_TRUE(opened.isEmpty()) << "a stop is not an open";

    // The tick redraws the times once a second; the pointer's tooltip aside,
    // nothing else draws.
    realwindow::desktop().moveTo(scene.onScreen(firstRow, QPointF(-8, -8)));
    // The frames of this first stretch are not counted, so what the click and the pointer's move
    // still cause stays out of the figure.
    scene.watch(1500ms);
    EXPECT_TRUE(scene.keepsDrawing(2)) << "the seconds advance";
    const QList<qint64> frames = scene.watch(4s);
    std::cout << "[ figure ] NOW card: " << frames.size() << " frames in 4 s\n";
    // Four seconds hold at most five one-second ticks, and the limit of six leaves one frame to
    // spare. Drawing continuously at 60 Hz would give about 240.
    EXPECT_LE(frames.size(), 4 + 2) << "about one frame a second";
}

TEST(NowWindow, AWorkersDeskOpensItsProjectOnceTheAssistantsNothing) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    ShellWorker parser;
    parser.id = u"w1"_s;
    parser.title = u"Parser"_s;
    parser.phase = u"Writing tests"_s;
    parser.active = true;
    ShellProject billing;
    billing.id = u"p1"_s;
    billing.name = u"Billing"_s;
    billing.workers = {parser};
    AgentDesksModel model;
    model.setProjects({billing});
    model.setAssistant(std::nullopt, false, true);
    QStringList opened;
    model.setOpenProject([&](const QString& id) { opened.append(id); });
    realwindow::RealView scene(R"(AgentDesks { objectName: "desks"; x: 12; y: 12; width: 320; height: 140 })",
                               QSize(344, 164), u"Project desks"_s, [&](QQuickItem& root) {
                                   root.findChild<QObject*>(u"desks"_s)
                                       ->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
                               });
    // The working desk moves as long as its worker works.
    scene.setBreathes(true);
    QQuickItem* root = scene.view()->contentItem();
    auto click = [&](const QString& name) {
        QQuickItem* target = calendartest::findItem(root, name);
        ASSERT_TRUE(target) << qPrintable(name);
        // No wait for a frame here: this scene moves by itself, so a new frame would not show that
        // the click had arrived.
        realwindow::desktop().click(scene.onScreen(target, QPointF(target->width() / 2, target->height() / 2)));
    };
    // A worker's desk is named by its project's id and its own, here p1 and w1.
    ASSERT_TRUE(testsupport::runUntil([&] { return calendartest::findItem(root, u"desk-p1:w1"_s) != nullptr; }));
    // The assistant is clicked first on purpose. Clicks arrive in order, so once the worker's has
    // been answered, an id opened by the assistant's would already stand in the list.
    click(u"desk-assistant"_s);
    click(u"desk-p1:w1"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !opened.isEmpty(); }));
    ASSERT_TRUE(scene.drawnAsItStands());
    EXPECT_EQ(opened, QStringList{u"p1"_s}) << "once, for the worker; nothing for the assistant";
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"desks-window"_s)));
}
