// The prompter's real panel under the walk's window manager (openbox) while
// the monitors of the entry's own X server are rearranged with xrandr (see
// ScreenArrangement): where the panel lies is read back from the X server
// after each change, as another program sees it.

#include "Cuewell/prompter/Prompter.h"
#include "Desktop.h"
#include "Platform/defaults/Defaults.h"
#include "RealPanelFixture.h"
#include "ScreenArrangement.h"
#include "SecondClient.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SceneStill.h"

#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace screenarrangement;

class PanelAcrossScreens : public RealPanelFixture {
protected:
    void SetUp() override {
        RealPanelFixture::SetUp();
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        ASSERT_TRUE(other.connected());
        ASSERT_TRUE(rearranged(laptopAndExternal(), {{"screen", laptop}, {"HDMI-1", external}}));
        prompter.show();
        ASSERT_NE(prompter.panel(), nullptr);
        window = &static_cast<NotchPanel*>(prompter.panel())->window();
        ASSERT_TRUE(testsupport::runUntil([&] { return prompter.shown() && window->isExposed(); }));
    }

    xcb_window_t id() const { return static_cast<xcb_window_t>(window->winId()); }

    // The setup card's notch at the top centre of a screen, as the panel
    // places it there.
    static QRect notchOn(const QRect& screen) {
        return QRect(screen.left() + screen.width() / 2 - 410, screen.top(), 820, 32 + 240);
    }

    // Where the panel lies on the screen once the X server has its window
    // there: the window's place as another program reads it, and the panel
    // inside it. The panel's clickable part, the window's input shape, is
    // read back from the server as well.
    std::string panelOnceAt(const QRect& frame) {
        QRect drawn;
        QList<QRect> clickable;
        testsupport::runUntil([&] {
            const QRect place = other.framePlace(id());
            drawn = QRectF(window->panelItem()->position(), window->panelItem()->size())
                        .translated(place.topLeft())
                        .toRect();
            clickable = other.inputShape(id());
            for (QRect& part : clickable) {
                part.translate(place.topLeft());
            }
            return drawn == frame && clickable == QList<QRect>{frame};
        });
        return describe(drawn) + (clickable == QList<QRect>{drawn} ? "" : ", clickable elsewhere");
    }
    static std::string describe(const QRect& frame) {
        return std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
               std::to_string(frame.left()) + "," + std::to_string(frame.top());
    }
    // The strip the resting panel reserves at the top edge, as a window
    // manager reads it: its height and span.
    std::string strutOnceOver(const QRect& frame) {
        QList<std::uint32_t> partial;
        testsupport::runUntil([&] {
            partial = other.cardinals(id(), "_NET_WM_STRUT_PARTIAL");
            return partial.size() == 12 && partial[8] == std::uint32_t(frame.left());
        });
        if (partial.size() != 12) {
            return "none";
        }
        return std::to_string(partial[2]) + " tall over " + std::to_string(partial[8]) + "-" +
               std::to_string(partial[9]);
    }
    static std::string strip(const QRect& frame) {
        return std::to_string(frame.bottom() + 1) + " tall over " + std::to_string(frame.left()) + "-" +
               std::to_string(frame.right());
    }
    // The screen once the panel has come to rest.
    void picture(const char* name) {
        ASSERT_TRUE(testsupport::settle(*window));
        desktop.picture().save(testsupport::artefactPath(QStringLiteral("cuewell-panel"),
                                                         QStringLiteral("across-screens-") + QLatin1String(name)));
    }

    walk::Desktop desktop;
    SecondClient other;
    Prompter prompter{platform::Defaults::standard()};
    platform::NotchPanelWindow* window = nullptr;
};

