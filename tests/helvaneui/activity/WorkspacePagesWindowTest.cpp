// The workspace home and a project's page as the app shows them: a real
// window on the test's own X server under openbox, drawn by OpenGL (Mesa)
// in the threaded render loop with the animations running, clicked through
// XTest. A project row clicked opens that project once, a ready row and
// the more line do nothing, a group folds and unfolds under the pointer, a
// tab shows its notice, and with nothing changing the window draws no frame.

#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/activity/HomeModel.h"
#include "HelvaneUI/activity/ProjectViewModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The sample workspace's projects without work running, so nothing on the
// pages moves by itself: five agents of the first project on this computer, done
// or queued, and the three ready items.
WorkspaceSnapshot stillSample() {
    WorkspaceSnapshot snapshot = Fixtures::snapshot(10, 4, 0);
    for (int n = 0; n < 5; ++n) {
        AgentRow agent;
        agent.id = u"agent-%1"_s.arg(n);
        agent.provider = n % 2 ? ProviderKind::codex : ProviderKind::claude;
        agent.title = u"Task %1"_s.arg(n + 1);
        agent.projectId = snapshot.projects.first().id;
        agent.projectName = snapshot.projects.first().name;
        agent.owner = u"You"_s;
        agent.environment = ExecutionEnvironment::local;
        agent.state = n < 2 ? TaskState::completed : TaskState::queued;
        snapshot.agents << agent;
    }
    for (ReadyItem& item : snapshot.ready) {
        item.needsYou = false;
    }
    for (ProjectRow& project : snapshot.projects) {
        project.needsYou = 0;
    }
    return snapshot;
}

// The first item of that name drawn in the window.
QQuickItem* item(const realwindow::RealView& scene, const QString& name) {
    return drawnItemsNamed(scene.view()->contentItem(), name).value(0);
}

QQuickItem* item(const realwindow::RealView& scene, const char* name) {
    return item(scene, QString::fromLatin1(name));
}

}  // namespace

TEST(PagesWindow, HomeAndProjectPageUnderThePointer) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    const WorkspaceSnapshot sample = stillSample();
    PresentationStore store{u"global"_s, [] { return u"r"_s; }};
    realwindow::RealView scene(R"(
        HomeView { objectName: "home"; x: 0; width: 440; height: 880 }
        ProjectView { objectName: "project"; x: 450; width: 440; height: 880 }
    )",
                               QSize(890, 880), u"Workspace pages"_s);
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    auto* home = qobject_cast<HomeModel*>(item(scene, "home")->property("home").value<QObject*>());
    auto* page = qobject_cast<ProjectViewModel*>(item(scene, "project")->property("page").value<QObject*>());
    ASSERT_TRUE(home && page);
    QList<QString> opened;
    home->setOnOpenProject([&](const ProjectRow& row) { opened << row.id; });
    home->setStore(&store);
    home->setDateLine(u"Sunday, 20 December"_s);
    home->setMaxProjects(4);
    home->setState(HomeModel::Snapshot::loaded(sample));
    page->setProject(sample.projects.first());
    page->setState(ProjectViewModel::Snapshot::loaded(sample));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(scene, "projectFold") != nullptr; }));
    ASSERT_TRUE(scene.settle());
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"pages-window-1"_s)));

    // Each page's title and rows lie on the screen with some size.
    for (const char* name : {"homeTitle", "homeStrip", "projectName", "projectStrip", "projectTabs"}) {
        QQuickItem* shown = item(scene, name);
        ASSERT_TRUE(shown) << name;
        EXPECT_GT(shown->width(), 0) << name;
        EXPECT_GT(shown->height(), 0) << name;
        EXPECT_TRUE(shown->isVisible()) << name;
    }
    const QString second = u"homeProject:"_s + sample.projects.at(1).id;
    QQuickItem* row = item(scene, second);
    ASSERT_TRUE(row);
    EXPECT_GT(row->width() * row->height(), 0);

    // A project row clicked opens that project once; the more line does nothing.
    realwindow::desktop().click(scene.onScreen(row, QPointF(row->width() / 3, row->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !opened.isEmpty(); }));
    QQuickItem* more = item(scene, "homeMore");
    ASSERT_TRUE(more && more->isVisible());
    ASSERT_TRUE(scene.clickHeard(scene.onScreen(more, QPointF(20, more->height() / 2))));
    // Nor does a ready row.
    QQuickItem* ready = item(scene, u"homeReady:"_s + sample.ready.first().id);
    ASSERT_TRUE(ready && ready->isVisible());
    EXPECT_TRUE(item(scene, "homeReadyHeader")->isVisible());
    ASSERT_TRUE(scene.clickHeard(scene.onScreen(ready, QPointF(ready->width() / 2, ready->height() / 2))));
    // What the clicks set off has run once the page is at rest.
    ASSERT_TRUE(scene.settle());
    EXPECT_EQ(opened, QList<QString>{sample.projects.at(1).id});

    // The group of five shows three rows and unfolds, then folds, under the pointer.
    QQuickItem* fold = item(scene, "projectFold");
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->property("text").toString(), u"+ 2 more"_s);
    realwindow::desktop().click(scene.onScreen(fold, QPointF(fold->width() / 2, fold->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->isUnfolded(ExecutionEnvironment::local); }));
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* now = item(scene, "projectFold");
        return now && now->property("text").toString() == u"Show less"_s;
    }));
    ASSERT_TRUE(scene.settle());
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"pages-window-2-unfolded"_s)));
    fold = item(scene, "projectFold");
    realwindow::desktop().click(scene.onScreen(fold, QPointF(fold->width() / 2, fold->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !page->isUnfolded(ExecutionEnvironment::local); }));

    // A tab clicked shows its notice under the counters.
    QQuickItem* results = item(scene, u"projectTab:Results"_s);
    ASSERT_TRUE(results);
    realwindow::desktop().click(scene.onScreen(results, QPointF(results->width() / 2, results->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->tab() == ProjectViewTab::results; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(scene, "projectNotice")->isVisible(); }));
    ASSERT_TRUE(scene.settle());
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"pages-window-3-results"_s)));

    // With nothing changing the window draws nothing.
    realwindow::desktop().moveTo(scene.onScreen(item(scene, "homeTitle"), QPointF(2, 2)));
    ASSERT_TRUE(scene.settle());
    EXPECT_EQ(scene.watch(2s).size(), 0) << "frames drawn while nothing changed";
}
