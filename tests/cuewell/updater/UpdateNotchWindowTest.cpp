// The update notch's real window under an X server of the test's own: the
// hints that keep it above, on every workspace and out of taskbars, an
// input shape equal to the black outline (following it as the page
// changes), a click beside the outline reaching the window beneath, a
// click on "Update" reaching the notch's action, and the pictures of the
// screen as the panel grows and shrinks under openbox. A second X client
// plays the user with XTest and reads the screen back.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/updater/views/UpdateNotch.h"
#include "Desktop.h"
#include "PanelPicture.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/defaults/Defaults.h"
#include "SecondClient.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using panelpicture::darkIn;

using Page = UpdateNotch::Page;

// The outline as the window's input shape holds it, in window coordinates.
QRect blackInWindow(const UpdateNotch& notch) {
    const platform::NotchPanelWindow* panel = notch.panel();
    return notch.black()
        .intersected(QRectF(panel->geometry()))
        .toAlignedRect()
        .translated(-panel->geometry().topLeft());
}

// An item of the panel's view by its name, through the items' tree.
QQuickItem* itemNamed(QQuickItem* under, const QString& name) {
    if (under->objectName() == name) {
        return under;
    }
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST(UpdateNotchWindow, OnlyTheBlackOutlineTakesThePointerAndUpdateReachesTheAction) {
    SecondClient user;
    ASSERT_TRUE(user.connected());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const xcb_window_t beneath = user.openWindow(QRect(screen.center().x() - 400, 0, 800, 700));

    platform::Defaults& defaults = platform::Defaults::standard();
    UpdateNotch notch(defaults);
    int updates = 0;
    notch.onUpdate = [&] { ++updates; };
    notch.show(Page::ready({"1.4", {}, {}, QStringList{"Faster answers"}, {}}));
    ASSERT_TRUE(notch.panel());
    platform::NotchPanelWindow& panel = *notch.panel();
    ASSERT_TRUE(testsupport::runUntil([&] { return panel.isExposed(); }));
    const xcb_window_t id = static_cast<xcb_window_t>(panel.winId());

    const QList<xcb_atom_t> states = user.atoms(id, "_NET_WM_STATE");
    for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR"}) {
        EXPECT_TRUE(states.contains(user.atom(state))) << state;
    }
    EXPECT_EQ(user.takesInput(id), false);
    EXPECT_EQ(panel.geometry(), QRect(screen.x() + screen.width() / 2 - 280, 0, 560, 560));

    // The page grows in; the input shape follows the outline.
    ASSERT_TRUE(testsupport::runUntil([&] { return notch.model()->open(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return user.inputShape(id) == QList<QRect>{blackInWindow(notch)}; }));
    EXPECT_EQ(blackInWindow(notch).size(), notch.model()->shape().toSize());

    // Beside the outline, inside the transparent window: the window beneath.
    const QPoint beside(static_cast<int>(notch.black().right()) + 30, 300);
    ASSERT_TRUE(panel.geometry().contains(beside));
    user.click(beside);
    EXPECT_TRUE(testsupport::runUntil([&] { return user.pressed(beneath); }));

    // On "Update", once the page has faded in.
    QQuickItem* button = itemNamed(panel.contentItem(), QStringLiteral("update"));
    ASSERT_TRUE(button);
    QQuickItem* page = itemNamed(panel.contentItem(), QStringLiteral("readyPage"));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->opacity() == 1; }));
    const QPoint centre =
        panel.mapToGlobal(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    ASSERT_TRUE(notch.black().contains(centre));
    user.click(centre);
    EXPECT_TRUE(testsupport::runUntil([&] { return updates == 1; }));
    EXPECT_TRUE(notch.model()->open()) << "the ready page stays until the install replaces it";

    // Another page: the shape follows.
    notch.show(Page::installing("1.4"));
    EXPECT_TRUE(testsupport::runUntil([&] { return user.inputShape(id) == QList<QRect>{blackInWindow(notch)}; }));
    EXPECT_EQ(blackInWindow(notch).width(), 358);
}

// Without a camera housing to hide it, the panel comes out of the screen's
// top edge and goes back into it: no picture of the screen, from the first
// frame to the last, shows the closed outline as a black band the width of
// the simulated housing. Under openbox, drawn with OpenGL, on a white screen
// read back from the X server as the panel grows and shrinks.
TEST(UpdateNotchWindow, GrowsOutOfTheTopEdgeAndShrinksIntoItWithNoBandLeft) {
    walk::Desktop desktop;
    ASSERT_EQ(desktop.startWindowManager(), QString());
    SecondClient user;
    ASSERT_TRUE(user.connected());
    const xcb_screen_t* x = xcb_setup_roots_iterator(xcb_get_setup(user.connection())).data;
    const uint32_t white[] = {x->white_pixel};
    xcb_change_window_attributes(user.connection(), user.root(), XCB_CW_BACK_PIXEL, white);
    xcb_clear_area(user.connection(), 0, user.root(), 0, 0, 0, 0);
    xcb_flush(user.connection());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area(screen.center().x() - 280, 0, 560, 240);

    UpdateNotch notch(platform::Defaults::standard());
    QList<QImage> pictures;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] { pictures.append(user.picture(area)); });
    look.start();
    notch.show(Page::ready({"1.4", {}, {}, QStringList{"Faster answers"}, {}}));
    ASSERT_TRUE(notch.panel());
    platform::NotchPanelWindow& panel = *notch.panel();
    const QSizeF closed = notch.model()->closedSize();
    EXPECT_EQ(closed.height(), 0) << "no housing on this screen";
    // The housing's band: as wide as the closed outline and as high as the
    // simulated housing, drawn before the panel grows or after it shrank.
    const double band = notch.model()->size(Page::back()).height();
    ASSERT_TRUE(testsupport::runUntil([&] {
        return !pictures.isEmpty() && darkIn(pictures.constLast()).height() > 100;
    })) << "the page never grew";
    const qsizetype grown = pictures.size();
    notch.close();
    ASSERT_TRUE(testsupport::runUntil([&] { return !panel.isVisible(); }));
    // Once the window is hidden, a picture of what is left.
    const qsizetype hidden = pictures.size();
    ASSERT_TRUE(testsupport::runUntil([&] { return pictures.size() > hidden; }));
    look.stop();

    int onTheWay = 0;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QRect dark = darkIn(pictures[i]);
        if (dark.height() > 0 && dark.height() < 100) {
            ++onTheWay;
        }
        const bool isBand = !dark.isEmpty() && dark.width() <= closed.width() + 4 && dark.height() >= band - 4;
        if (isBand) {
            const QString kept =
                testsupport::artefactPath(QStringLiteral("update-notch"), QStringLiteral("band-%1").arg(i));
            pictures[i].save(kept);
            ADD_FAILURE() << "picture " << i << (i < grown ? " while growing" : " while shrinking") << " shows a band "
                          << dark.width() << " x " << dark.height() << ": " << kept.toStdString();
        }
    }
    EXPECT_GT(onTheWay, 0) << "no picture on the way in or out";
    EXPECT_TRUE(darkIn(pictures.constLast()).isEmpty()) << "the hidden panel left a picture behind";
}