// The panel follows its screen as it is resized, goes to the screen the
// desktop makes primary when its own is switched off, and comes back when
// that screen is on again: each time at the top centre, with the strip it
// reserves under it.
TEST_F(PanelAcrossScreens, ThePanelFollowsItsScreenAndMovesToThePrimaryOneWhenItsScreenGoes) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->name(), QStringLiteral("screen"));
    EXPECT_EQ(panelOnceAt(notchOn(laptop)), describe(notchOn(laptop)));
    EXPECT_EQ(strutOnceOver(notchOn(laptop)), strip(notchOn(laptop)));
    picture("0-on-the-laptop");
    // Placed again on the same screen, the panel keeps its size: the strip
    // it reserves takes that much out of the screen's work area, as a top
    // bar would, but is no top bar.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return QGuiApplication::primaryScreen()->availableGeometry().top() == notchOn(laptop).bottom() + 1;
    })) << "the window manager took the strip out of the work area";
    prompter.positionPanel(false);
    EXPECT_EQ(panelOnceAt(notchOn(laptop)), describe(notchOn(laptop))) << "placed again";

    const QRect smaller(0, 0, 1280, 800);
    ASSERT_TRUE(rearranged({laptopOfSize("1280x800")}, {{"screen", smaller}, {"HDMI-1", external}}));
    EXPECT_EQ(panelOnceAt(notchOn(smaller)), describe(notchOn(smaller))) << "its screen made smaller";
    EXPECT_EQ(strutOnceOver(notchOn(smaller)), strip(notchOn(smaller)));
    picture("1-its-screen-smaller");

    ASSERT_TRUE(rearranged({laptopOff()}, {{"HDMI-1", external}}));
    ASSERT_EQ(QGuiApplication::primaryScreen()->name(), QStringLiteral("HDMI-1"));
    EXPECT_EQ(panelOnceAt(notchOn(external)), describe(notchOn(external))) << "its screen switched off";
    EXPECT_EQ(strutOnceOver(notchOn(external)), strip(notchOn(external)));
    picture("2-its-screen-off");

    ASSERT_TRUE(rearranged({laptopOfSize("1920x1080")}, {{"screen", laptop}, {"HDMI-1", external}}));
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(panelOnceAt(notchOn(primary)), describe(notchOn(primary))) << "the screen switched on again";
    picture("3-the-screen-on-again");
}

// The panel across screens while the window manager is held still, as a
// busy one is. Its tests run on an X server of their own: the monitors can
// be arranged as the fixture does only once per server.
class PanelUnderABusyWindowManager : public PanelAcrossScreens {};

// The laptop's screen switched off while the window manager is busy: the
// panel drops the strip it reserved there and places itself on the external
// screen before the window manager has taken the strip out of the work
// area. The work area still begins below the dropped strip on the external
// screen too, which is no top bar of that screen: the panel keeps its size
// there, and once the window manager goes on it reserves its strip anew.
TEST_F(PanelUnderABusyWindowManager, APanelPlacedBeforeTheWorkAreaLeftItsDroppedStripKeepsItsSize) {
    EXPECT_EQ(strutOnceOver(notchOn(laptop)), strip(notchOn(laptop)));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return QGuiApplication::primaryScreen()->availableGeometry().top() == notchOn(laptop).bottom() + 1;
    })) << "the window manager took the strip out of the work area";

    walk::HeldWindowManager busy(desktop);
    ASSERT_TRUE(busy.held());
    ASSERT_TRUE(rearranged({laptopOff()}, {{"HDMI-1", external}}));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return prompter.panel()->frame().topLeft() == QPointF(notchOn(external).topLeft());
    })) << "the panel went to the external screen";
    EXPECT_EQ(describe(prompter.panel()->frame().toRect()), describe(notchOn(external)));
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry().top(), notchOn(laptop).bottom() + 1)
        << "the work area still begins below the strip the panel dropped";

    ASSERT_TRUE(busy.goOn());
    EXPECT_EQ(panelOnceAt(notchOn(external)), describe(notchOn(external)));
    EXPECT_EQ(strutOnceOver(notchOn(external)), strip(notchOn(external)));
    prompter.positionPanel(false);
    EXPECT_EQ(panelOnceAt(notchOn(external)), describe(notchOn(external))) << "placed again";
}

}  // namespace
