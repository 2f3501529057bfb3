// The sample workspace on the phone's home in a real window the way the
// app shows its windows: the test's own X server with openbox managing it,
// drawn by Qt Quick's OpenGL renderer, and clicked through the X server as
// a hand clicks. Each click's route is recorded.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneMoreScreens.h"
#include "PhoneScene.h"
#include "ScreenWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/phone/PhoneConnectionsModel.h"
#include "HelvaneUI/phone/PhoneHomeModel.h"
#include "HelvaneUI/phone/PhonePaymentModel.h"
#include "HelvaneUI/phone/PhoneProjectModel.h"
#include "HelvaneUI/phone/PhoneTeamModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

TEST(PhoneFrameWindow, TheSampleHomeTakesRealClicks) {
    // The clicks need an X server, which is there only under the xcb platform plugin. On another
    // platform the test is skipped, not failed.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    // Declared before the window that uses it, so it is destroyed after that window.
    walk::Desktop desktop;
    // The result is an error text, and an empty one means the window manager runs. Otherwise the
    // text becomes the failure message.
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    const WorkspaceSnapshot sample = Fixtures::snapshot(7, 2, std::nullopt);
    // Declared outside the window's block because the callback holds a reference to it: the list
    // has to outlive the model that may call the callback.
    QList<PhoneRoute> routes;
    const PhoneGo record = [&routes](const PhoneRoute& route) { routes.append(route); };

    {
        ScreenWindow home(desktop, "PhoneHomeScreen", QStringLiteral("Phone home"));
        // Qt Quick can run on other graphics backends, so the test stops here unless the window
        // really draws through OpenGL.
        ASSERT_EQ(home.scene().window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        auto* model = qobject_cast<PhoneHomeModel*>(home.model());
        ASSERT_TRUE(model);
        model->setDateLine(QStringLiteral("Saturday, 19 December"));
        model->setSnapshot(sample);
        model->setGo(record);
        // A real click lands only on a window that is on the screen and laid out, so nothing is
        // pressed until content appears in this area.
        ASSERT_TRUE(home.shown(QRect(20, 60, 350, 100)));
        home.keep(QStringLiteral("home-window"));

        // Searches the scene anew on each call, so it returns the items that exist at that moment
        // and not ones a model change has since replaced.
        const auto named = [&](const char* name) { return phonescene::visibleNamed(home.scene(), name); };
        ASSERT_FALSE(named("phoneHomeReview").isEmpty());
        ASSERT_EQ(named("phoneHomeProjectRow").size(), 5);
        ASSERT_FALSE(named("phoneHomeReadyRow").isEmpty());
        home.click(phonescene::item(home.scene(), "phoneHomeHeader"));
        // A click travels through the X server and comes back by way of the event loop, so its
        // route may not be there when click() returns. Waiting after each click also keeps the
        // routes in a known order.
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 1; }));
        home.click(named("phoneHomeReview").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 2; }));
        home.click(named("phoneHomeProjectRow").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 3; }));
        home.click(named("phoneHomeReadyRow").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 4; }));
        // The full list is compared, so a route sent twice or out of turn fails here. The first
        // project row must carry the first project of the snapshot.
        EXPECT_EQ(routes, (QList<PhoneRoute>{phoneroute::Conversation{}, phoneroute::Approval{},
                                             phoneroute::Project{sample.projects.first()}, phoneroute::Ready{}}));
    }
}

