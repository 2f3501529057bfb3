// The panel window under a window manager (openbox, as the walk's desktop
// runs it): the states it asks for are read back from a second X client, as
// a taskbar or a pager reads them.

#include "Desktop.h"
#include "Platform/app/NotchPanelWindow.h"
#include "ScreenArrangement.h"
#include "SecondClient.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::NotchPanelWindow;
using namespace screenarrangement;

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

// The panel resting at the top of a screen while the screens of the entry's
// own X server are rearranged with xrandr (see ScreenArrangement): the strip
// the panel reserves is read back from the X server after each change.
class PanelWindowAcrossScreens : public PanelWindowOnADesktop {
protected:
    void SetUp() override {
        PanelWindowOnADesktop::SetUp();
        ASSERT_TRUE(rearranged(laptopAndExternal(), {{"screen", laptop}, {"HDMI-1", external}}));
    }

    void restAt(const QRect& frame) {
        window.setPanelFrame(frame);
        window.setRestingFrame(frame);
    }
    // The strip the panel reserves at the top edge, once it is `top` points
    // tall (none for 0): its height and span as a window manager reads them.
    std::string strutOnceItIs(std::uint32_t top) {
        QList<std::uint32_t> partial;
        testsupport::runUntil([&] {
            partial = other.cardinals(id(), "_NET_WM_STRUT_PARTIAL");
            return top == 0 ? partial.isEmpty() : partial.size() == 12 && partial[2] == top;
        });
        if (partial.size() != 12) {
            return partial.isEmpty() ? "none" : "a strut of " + std::to_string(partial.size()) + " values";
        }
        return std::to_string(partial[2]) + " tall over " + std::to_string(partial[8]) + "-" +
               std::to_string(partial[9]);
    }
    static std::string strip(std::uint32_t top, const QRect& frame) {
        return std::to_string(top) + " tall over " + std::to_string(frame.left()) + "-" + std::to_string(frame.right());
    }
};

// The strip is measured again as screens are taken away, added, switched off
// and on, and resized under the resting panel: it is reserved only while the
// panel's screen touches the desktop's top edge.
TEST_F(PanelWindowAcrossScreens, TheStripIsMeasuredAgainWhenTheScreensChange) {
    const QRect onExternal(external.center().x() - 300, 0, 600, 48);
    restAt(onExternal);
    present();
    ASSERT_EQ(strutOnceItIs(48), strip(48, onExternal));

    const QRect lowered = external.translated(0, 200);
    ASSERT_TRUE(rearranged({externalGone()}, {{"screen", laptop}}));
    EXPECT_EQ(strutOnceItIs(0), "none") << "its screen taken away";
    ASSERT_TRUE(rearranged({externalAt(lowered)}, {{"screen", laptop}, {"HDMI-1", lowered}}));
    EXPECT_EQ(strutOnceItIs(0), "none") << "its screen added again lower down";

    // At rest on the lowered screen, whose top is below the desktop's.
    const QRect onLowered = onExternal.translated(0, 200);
    restAt(onLowered);
    EXPECT_EQ(strutOnceItIs(0), "none") << "resting below the desktop's top edge";
    ASSERT_TRUE(rearranged({laptopOff()}, {{"HDMI-1", lowered}}));
    EXPECT_EQ(strutOnceItIs(248), strip(248, onLowered)) << "the other screen switched off: its top is the desktop's";
    ASSERT_TRUE(rearranged({laptopOfSize("1920x1080")}, {{"screen", laptop}, {"HDMI-1", lowered}}));
    EXPECT_EQ(strutOnceItIs(0), "none") << "the other screen switched on again above it";

    // At rest on the output's screen, which is made smaller than the
    // panel's centre and as large again.
    const QRect onLaptop(laptop.center().x() - 300, 0, 600, 48);
    restAt(onLaptop);
    ASSERT_EQ(strutOnceItIs(48), strip(48, onLaptop));
    ASSERT_TRUE(rearranged({laptopOfSize("800x600")}, {{"screen", QRect(0, 0, 800, 600)}, {"HDMI-1", lowered}}));
    EXPECT_EQ(strutOnceItIs(0), "none") << "its screen made smaller than the panel's centre";
    ASSERT_TRUE(rearranged({laptopOfSize("1920x1080")}, {{"screen", laptop}, {"HDMI-1", lowered}}));
    EXPECT_EQ(strutOnceItIs(48), strip(48, onLaptop)) << "its screen as large again";
    desktop.picture().save(testsupport::artefactPath("panelwindow", "resting-after-the-screens-changed"));
}

}  // namespace
