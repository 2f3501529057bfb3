// The sample workspace on the phone's home in a real window the way the
// app shows its windows: the test's own X server with openbox managing it,
// drawn by Qt Quick's OpenGL renderer, and clicked through the X server as
// a hand clicks. Each click's route is recorded.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/phone/PhoneHomeModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

// A window of the screen shown and placed by the window manager; the
// screen's model, and a click on an item of it through the X server.
class ScreenWindow {
public:
    ScreenWindow(const walk::Desktop& desktop, const char* type, const QString& title)
        : desktop_(desktop),
          title_(title),
          scene_(QByteArray(type) + " { objectName: \"screen\"; anchors.fill: parent }", 393, 852, {}) {
        scene_.window()->setTitle(title);
    }

    QObject* model() const {
        auto* screen = qobject_cast<QQuickItem*>(scene_.find("screen"));
        return screen ? screen->property("model").value<QObject*>() : nullptr;
    }
    const OffscreenWindow& scene() const { return scene_; }

    // Once the window manager shows the window, has made it the active one
    // and it has drawn the area.
    bool shown(QRect drawnArea) {
        return testsupport::runUntil([&] {
            place_ = desktop_.windowPlace(title_);
            return place_.isValid() && desktop_.activeTitle() == title_ &&
                   walk::drawnIn(desktop_.picture().copy(place_), drawnArea);
        });
    }
    void click(QQuickItem* item) const {
        desktop_.click(place_.topLeft() + phonescene::placed(item).center().toPoint());
    }
    void keep(const QString& name) const {
        EXPECT_TRUE(
            desktop_.picture().copy(place_).save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"), name)));
    }

private:
    const walk::Desktop& desktop_;
    QString title_;
    OffscreenWindow scene_;
    QRect place_;
};

}  // namespace

TEST(PhoneFrameWindow, TheSampleHomeTakesRealClicks) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    walk::Desktop desktop;
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    const WorkspaceSnapshot sample = Fixtures::snapshot(7, 2, std::nullopt);
    QList<PhoneRoute> routes;
    const PhoneGo record = [&routes](const PhoneRoute& route) { routes.append(route); };

    {
        ScreenWindow home(desktop, "PhoneHomeScreen", QStringLiteral("Phone home"));
        ASSERT_EQ(home.scene().window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        auto* model = qobject_cast<PhoneHomeModel*>(home.model());
        ASSERT_TRUE(model);
        model->setDateLine(QStringLiteral("Saturday, 19 December"));
        model->setSnapshot(sample);
        model->setGo(record);
        ASSERT_TRUE(home.shown(QRect(20, 60, 350, 100)));
        home.keep(QStringLiteral("home-window"));

        const auto named = [&](const char* name) { return phonescene::visibleNamed(home.scene(), name); };
        ASSERT_FALSE(named("phoneHomeReview").isEmpty());
        ASSERT_EQ(named("phoneHomeProjectRow").size(), 5);
        ASSERT_FALSE(named("phoneHomeReadyRow").isEmpty());
        home.click(phonescene::item(home.scene(), "phoneHomeHeader"));
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 1; }));
        home.click(named("phoneHomeReview").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 2; }));
        home.click(named("phoneHomeProjectRow").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 3; }));
        home.click(named("phoneHomeReadyRow").first());
        ASSERT_TRUE(testsupport::runUntil([&] { return routes.size() == 4; }));
        EXPECT_EQ(routes, (QList<PhoneRoute>{phoneroute::Conversation{}, phoneroute::Approval{},
                                             phoneroute::Project{sample.projects.first()}, phoneroute::Ready{}}));
    }
}