TEST(PhoneFrameWindow, TheSampleProjectTakesRealClicks) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    walk::Desktop desktop;
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    // Enough agents that the first project has long groups.
    const WorkspaceSnapshot sample = Fixtures::snapshot(7, 2, 40);
    const ProjectRow project = sample.projects.first();
    // The expected rows come from the snapshot's own grouping, so the checks below compare the
    // screen with the data, group by group and position by position.
    const QList<WorkspaceSnapshot::AgentGroup> groups = sample.groupedAgents(project.id);
    QList<PhoneRoute> routes;
    const PhoneGo record = [&routes](const PhoneRoute& route) { routes.append(route); };

    ScreenWindow screen(desktop, "PhoneProjectScreen", QStringLiteral("Phone project"));
    ASSERT_EQ(screen.scene().window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    auto* model = qobject_cast<PhoneProjectModel*>(screen.model());
    ASSERT_TRUE(model);
    model->setProject(project);
    model->setSnapshot(sample);
    model->setGo(record);
    ASSERT_TRUE(screen.shown(QRect(20, 60, 350, 100)));
    screen.keep(QStringLiteral("project-window"));

    const auto named = [&](const char* name) { return phonescene::visibleNamed(screen.scene(), name); };
    // Both helpers look the group up again on each call, because a toggle or a new snapshot may
    // replace its delegates. The index must be below the number of groups shown, and toggleOf()
    // also needs a group that has a toggle.
    const auto rowsOf = [&](int group) {
        return phonescene::drawnUnder(named("phoneProjectGroup").at(group), "phoneProjectAgentRow");
    };
    const auto toggleOf = [&](int group) {
        return phonescene::drawnUnder(named("phoneProjectGroup").at(group), "phoneProjectToggle").first();
    };
    ASSERT_EQ(named("phoneProjectGroup").size(), groups.size());
    // The steps below rest on this: with four agents and three rows shown, exactly one agent is
    // hidden, the one at index 3.
    ASSERT_EQ(groups.first().second.size(), 4) << "a first group cut to three";
    ASSERT_EQ(rowsOf(0).size(), 3);

    screen.click(rowsOf(0).at(1));
    ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 1; }));
    EXPECT_EQ(routes.last(), PhoneRoute(phoneroute::Agent{groups.first().second.at(1)}));

    // A snapshot that comes while the row is held down changes nothing
    // shown, and the press still lands.
    screen.press(rowsOf(0).at(2));
    // Were the rows rebuilt for the new snapshot, the pressed one would be gone and the release
    // would reach an item that never saw the press, so no route would come.
    model->setSnapshot(sample);
    // Gives such a rebuild time to happen before the button is let go; releasing at once could
    // pass without testing it.
    ASSERT_TRUE(screen.settled());
    desktop.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 2; }));
    EXPECT_EQ(routes.last(), PhoneRoute(phoneroute::Agent{groups.first().second.at(2)}));

    // The fourth row comes where the toggle was, under the pointer.
    ASSERT_TRUE(screen.settled());
    // Remembered before the click, since the toggle moves down when the fourth row takes its
    // place.
    const QRectF toggleAt = phonescene::placed(toggleOf(0));
    screen.click(toggleOf(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return rowsOf(0).size() == 4; }));
    EXPECT_EQ(model->groups().first().toMap().value(QStringLiteral("toggle")).toString(), QStringLiteral("Show less"));
    // Clicks the remembered point and not an item, so the new row has to take a click although the
    // pointer was already resting there when it appeared.
    screen.clickAt(toggleAt.center());
    ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 3; }));
    EXPECT_EQ(routes.last(), PhoneRoute(phoneroute::Agent{groups.first().second.at(3)}));

    // By now the toggle is in its new place, which toggleOf() reads afresh. Pressing it must cut
    // the group from four rows back to three.
    screen.click(toggleOf(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return rowsOf(0).size() == 3; }));

    // These pointers are used again after the tab has changed, so the test relies on the picker
    // keeping its segments and not rebuilding them.
    const QList<QQuickItem*> tabs = named("segment");
    ASSERT_EQ(tabs.size(), 4);
    screen.click(tabs.at(2));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->tab() == ProjectViewTab::memory; }));
    // A separate wait, because the model's tab can change before the rows that depend on it have
    // gone from the scene.
    ASSERT_TRUE(testsupport::runUntil([&] { return named("phoneProjectAgentRow").isEmpty(); }));
    EXPECT_TRUE(phonescene::item(screen.scene(), "phoneProjectNotice")->isVisible());
    screen.click(tabs.at(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->tab() == ProjectViewTab::activity; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !named("phoneProjectAgentRow").isEmpty(); }));

    // The rows were hidden and shown again by the two tab changes, so this checks that a row still
    // opens its own agent afterwards.
    screen.click(rowsOf(0).at(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 4; }));
    EXPECT_EQ(routes.last(), PhoneRoute(phoneroute::Agent{groups.first().second.at(0)}));
    // The four routes come from the rows at index 1, 2, 3 and 0. Two toggle clicks and two tab
    // clicks lie between them and must add nothing.
    EXPECT_EQ(routes.size(), 4) << "the toggles and tabs send nothing";
}

