// The notch shell in the real notch panel window, as a host shows it: the
// test's own X server under openbox, drawn by OpenGL with the animations
// running, on a screen given the simulated notch. A scripted host moves
// the shell from idle to the band, the glance, an expanded page and back
// to the band, placing the window at the presentation's window size each
// time and keeping a picture of each; a real pointer click on a slot of the
// dock under an expanded page makes the host show that page; and a real
// pointer click on the band of a host that draws its own chrome calls
// `expand` once. A note too long for the band shows only on the black.

#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/ShellLooks.h"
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

// Room for the largest expanded page with its dock.
constexpr QSize largest(820, 600);
const QSizeF simulatedNotch(190, 32);

QString nameOf(const ShellPresentation& presentation) {
    switch (presentation.kind()) {
    case ShellPresentation::Kind::idle:
        return u"idle"_s;
    case ShellPresentation::Kind::compact:
        return u"compact"_s;
    case ShellPresentation::Kind::glance:
        return u"glance"_s;
    case ShellPresentation::Kind::expanded:
        return u"expanded-"_s + shellroute::rawValue(*presentation.route());
    }
    return {};
}

class NotchShellWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ShellMetrics::setNotch(simulatedNotch);
        realwindow::desktop();
        screen = QGuiApplication::primaryScreen()->geometry();
    }

    void TearDown() override {
        view.reset();
        shells.reset();
        ShellMetrics::setNotch(std::nullopt);
    }

    // Lays the shell of `model` into the panel.
    void show(NotchShellModel& model) {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nNotchShellView {}\n", QUrl(u"qrc:/test/ShellHost.qml"_s));
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(&model)}})));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setParentItem(panel.panelItem());
    }

    // The host's part: the presentation, and the window where its size says.
    void place(NotchShellModel& model, const ShellPresentation& presentation, const QSizeF& size) {
        model.setPresentation(presentation);
        panel.setPanelFrame(QRectF(screen.center().x() - size.width() / 2, screen.top(), size.width(), size.height()));
        panel.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return panel.isExposed(); }));
    }

    // Waits until the outline rests at the presentation's size and two more
    // frames were drawn.
    void settle(NotchShellModel& model) {
        QQuickItem* outline = drawnItemsNamed(view.get(), u"shellOutline"_s).value(0);
        ASSERT_TRUE(outline);
        ASSERT_TRUE(testsupport::runUntil([&] {
            const QVariantMap frame = model.frame();
            return outline->width() == frame.value(u"width"_s).toDouble() + 2 * ShellLooks::padding() &&
                   outline->height() == frame.value(u"height"_s).toDouble();
        }));
        ASSERT_TRUE(testsupport::drawFrames(panel, 2));
    }

    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    platform::NotchPanelWindow panel{largest};
    std::unique_ptr<ShellScene> shells;
    std::unique_ptr<QQuickItem> view;
    QRect screen;
};

}  // namespace

TEST_F(NotchShellWindow, AScriptedHostMovesTheShellThroughItsPresentations) {
    shells = std::make_unique<ShellScene>(
        QList<ShellScene::Shown>{{"host", ShellPresentation::idle(), [](ShellActions& a) { a.replyPeek = true; }}});
    NotchShellModel& model = shells->model(0);
    show(model);
    const QList<ShellPresentation> moves{ShellPresentation::idle(), ShellPresentation::compact(),
                                         ShellPresentation::glance(), ShellPresentation::expanded(ShellRoute::home),
                                         ShellPresentation::compact()};
    int step = 0;
    for (const ShellPresentation& presentation : moves) {
        SCOPED_TRACE(nameOf(presentation).toStdString());
        const QSizeF window = ShellMetrics::window(presentation);
        place(model, presentation, window);
        settle(model);
        EXPECT_EQ(panel.panelFrame().size(), window) << "the window follows the presentation";
        EXPECT_EQ(view->width(), window.width());
        EXPECT_EQ(view->height(), window.height());
        const QImage picture = realwindow::desktop().picture();
        const QRect frame = panel.panelFrame().toRect();
        EXPECT_TRUE(picture.copy(frame.adjusted(-20, 0, 20, 10))
                        .save(testsupport::artefactPath(
                            u"helvaneui-shell"_s, u"shell-window-%1-%2"_s.arg(++step).arg(nameOf(presentation)))));
        // Black under the camera at the top of the window's middle.
        EXPECT_LT(qGray(picture.pixel(frame.center().x(), frame.top() + 2)), 16);
        const bool expanded = presentation.kind() == ShellPresentation::Kind::expanded;
        EXPECT_EQ(drawnItemsNamed(view.get(), u"shellDock"_s).value(0)->isVisible(), expanded);
    }
    // With the notch the band's middle is left to the camera housing: the
    // sides are 42 wide.
    EXPECT_EQ(model.compact().value(u"sideWidth"_s).toDouble(), 42);
    EXPECT_FALSE(drawnItemsNamed(view.get(), u"compactLabel"_s).value(0)->isVisible());
    EXPECT_TRUE(shells->calls().isEmpty()) << shells->calls().join(u", "_s).toStdString();
}

