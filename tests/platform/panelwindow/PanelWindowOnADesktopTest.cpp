// The panel window under a window manager (openbox, as the walk's desktop
// runs it): the states it asks for are read back from a second X client, as
// a taskbar or a pager reads them.

#include "Desktop.h"
#include "Platform/app/NotchPanelWindow.h"
#include "SecondClient.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::NotchPanelWindow;

class PanelWindowOnADesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_TRUE(other.connected());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window.setPanelFrame(QRectF(screen.center().x() - 300, screen.top(), 600, 150));
    }

    xcb_window_t id() const { return static_cast<xcb_window_t>(window.winId()); }
    // The window manager manages the panel: it keeps the panel's state for
    // the session (ICCCM's WM_STATE) until it lets the panel go.
    bool managed() { return other.hasProperty(id(), "WM_STATE"); }

    // The panel brought forward, once the window manager manages and shows it.
    void present() {
        window.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed() && managed(); }));
    }

    // The states a taskbar reads of the panel, once the window manager has
    // set every state the panel asks for.
    std::string statesOnceShown() {
        QStringList found;
        testsupport::runUntil([&] {
            found.clear();
            const QList<xcb_atom_t> states = other.atoms(id(), "_NET_WM_STATE");
            for (const QString& state : asked) {
                if (states.contains(other.atom(state.toLatin1().constData()))) {
                    found.append(state);
                }
            }
            return found == asked;
        });
        return found.join(u' ').toStdString();
    }

    // What the panel asks for: above other windows, in no taskbar and no
    // pager. openbox keeps a window on every workspace by its desktop
    // number alone.
    const QStringList asked{"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    walk::Desktop desktop;
    SecondClient other;
    NotchPanelWindow window{QSize(820, 340)};
};

// openbox drops a window's states when the window is hidden: a panel shown
// again (the prompter opened a second time) still stays out of the taskbar
// and on every workspace.
TEST_F(PanelWindowOnADesktop, APanelShownAgainStaysOutOfTheTaskbarAndOnEveryWorkspace) {
    for (int shown = 1; shown <= 3; ++shown) {
        SCOPED_TRACE(shown);
        present();
        EXPECT_EQ(statesOnceShown(), asked.join(u' ').toStdString());
        EXPECT_EQ(other.cardinal(id(), "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
        window.hide();
        // The window manager has let the hidden panel go, and its states
        // with it.
        ASSERT_TRUE(testsupport::runUntil([&] { return !managed(); }));
        EXPECT_TRUE(other.atoms(id(), "_NET_WM_STATE").isEmpty());
    }
}

// A panel resting at the top edge reserves the strip down to its resting
// frame's bottom, and not the size its window keeps for growing: a window
// maximised beside it, and one opened after it, lie below the strip, and the
// panel keeps its place.
TEST_F(PanelWindowOnADesktop, APanelRestingAtTheTopKeepsOtherWindowsBelowItsStrip) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // An island floating a little under the top edge reserves from the edge.
    const QRectF strip(screen.center().x() - 300, screen.top(), 600, 48);
    window.setRestingFrame(strip.adjusted(0, 8, 0, 0));
    present();
    const QList<std::uint32_t> partial = other.cardinals(id(), "_NET_WM_STRUT_PARTIAL");
    ASSERT_EQ(partial.size(), 12);
    EXPECT_EQ(partial[2], 48u) << "the top edge, to the strip's bottom";
    EXPECT_EQ(partial[8], std::uint32_t(strip.left()));
    EXPECT_EQ(partial[9], std::uint32_t(strip.right()) - 1);
    EXPECT_EQ(partial[0] + partial[1] + partial[3], 0u) << "no other edge";

    const xcb_window_t beside = other.openWindow(QRect(40, 300, 400, 300));
    ASSERT_TRUE(testsupport::runUntil([&] { return other.hasProperty(beside, "WM_STATE"); }));
    other.askToMaximise(beside);
    EXPECT_TRUE(testsupport::runUntil([&] { return other.framePlace(beside).width() == screen.width(); }))
        << "maximised";
    EXPECT_EQ(other.framePlace(beside).top(), 48);
    desktop.picture().save(testsupport::artefactPath("panelwindow", "maximised-below-the-strip"));
    EXPECT_EQ(window.geometry().top(), screen.top()) << "the panel stays at the top edge";

    const xcb_window_t opened = other.openWindow(QRect(0, 0, 300, 200));
    ASSERT_TRUE(testsupport::runUntil([&] { return other.hasProperty(opened, "WM_STATE"); }));
    EXPECT_GE(other.framePlace(opened).top(), 48);

    window.setRestingFrame({});
    EXPECT_TRUE(testsupport::runUntil([&] { return other.cardinals(id(), "_NET_WM_STRUT_PARTIAL").isEmpty(); }));
}

}  // namespace
