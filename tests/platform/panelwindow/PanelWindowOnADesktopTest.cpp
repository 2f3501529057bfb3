// The panel window under a window manager (openbox, as the walk's desktop
// runs it): the states it asks for are read back from a second X client, as
// a taskbar or a pager reads them.

#include "Desktop.h"
#include "Platform/app/NotchPanelWindow.h"
#include "SecondClient.h"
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

}  // namespace