TEST_F(NotchShellWindow, AClickOnADockSlotShowsItsPage) {
    shells = std::make_unique<ShellScene>(
        QList<ShellScene::Shown>{{"host", ShellPresentation::expanded(ShellRoute::home), {}}});
    NotchShellModel& model = shells->model(0);
    // The host's part: the page asked for, in a window of its size.
    ShellActions actions = shells->actions();
    QList<ShellRoute> asked;
    actions.openRoute = [&](ShellRoute route) {
        asked << route;
        const ShellPresentation page = ShellPresentation::expanded(route);
        model.setPresentation(page);
        const QSizeF size = ShellMetrics::window(page);
        panel.setPanelFrame(QRectF(screen.center().x() - size.width() / 2, screen.top(), size.width(), size.height()));
    };
    model.setActions(actions);
    show(model);
    place(model, ShellPresentation::expanded(ShellRoute::home),
          ShellMetrics::window(ShellPresentation::expanded(ShellRoute::home)));
    settle(model);
    QQuickItem* dock = drawnItemsNamed(view.get(), u"shellDock"_s).value(0);
    ASSERT_TRUE(dock);
    ASSERT_TRUE(testsupport::runUntil([&] { return dock->opacity() == 1 && dock->scale() == 1; }));

    // Chat, the second slot.
    QQuickItem* chat = drawnItemsNamed(drawnItemsNamed(dock, u"dockSlot"_s).value(1), u"dockButton"_s).value(0);
    ASSERT_TRUE(chat);
    realwindow::desktop().click(chat->mapToGlobal(QPointF(chat->width() / 2, chat->height() / 2)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QList<ShellRoute>{ShellRoute::chat});
    settle(model);
    EXPECT_EQ(model.frame().value(u"route"_s).toString(), u"chat"_s);
    QQuickItem* shown = drawnItemsNamed(view.get(), u"presentation-chat"_s).value(0);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(testsupport::runUntil([&] { return shown->opacity() == 1; })) << "the Chat page is on screen";
    EXPECT_EQ(model.dock()->look().activeRoute, ShellRoute::chat) << "the dock draws Chat wide";
    const QImage picture = realwindow::desktop().picture();
    EXPECT_TRUE(picture.copy(panel.panelFrame().toRect().adjusted(-20, 0, 20, 10))
                    .save(testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-window-dock-chat"_s)));
}

TEST_F(NotchShellWindow, AClickOnTheBandOfABareShellCallsExpand) {
    shells = std::make_unique<ShellScene>(QList<ShellScene::Shown>{{"bare", ShellPresentation::compact(), {}, false}});
    NotchShellModel& model = shells->model(0);
    show(model);
    const QSizeF band = ShellMetrics::compact();
    place(model, ShellPresentation::compact(), band);
    QQuickItem* open = drawnItemsNamed(view.get(), u"openHelvane"_s).value(0);
    ASSERT_TRUE(open);
    ASSERT_TRUE(testsupport::runUntil([&] { return open->isVisible() && open->width() == band.width(); }));
    const QImage picture = realwindow::desktop().picture();
    EXPECT_TRUE(picture.copy(panel.panelFrame().toRect().adjusted(-20, 0, 20, 10))
                    .save(testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-window-bare-band"_s)));
    // Beside the camera housing, on the band's right slot.
    realwindow::desktop().click(open->mapToGlobal(QPointF(open->width() - 20, open->height() / 2)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return !shells->calls().isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(shells->calls(), QStringList{u"expand"_s});
}

// The note overflows its slot on both sides, but nothing of it is drawn
// beside the band: right of the band's black body the window's blue shows.
TEST_F(NotchShellWindow, ALongNoteShowsOnlyOnTheBlackBand) {
    ShellScene shells({{"compact", ShellPresentation::compact(),
                        [](ShellActions& a) { a.compactNote = u"Exported the whole quarterly deck to Offsite"_s; }}});
    realwindow::RealView window(
        "Rectangle { anchors.fill: parent; color: \"#3060c0\" }\n"
        "NotchShellView { objectName: \"shell\"; x: 150 }",
        QSize(700, 100), u"Long compact note"_s, [&](QQuickItem& root) {
            root.findChild<QObject*>(u"shell"_s)->setProperty("model", QVariant::fromValue(&shells.model(0)));
        });
    QQuickItem* shell = qobject_cast<QQuickItem*>(window.find("shell"));
    ASSERT_NE(shell, nullptr);
    QQuickItem* note = nullptr;
    QQuickItem* band = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        note = drawnItemsNamed(shell, u"compactNote"_s).value(0);
        band = drawnItemsNamed(shell, u"shellCompact"_s).value(0);
        return note && band && note->opacity() == 1 && band->width() > 0 &&
               note->x() + note->implicitWidth() > band->width() + ShellLooks::padding();
    })) << "the note reaches past the outline's edge";
    // Right of the band, over the note's line: the outline's side strip.
    QImage shown;
    int brightest = 255;
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.view()->update();
        shown = window.screen();
        const QPoint bandRight = window.onScreen(band, {band->width(), 0});
        const int top = window.onScreen(note, {0, 0}).y();
        const int bottom = window.onScreen(note, {0, note->height()}).y();
        brightest = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = bandRight.x() + 1; x < bandRight.x() + int(ShellLooks::padding()); ++x) {
                brightest = std::max(brightest, shown.pixelColor(x, y).lightness());
            }
        }
        // The middle of the note, on the black, shows its letters.
        const QPoint middle = window.onScreen(note, {note->width() / 2, note->height() / 2});
        int lettersBrightest = 0;
        for (int x = middle.x() - 20; x < middle.x() + 20; ++x) {
            lettersBrightest = std::max(lettersBrightest, shown.pixelColor(x, middle.y()).lightness());
        }
        return lettersBrightest > 200 && brightest < 150;
    })) << "beside the band the brightest pixel is "
        << brightest;
    EXPECT_TRUE(shown.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-window-long-note"_s)));
}
