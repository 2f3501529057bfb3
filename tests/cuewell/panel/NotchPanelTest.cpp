// The prompter with its real panel window on the test run's X display.

#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Desktop.h"
#include "Platform/defaults/Defaults.h"
#include "ProgramWindow.h"
#include "QtXErrors.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

QList<QRect> inputShape(xcb_window_t window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QList<QRect> parts;
    auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr);
    if (reply) {
        const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply);
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
            parts.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
        }
        std::free(reply);
    }
    xcb_disconnect(c);
    return parts;
}

class PrompterPanelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        PrompterHost::makePanel = &NotchPanel::make;
        screen = QGuiApplication::primaryScreen()->geometry();
    }
    void TearDown() override {
        PrompterHost::makePanel = nullptr;
        PrompterHost::placement = [] { return QStringLiteral("notch"); };
    }
    void showPanel() {
        prompter.show();
        ASSERT_NE(prompter.panel(), nullptr);
        ASSERT_TRUE(testsupport::runUntil([&] { return prompter.shown(); }));
        window = &static_cast<NotchPanel*>(prompter.panel())->window();
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed(); }));
    }

    QRect screen;
    Prompter prompter{platform::Defaults::standard()};
    platform::NotchPanelWindow* window = nullptr;
};

TEST_F(PrompterPanelWindow, TheNotchGrowsFromTheTopCentreOfThePrimaryScreen) {
    platform::Defaults::standard().set(QStringLiteral("tavro.notch.width"), 230);
    showPanel();
    // The test display has no top bar: the simulated housing's height stands in.
    EXPECT_EQ(prompter.placement(), PrompterPlacement::notch);
    EXPECT_EQ(prompter.top(), 32);
    EXPECT_EQ(prompter.notchWidth(), 230);
    const QRectF frame(screen.center().x() + 1 - 410, screen.top(), 820, 32 + 240);
    EXPECT_EQ(prompter.panel()->frame(), frame);
    EXPECT_TRUE(window->geometry().contains(frame.toRect()));
    EXPECT_EQ(inputShape(static_cast<xcb_window_t>(window->winId())),
              QList<QRect>{frame.toRect().translated(-window->geometry().topLeft())});
    EXPECT_FALSE(prompter.panel()->ignoresMouseEvents());
}

TEST_F(PrompterPanelWindow, AutomaticPlacementFloatsAnIslandUnderTheTopEdge) {
    PrompterHost::placement = [] { return QStringLiteral("auto"); };
    showPanel();
    EXPECT_EQ(prompter.placement(), PrompterPlacement::island);
    EXPECT_EQ(prompter.panel()->frame(), QRectF(screen.center().x() + 1 - 410, screen.top() + 5, 820, 240));
    EXPECT_TRUE(testsupport::runUntil([&] { return window->opacity() == 1.0; }));
}

// The view closes into its outline as the prompter hides, before the window
// goes: a tooltip open over it closes at once, and is not there when the
// prompter comes back before the window went.
TEST_F(PrompterPanelWindow, HidingThePrompterClosesItsTooltipAtOnce) {
    showPanel();
    // A control of the prompter's own view, on the view's engine.
    QQmlEngine* viewEngine = qmlEngine(window->panelItem()->childItems().value(0));
    ASSERT_NE(viewEngine, nullptr);
    QQmlComponent control(viewEngine);
    control.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                    "Item { width: 40; height: 40; readonly property bool tipShown: ToolTip.toolTip.visible\n"
                    "    property bool hovered: false\n"
                    "    ToolTip.visible: hovered; ToolTip.text: \"Help\"; ToolTip.delay: 0 }",
                    QUrl());
    std::unique_ptr<QObject> made(control.create());
    auto* item = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(item, nullptr) << control.errorString().toStdString();
    item->setParentItem(window->panelItem());
    // The pointer comes to the control and stays.
    item->setProperty("hovered", true);
    ASSERT_TRUE(testsupport::runUntil([&] { return item->property("tipShown").toBool(); }));

    prompter.hide();
    EXPECT_FALSE(item->property("tipShown").toBool());
    EXPECT_TRUE(window->isVisible()) << "the window goes later, once the view has closed";
    prompter.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.shown(); }));
    EXPECT_FALSE(item->property("tipShown").toBool());
}

}  // namespace