TEST(PhoneFrameWindow, TheFurtherScreensTakeRealClicksAndTyping) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    walk::Desktop desktop;
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();

    {
        // Each screen lives in its own block, so its window is destroyed before the next one is
        // made on the same desktop.
        ScreenWindow screen(desktop, "PhoneConnectionsScreen", QStringLiteral("Phone connections"));
        ASSERT_EQ(screen.scene().window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        auto* model = qobject_cast<PhoneConnectionsModel*>(screen.model());
        ASSERT_TRUE(model);
        morescreens::fill(model);
        int asked = 0;
        model->setOnFindTool([&asked] { ++asked; });
        ASSERT_TRUE(screen.shown(QRect(20, 60, 350, 100)));
        screen.keep(QStringLiteral("connections-window"));
        const auto named = [&](const char* name) { return phonescene::visibleNamed(screen.scene(), name); };
        ASSERT_EQ(named("phoneConnectionRow").size(), 3);
        // Nothing is waited for between these clicks, since a row has no effect to wait for. The
        // button is pressed last, and the count after it answers for the rows as well.
        for (QQuickItem* row : named("phoneConnectionRow") + named("phoneSkillRow")) {
            screen.click(row);
        }
        screen.click(phonescene::item(screen.scene(), "phoneConnectionsFindTool"));
        ASSERT_TRUE(testsupport::runUntil([&] { return asked == 1; }));
        // The wait above ends as soon as the count is 1, so a second call arriving later would go
        // unseen. Settling first and then checking again catches it.
        ASSERT_TRUE(screen.settled());
        EXPECT_EQ(asked, 1) << "the rows call nothing, the button once";
    }
    {
        ScreenWindow sheet(desktop, "PhonePaymentSheet", QStringLiteral("Phone payment"));
        auto* model = qobject_cast<PhonePaymentModel*>(sheet.model());
        ASSERT_TRUE(model);
        morescreens::fill(model);
        ASSERT_TRUE(sheet.shown(QRect(20, 60, 350, 100)));
        QQuickItem* confirm = phonescene::item(sheet.scene(), "phonePaymentConfirm");
        sheet.click(confirm);
        sheet.click(phonescene::item(sheet.scene(), "phonePaymentDecline"));
        // No callback or route is watched here, so settling is what gives both clicks time to
        // arrive before the sheet is examined.
        ASSERT_TRUE(sheet.settled());
        // Pressing confirm and then decline must neither hide the sheet nor change the amount the
        // model holds.
        EXPECT_TRUE(phonescene::item(sheet.scene(), "screen")->isVisible()) << "the sheet stays";
        EXPECT_EQ(model->amount(), QStringLiteral("€1,240.50"));
    }
    {
        ScreenWindow screen(desktop, "PhoneTeamScreen", QStringLiteral("Phone team"));
        auto* model = qobject_cast<PhoneTeamModel*>(screen.model());
        ASSERT_TRUE(model);
        morescreens::fill(model);
        ASSERT_TRUE(screen.shown(QRect(20, 60, 350, 100)));
        // A function and not a stored list, because the search below changes which rows exist.
        const auto rows = [&] { return phonescene::visibleNamed(screen.scene(), "phoneTeamMemberRow"); };
        ASSERT_EQ(rows().size(), 4);
        // The keys go through the X server to whatever holds the keyboard focus, so the field has
        // to be clicked before the text is typed.
        screen.click(phonescene::item(screen.scene(), "phoneTeamSearchField"));
        desktop.type(QStringLiteral("mor"));
        ASSERT_TRUE(testsupport::runUntil([&] { return model->query() == QStringLiteral("mor"); }));
        // The query reaches the model first and the list follows, hence two waits: one for the
        // typed text, one for four rows to become one.
        ASSERT_TRUE(testsupport::runUntil([&] { return rows().size() == 1; }));
        // The text was typed in lower case and the name found begins with a capital, so the search
        // ignores case.
        EXPECT_EQ(rows().first()->property("title").toString(), QStringLiteral("Morlan"));
        screen.keep(QStringLiteral("team-window-searched"));
    }
}
