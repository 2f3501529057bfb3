// A menu of the shell in the real notch panel window, on the test's own X
// server under openbox, drawn by OpenGL: the user works in another window,
// clicks a button of the panel that opens a menu, and the arrow keys,
// Return and Escape played through XTest reach that menu; once it closed,
// the keyboard is back in the window the user worked in.

#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "Platform/app/NotchPanelWindow.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/QmlLoading.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize menuPanelSize(420, 260);

// A button of the shell's own that opens the product's menu, as the To-do
// page's and a result row's do.
const QByteArray panelScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    color: "black"
    anchors.fill: parent
    IconButton {
        id: opener
        objectName: "opener"
        x: 30; y: 30
        symbol: "ellipsis"
        label: "More"
        property string picked
        onClicked: menu.openUnder(opener)
        AppMenu {
            id: menu
            objectName: "menu"
            AppMenuItem { text: "Clear completed"; onTriggered: opener.picked = text }
            AppMenuItem { text: "Show completed"; onTriggered: opener.picked = text }
            AppMenuSeparator {}
            AppMenuItem { text: "Remove all"; destructive: true; onTriggered: opener.picked = text }
        }
    }
}
)";

class PanelMenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The window the user works in, under the panel.
        elsewhere = std::make_unique<realwindow::RealView>("Rectangle { anchors.fill: parent; color: \"#303030\" }",
                                                           QSize(500, 300), u"Elsewhere"_s);
        elsewhere->view()->requestActivate();
        ASSERT_TRUE(testsupport::runUntil([&] { return elsewhere->view()->isActive(); }));

        QQmlComponent component(engine.get());
        component.setData(panelScene, QUrl(u"qrc:/test/PanelMenu.qml"_s));
        content.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(content) << component.errorString().toStdString();
        content->setParentItem(panel.panelItem());
        content->setSize(menuPanelSize);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        panel.setPanelFrame(QRectF(screen.center().x() - menuPanelSize.width() / 2.0, screen.top() + 40,
                                   menuPanelSize.width(), menuPanelSize.height()));
        panel.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return panel.isExposed(); }));
        ASSERT_TRUE(testsupport::drawFrames(panel, 2));
        ASSERT_TRUE(elsewhere->view()->isActive()) << "showing the panel leaves the keyboard where it was";
    }

    void TearDown() override {
        content.reset();
        elsewhere.reset();
    }

    QQuickItem* opener() const { return content->findChild<QQuickItem*>(u"opener"_s); }
    QObject* menu() const { return content->findChild<QObject*>(u"menu"_s); }
    QString picked() const { return opener()->property("picked").toString(); }
    int current() const { return menu()->property("currentIndex").toInt(); }

    void openWithAClick() {
        realwindow::desktop().click(
            opener()->mapToGlobal(QPointF(opener()->width() / 2, opener()->height() / 2)).toPoint());
        ASSERT_TRUE(testsupport::runUntil([&] { return menu()->property("opened").toBool(); }));
        ASSERT_TRUE(testsupport::runUntil([&] { return panel.isActive(); })) << "the open menu has the keyboard";
    }
    // A key through XTest, then the event loop until `done`.
    bool key(const QString& name, const std::function<bool()>& done) {
        realwindow::desktop().key(name);
        return testsupport::runUntil(done);
    }
    bool closed() {
        return testsupport::runUntil([&] { return !menu()->property("visible").toBool(); });
    }

    std::unique_ptr<realwindow::RealView> elsewhere;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    platform::NotchPanelWindow panel{QSize(820, 340)};
    std::unique_ptr<QQuickItem> content;
};

}  // namespace

TEST_F(PanelMenuWindow, TheArrowsReturnAndEscapeReachAMenuOpenedWithAClick) {
    ASSERT_NO_FATAL_FAILURE(openWithAClick());
    EXPECT_EQ(current(), -1) << "a click opens the menu on no item";
    ASSERT_TRUE(key(u"Down"_s, [&] { return current() == 0; }));
    ASSERT_TRUE(key(u"Down"_s, [&] { return current() == 1; }));
    ASSERT_TRUE(testsupport::drawFrames(panel, 2));
    const QRect frame = panel.panelFrame().toRect();
    EXPECT_TRUE(realwindow::desktop().picture().copy(frame).save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"panel-menu-keys"_s)));
    ASSERT_TRUE(key(u"Return"_s, [&] { return !picked().isEmpty(); }));
    EXPECT_EQ(picked(), u"Show completed"_s);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(testsupport::runUntil([&] { return elsewhere->view()->isActive(); }))
        << "the keyboard is back in the window the user worked in";

    opener()->setProperty("picked", QString());
    ASSERT_NO_FATAL_FAILURE(openWithAClick());
    ASSERT_TRUE(key(u"Down"_s, [&] { return current() == 0; }));
    ASSERT_TRUE(key(u"Escape"_s, [&] { return !menu()->property("visible").toBool(); }));
    EXPECT_EQ(picked(), QString()) << "Escape picks nothing";
    EXPECT_TRUE(testsupport::runUntil([&] { return elsewhere->view()->isActive(); }));
}

TEST_F(PanelMenuWindow, AClickBesideTheMenuClosesItAndGivesTheKeyboardBack) {
    ASSERT_NO_FATAL_FAILURE(openWithAClick());
    // On the panel, away from the menu and its button.
    const QRectF frame = panel.panelFrame();
    realwindow::desktop().click(QPointF(frame.right() - 20, frame.bottom() - 20).toPoint());
    ASSERT_TRUE(closed());
    EXPECT_TRUE(testsupport::runUntil([&] { return elsewhere->view()->isActive(); }));
    EXPECT_FALSE(panel.isActive());
    EXPECT_EQ(picked(), QString());
}