namespace {

// A button of the prompter's view that opens one of the product's menus, as
// the setup card's deck card opens its choices.
constexpr char menuOpener[] = R"(
import QtQuick
import HelvaneUI
Rectangle {
    id: opener
    objectName: "opener"
    x: 300; y: 40; width: 120; height: 28
    color: "white"
    property string picked
    property int closings: 0
    MouseArea { anchors.fill: parent; onClicked: menu.openUnder(opener) }
    AppMenu {
        id: menu
        objectName: "menu"
        onClosed: opener.closings += 1
        AppMenuItem { text: "Shown by Tavro"; onTriggered: opener.picked = text }
        AppMenuItem { text: "Shown by the call"; onTriggered: opener.picked = text }
    }
}
)";

}  // namespace

// The prompter's panel under a window manager, with another program in
// front, and a button of the prompter's view that opens a menu.
class PrompterPanelMenu : public PrompterPanelWindow {
protected:
    void SetUp() override {
        PrompterPanelWindow::SetUp();
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("The call"), QRect(0, 400, 600, 300)));
        showPanel();
        ASSERT_TRUE(testsupport::drawFrames(*window, 2));

        QQmlEngine* viewEngine = qmlEngine(window->panelItem()->childItems().value(0));
        ASSERT_NE(viewEngine, nullptr);
        QQmlComponent component(viewEngine);
        component.setData(menuOpener, QUrl(QStringLiteral("qrc:/test/MenuOpener.qml")));
        made.reset(component.create());
        opener = qobject_cast<QQuickItem*>(made.get());
        ASSERT_NE(opener, nullptr) << component.errorString().toStdString();
        opener->setParentItem(window->panelItem());
        opener->setZ(100);
        menu = opener->findChild<QObject*>(QStringLiteral("menu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(testsupport::drawFrames(*window, 2));
    }

    int current() const { return menu->property("currentIndex").toInt(); }
    QPoint onOpener() const {
        return opener->mapToGlobal(QPointF(opener->width() / 2, opener->height() / 2)).toPoint();
    }
    // Until the menu is open and its window has the keyboard, as Qt and
    // the X server say.
    bool opened() {
        return testsupport::runUntil([&] { return menu->property("opened").toBool(); }) && testsupport::runUntil([&] {
                   return window->isActive() && desktop.keyboardWindow() == static_cast<xcb_window_t>(window->winId());
               });
    }
    // A click on the button, until the menu is open.
    bool open() {
        desktop.click(onOpener());
        return opened();
    }
    bool closed() {
        return testsupport::runUntil([&] { return !menu->property("visible").toBool(); });
    }
    // Until the window manager lists the window of that title as one of its
    // own, as it does once it has shown it.
    bool managed(const QString& title) {
        return testsupport::runUntil([&] { return !desktop.windowPlace(title).isEmpty(); });
    }
    // The keys go to the other program, and its window manager says it is
    // the active one.
    bool keyboardWithTheCall() {
        return testsupport::runUntil([&] {
            return desktop.keyboardTitle() == QStringLiteral("The call") &&
                   desktop.activeTitle() == QStringLiteral("The call");
        });
    }

    walk::Desktop desktop;
    std::unique_ptr<QObject> made;
    QQuickItem* opener = nullptr;
    QObject* menu = nullptr;
};

// A click opens a menu of the prompter's panel, Down and Return reach it
// and pick, Escape closes it; while it is open the panel keeps its frame,
// and the keyboard goes back to the other program once it closed.
TEST_F(PrompterPanelMenu, AMenuOpenedWithAClickTakesTheKeys) {
    const QRectF frame = prompter.panel()->frame();

    ASSERT_TRUE(open()) << "the open menu has the keyboard";
    EXPECT_EQ(prompter.panel()->frame(), frame);
    desktop.key(QStringLiteral("Down"));
    ASSERT_TRUE(testsupport::runUntil([&] { return current() == 0; }));
    desktop.key(QStringLiteral("Down"));
    ASSERT_TRUE(testsupport::runUntil([&] { return current() == 1; }));
    EXPECT_EQ(prompter.panel()->frame(), frame);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(testsupport::drawFrames(*window, 2));
    EXPECT_TRUE(
        desktop.picture()
            .copy(frame.toRect())
            .save(testsupport::artefactPath(QStringLiteral("cuewell-panel"), QStringLiteral("prompter-menu-keys"))));
    desktop.key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !opener->property("picked").toString().isEmpty(); }));
    EXPECT_EQ(opener->property("picked").toString(), QStringLiteral("Shown by the call"));
    ASSERT_TRUE(closed());
    EXPECT_TRUE(testsupport::runUntil([&] { return desktop.activeTitle() == QStringLiteral("The call"); }))
        << "the keyboard is back in the other program";

    // Opened again at once, before the panel has read that the keyboard
    // left it: the menu takes the keys and gives them back all the same.
    opener->setProperty("picked", QString());
    ASSERT_TRUE(open());
    desktop.key(QStringLiteral("Down"));
    ASSERT_TRUE(testsupport::runUntil([&] { return current() == 0; }));
    desktop.key(QStringLiteral("Escape"));
    ASSERT_TRUE(closed());
    EXPECT_EQ(opener->property("picked").toString(), QString()) << "Escape picks nothing";
    EXPECT_EQ(prompter.panel()->frame(), frame);
    EXPECT_TRUE(testsupport::runUntil([&] { return desktop.activeTitle() == QStringLiteral("The call"); }));
}

// A menu closed with Escape and opened again at once, with no wait for the
// keyboard to reach the other program, time after time: each time the
// reopened menu has the keys, and Escape gives them back to the program
// that had them. The click that opens it again comes right after Escape,
// before the panel has read the key, and again once the menu closed.
TEST_F(PrompterPanelMenu, AMenuReopenedAtOnceGivesTheKeyboardBackEachTime) {
    ASSERT_TRUE(open());
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        if (round % 2 == 0) {
            const int closings = opener->property("closings").toInt();
            desktop.keyThenClick(QStringLiteral("Escape"), onOpener());
            ASSERT_TRUE(testsupport::runUntil(
                [&] { return opener->property("closings").toInt() > closings && menu->property("opened").toBool(); }));
            ASSERT_TRUE(opened());
        } else {
            desktop.key(QStringLiteral("Escape"));
            ASSERT_TRUE(closed());
            ASSERT_TRUE(open());
        }
        desktop.key(QStringLiteral("Down"));
        ASSERT_TRUE(testsupport::runUntil([&] { return current() == 0; })) << "the reopened menu has the keys";
        desktop.key(QStringLiteral("Escape"));
        ASSERT_TRUE(closed());
        ASSERT_TRUE(keyboardWithTheCall()) << "keys go to " << desktop.keyboardTitle().toStdString();
        ASSERT_TRUE(open());
    }
    desktop.key(QStringLiteral("Escape"));
    ASSERT_TRUE(closed());
    EXPECT_TRUE(keyboardWithTheCall());
}

// Escape closes a menu while the window manager is busy: the keys go back to
// the other program at once, not once the window manager comes to it, and
// the window manager names it active when it goes on. A menu opened then has
// the keys, and picking with Return gives them back again.
TEST_F(PrompterPanelMenu, EscapeGivesTheKeyboardBackWhileTheWindowManagerIsBusy) {
    ASSERT_TRUE(open());
    walk::HeldWindowManager busy(desktop);
    ASSERT_TRUE(busy.held());
    desktop.key(QStringLiteral("Escape"));
    ASSERT_TRUE(closed());
    EXPECT_TRUE(testsupport::runUntil([&] { return desktop.keyboardTitle() == QStringLiteral("The call"); }))
        << "keys go to " << desktop.keyboardTitle().toStdString();
    ASSERT_TRUE(busy.goOn());
    EXPECT_TRUE(keyboardWithTheCall()) << "active: " << desktop.activeTitle().toStdString();

    ASSERT_TRUE(open());
    for (const char* key : {"Down", "Return"}) {
        desktop.key(QString::fromLatin1(key));
    }
    EXPECT_TRUE(testsupport::runUntil([&] { return opener->property("picked") == QStringLiteral("Shown by Tavro"); }))
        << "the menu opened again has the keys";
    EXPECT_TRUE(closed() && keyboardWithTheCall()) << "keys go to " << desktop.keyboardTitle().toStdString();
}

namespace {

// How the window the panel took the keyboard from went while the panel had
// it: its program closed it, or withdrew it, or the user minimised it.
enum class WindowGoes {
    closed,
    withdrawn,
    minimised
};

// Notes the X time of the keys and buttons pressed on a window.
class InputTimes : public QObject {
public:
    QList<std::uint32_t> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            times.append(static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp()));
        }
        return false;
    }
};

}  // namespace

// How the panel lets the keyboard go: it hides, or Escape closes its menu.
enum class PanelLetsGo {
    hides,
    menuCloses
};

class PrompterPanelWindowGone : public PrompterPanelMenu,
                                public ::testing::WithParamInterface<std::tuple<WindowGoes, PanelLetsGo>> {};

// The window the panel took the keyboard from goes while the panel has it,
// as the call's window closes when the call ends; then the panel lets the
// keyboard go. It goes where the window manager puts it, not to the panel,
// and the keys the user types reach the window that has it; the panel asks
// nothing of the X server that it refuses. Openbox names the panel active
// while it has the keyboard, so no window the panel knows can take it: a
// menu closing says the keyboard went back to no window, and the window
// manager makes the notes active.
TEST_P(PrompterPanelWindowGone, TheKeyboardGoesToAWindowThatTakesIt) {
    const auto [goes, letsGo] = GetParam();
    ProgramWindow notes(QStringLiteral("Notes"), QRect(620, 400, 500, 300));
    ProgramWindow meeting(QStringLiteral("The meeting"), QRect(700, 450, 500, 300));
    ASSERT_TRUE(notes.connected() && meeting.connected());
    ASSERT_TRUE(managed(QStringLiteral("Notes")) && managed(QStringLiteral("The meeting")));
    ASSERT_TRUE(desktop.restore(QStringLiteral("Notes")));
    ASSERT_TRUE(testsupport::runUntil([&] { return notes.focused(); }));
    ASSERT_TRUE(desktop.restore(QStringLiteral("The meeting")));
    ASSERT_TRUE(testsupport::runUntil([&] { return meeting.focused(); }));
    QtXErrors errors(*window);
    ASSERT_TRUE(open());
    QList<quint32> givenBack;
    QObject watch;
    QObject::connect(window, &platform::NotchPanelWindow::keyboardGivenBack, &watch,
                     [&givenBack](quint32 to) { givenBack.append(to); });

    switch (goes) {
    case WindowGoes::closed:
        meeting.destroy();
        break;
    case WindowGoes::withdrawn:
        meeting.unmap();
        break;
    case WindowGoes::minimised:
        ASSERT_TRUE(desktop.minimise(QStringLiteral("The meeting")));
        break;
    }
    if (goes != WindowGoes::minimised) {
        ASSERT_TRUE(testsupport::runUntil([&] { return desktop.windowPlace(QStringLiteral("The meeting")).isEmpty(); }))
            << "the window manager lets the window go";
    }
    if (letsGo == PanelLetsGo::hides) {
        prompter.hide();
        ASSERT_TRUE(testsupport::runUntil([&] { return !window->isVisible(); }));
    } else {
        desktop.key(QStringLiteral("Escape"));
        ASSERT_TRUE(closed());
        EXPECT_EQ(givenBack, QList<quint32>{platform::PanelKeyboardFocus::noWindow});
    }

    EXPECT_TRUE(testsupport::runUntil([&] { return notes.focused(); }))
        << "keys go to " << desktop.keyboardTitle().toStdString();
    EXPECT_TRUE(testsupport::runUntil([&] { return desktop.activeTitle() == QStringLiteral("Notes"); }));
    EXPECT_NE(desktop.keyboardWindow(), static_cast<xcb_window_t>(window->winId()));
    desktop.type(QStringLiteral("ok"));
    EXPECT_TRUE(testsupport::runUntil([&] { return notes.keys().size() >= 2; }))
        << notes.keys().size() << " keys reached the notes";
    EXPECT_EQ(errors.count(), 0) << "X errors of the panel's requests";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<WindowGoes, PanelLetsGo>>& info) {
    static const char* const goes[] = {"Closed", "Withdrawn", "Minimised"};
    static const char* const letsGo[] = {"ThePanelHides", "TheMenuCloses"};
    return std::string(goes[static_cast<int>(std::get<0>(info.param))]) +
           letsGo[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, PrompterPanelWindowGone,
                         ::testing::Combine(::testing::Values(WindowGoes::closed, WindowGoes::withdrawn,
                                                              WindowGoes::minimised),
                                            ::testing::Values(PanelLetsGo::hides, PanelLetsGo::menuCloses)),
                         caseName);

// The panel lets the keyboard go to a program it offers the keyboard to,
// with the key's time as Escape closes its menu, or with the server's time
// then, later than any input, as it hides while the window manager is held
// still (so the offer is the panel's).
class PrompterPanelOffers : public PrompterPanelMenu, public ::testing::WithParamInterface<PanelLetsGo> {
protected:
    // Brings the program's window forward as a click on it in a taskbar does,
    // until `ready` says the window manager's offer of the keyboard reached
    // it, then opens the panel's menu.
    void openOver(const QString& title, const std::function<bool()>& ready) {
        ASSERT_TRUE(managed(title));
        ASSERT_TRUE(desktop.restore(title));
        ASSERT_TRUE(testsupport::runUntil(ready)) << "the window manager offers a program of this kind the keyboard";
        ASSERT_TRUE(testsupport::runUntil([&] { return desktop.activeTitle() == title; }));
        window->installEventFilter(&inputs);
        ASSERT_TRUE(open());
        ASSERT_FALSE(inputs.times.isEmpty());
    }
    void letGo() {
        if (GetParam() == PanelLetsGo::menuCloses) {
            desktop.key(QStringLiteral("Escape"));
            ASSERT_TRUE(closed());
        } else {
            busy.emplace(desktop);
            ASSERT_TRUE(busy->held());
            prompter.hide();
            ASSERT_TRUE(testsupport::runUntil([&] { return !window->isVisible(); }));
        }
    }
    // Whether an offer's time is the one the panel lets go with.
    ::testing::AssertionResult offeredAtItsTime(std::uint32_t time) const {
        const std::uint32_t last = inputs.times.constLast();
        if (GetParam() == PanelLetsGo::menuCloses ? time == last : static_cast<std::int32_t>(time - last) > 0) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "offered at " << time << ", the last input at " << last;
    }

    InputTimes inputs;
    std::optional<walk::HeldWindowManager> busy;
};

// A program that takes the keyboard only when offered it (an older Java
// program) had it when a menu of the panel opened. As the panel lets the
// keyboard go it offers it to the program, as X11's conventions ask, and
// does not set the keyboard on the program itself; the program takes it
// with the offer's time, and the keys typed then reach it.
TEST_P(PrompterPanelOffers, AProgramThatTakesTheKeyboardWhenOffered) {
    ProgramWindow old(QStringLiteral("Old program"), QRect(620, 400, 500, 300), ProgramWindow::Takes::offers);
    ASSERT_TRUE(old.connected());
    QtXErrors errors(*window);
    ASSERT_NO_FATAL_FAILURE(
        openOver(QStringLiteral("Old program"), [&] { return !old.offers().isEmpty() && old.focused(); }));
    old.setTakesOffers(false);

    const qsizetype offered = old.offers().size();
    ASSERT_NO_FATAL_FAILURE(letGo());
    ASSERT_TRUE(testsupport::runUntil([&] { return old.offers().size() > offered; }));
    const std::uint32_t time = old.offers().at(offered);
    EXPECT_TRUE(offeredAtItsTime(time));
    EXPECT_FALSE(old.focused()) << "the keyboard is offered, not set on the program";

    old.takeKeyboard(time);
    EXPECT_TRUE(testsupport::runUntil([&] { return old.focused(); })) << "the offer's time stands";
    desktop.type(QStringLiteral("ok"));
    EXPECT_TRUE(testsupport::runUntil([&] { return old.keys().size() >= 2; }));
    EXPECT_EQ(errors.count(), 0) << "X errors of the panel's requests";
}

// A program that moves the keyboard on to a window of its own once it has
// it (input hint on and WM_TAKE_FOCUS in its protocols) had it when a menu
// of the panel opened. As the panel lets the keyboard go it sets the
// keyboard on the program's window and then offers it, with one time, as
// X11's conventions ask for a program of this kind: the program hears that
// it has the keyboard before the offer comes, moves it on to its field with
// the offer's time, which stands, and the keys typed then reach the field.
TEST_P(PrompterPanelOffers, AProgramThatMovesTheKeyboardOnToItsField) {
    ProgramWindow editor(QStringLiteral("Editor"), QRect(620, 400, 500, 300), ProgramWindow::Takes::focusThenOffers);
    ASSERT_TRUE(editor.connected());
    QtXErrors errors(*window);
    ASSERT_NO_FATAL_FAILURE(
        openOver(QStringLiteral("Editor"), [&] { return !editor.offers().isEmpty() && editor.fieldFocused(); }));

    const qsizetype offered = editor.offers().size();
    ASSERT_NO_FATAL_FAILURE(letGo());
    ASSERT_TRUE(testsupport::runUntil([&] { return editor.offers().size() > offered; }))
        << "the program is offered the keyboard too";
    EXPECT_TRUE(editor.focusedAtOffers().at(offered)) << "the keyboard was set on its window first";
    EXPECT_TRUE(offeredAtItsTime(editor.offers().at(offered)));
    EXPECT_TRUE(testsupport::runUntil([&] { return editor.fieldFocused(); })) << "the offer's time stands";
    desktop.type(QStringLiteral("ok"));
    EXPECT_TRUE(testsupport::runUntil([&] { return editor.keys().size() >= 2; }));
    EXPECT_EQ(errors.count(), 0) << "X errors of the panel's requests";
}

INSTANTIATE_TEST_SUITE_P(, PrompterPanelOffers, ::testing::Values(PanelLetsGo::menuCloses, PanelLetsGo::hides),
                         [](const ::testing::TestParamInfo<PanelLetsGo>& info) {
                             return info.param == PanelLetsGo::hides ? "ThePanelHides" : "TheMenuCloses";
                         });
