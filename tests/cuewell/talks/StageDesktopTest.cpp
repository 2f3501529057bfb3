// The stage as the program shows it: a real window on the test's own X
// server under a window manager (openbox), drawn with OpenGL, animating on
// the real clock, with the prompter's panel over it. Pictures are taken
// from the X server before, during and after a push and a zoom driven by
// key presses played through XTest, and kept as artefacts.

#include "Cuewell/talks/views/Stage.h"
#include "Desktop.h"
#include "SlidePdf.h"
#include "StageShown.h"

#include "Platform/app/NotchPanelWindow.h"
#include "Platform/app/XcbRequests.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {

// The stage draws with OpenGL in the desktop's entry (see
// `testsupport::chooseQuickRenderer`), chosen before any test runs.
class StageRenderer : public ::testing::Environment {
    void SetUp() override { testsupport::chooseQuickRenderer(TAVRO_MESA_SWRAST); }
};

[[maybe_unused]] ::testing::Environment* const stageRenderer = ::testing::AddGlobalTestEnvironment(new StageRenderer);

// The grey box of each slide, in points of an 800 × 450 page.
const QList<QRectF> desktopBoxes = {QRectF(60, 180, 200, 200), QRectF(300, 180, 200, 200), QRectF(540, 180, 200, 200)};
const QColor panelColour(230, 0, 200);

Beat desktopBeat(int slide, std::optional<Beat::Enter> enter) {
    Beat beat;
    beat.slide = slide;
    beat.say = QStringLiteral("words");
    beat.enter = enter;
    return beat;
}

// The X11 window's atoms of a property of type ATOM or CARDINAL.
QList<quint32> desktopProperty(WId window, const char* name, xcb_atom_t type) {
    xcb_connection_t* connection = platform::xcb::connection();
    const auto reply = platform::xcb::own(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, xcb_window_t(window), platform::xcb::atom(connection, name), type, 0, 32),
        nullptr));
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        for (int index = 0; index < xcb_get_property_value_length(reply.get()) / 4; ++index) {
            values.append(data[index]);
        }
    }
    return values;
}

bool greyAt(const QImage& picture, QPoint at) {
    const QColor colour = picture.pixelColor(at);
    return std::abs(colour.red() - colour.blue()) < 12 && colour.red() > 60 && colour.red() < 200;
}

bool whiteAt(const QImage& picture, QPoint at) {
    return picture.pixelColor(at).lightness() > 240;
}

class StageDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_TRUE(folder.isValid());
        QList<slidepdf::Page> pages;
        for (int page = 0; page < 3; ++page) {
            pages.append(
                {{800, 450}, {{QStringLiteral("Slide %1").arg(page + 1), {60, 100}, 40}}, {desktopBoxes[page]}});
        }
        deck.name = QStringLiteral("desktop");
        deck.pdf = folder.filePath(QStringLiteral("deck.pdf"));
        ASSERT_TRUE(slidepdf::write(*deck.pdf, pages));
        deck.slides.resize(3);
        flow.beats = {desktopBeat(0, std::nullopt), desktopBeat(1, Beat::Enter::push),
                      desktopBeat(2, Beat::Enter::zoom)};
        screen = QGuiApplication::primaryScreen()->geometry();
    }

    // The middle of a slide's box on the screen (the slide fills it).
    QPoint boxCentre(int slide) const {
        const QRectF box = desktopBoxes[slide];
        return QPoint(int(box.center().x() / 800 * screen.width()), int(box.center().y() / 450 * screen.height()));
    }
    // Waits for the stage to draw two frames from now.
    void awaitFrames(QQuickWindow* window) { EXPECT_TRUE(testsupport::drawFrames(*window, 2)); }
    // Waits until the change of slides the stage shows has come that far.
    void awaitShownInto(QQuickView* window, double into) {
        EXPECT_TRUE(testsupport::runUntil([&] { return stageshown::into(*window) >= into; }));
    }
    void keep(const QImage& picture, const QString& name) {
        picture.save(testsupport::artefactPath(QStringLiteral("stage-desktop"), name));
    }
    // Shows the panel in its colour at the top centre of the screen's
    // area, as the prompter's over the stage.
    void showPanel(QRect area) {
        QQmlComponent face(engine.get());
        face.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"#e600c8\" }", QUrl());
        panelFace.reset(face.create());
        ASSERT_TRUE(panelFace) << face.errorString().toStdString();
        qobject_cast<QQuickItem*>(panelFace.get())->setParentItem(panel.panelItem());
        panel.setPanelFrame(QRectF(area.center().x() - 200, area.top(), 400, 120));
        panel.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return panel.isExposed(); }));
    }
    // The screen once the change of slides the stage shows has settled.
    QImage settled(Stage& stage) {
        EXPECT_TRUE(testsupport::runUntil([&] { return !stage.model().old(); }));
        awaitFrames(stage.window());
        return desktop.picture();
    }

    walk::Desktop desktop;
    QTemporaryDir folder;
    Deck deck;
    Flow flow;
    QRect screen;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    platform::NotchPanelWindow panel{QSize(400, 120)};
    std::unique_ptr<QObject> panelFace;
};

TEST_F(StageDesktopTest, ThePanelStaysOverTheStageThroughAPushAndAZoom) {
    showPanel(screen);

    Stage stage(engine.get());
    stage.keepAbove(&panel);
    int nexts = 0;
    int ends = 0;
    int slide = 0;
    stage.onNext = [&] {
        ++nexts;
        if (slide + 1 < flow.beats.size()) {
            ++slide;
            stage.model().go(slide, {}, flow.beats[slide], flow.beats[slide].enter);
        }
    };
    stage.onEnd = [&] { ++ends; };
    stage.open(deck, flow);
    ASSERT_TRUE(stage.isOpen());
    platform::StageWindow* window = stage.window();
    EXPECT_EQ(window->geometry(), screen);
    ASSERT_TRUE(testsupport::runUntil([&] { return window->isActive() && window->opacity() == 1.0; }));
    // Full screen, above, on every workspace, as the window manager keeps
    // them once it manages the window.
    xcb_connection_t* connection = platform::xcb::connection();
    for (const char* state : {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE"}) {
        EXPECT_TRUE(testsupport::runUntil([&] {
            return desktopProperty(stage.number(), "_NET_WM_STATE", XCB_ATOM_ATOM)
                .contains(platform::xcb::atom(connection, state));
        })) << state;
    }
    EXPECT_EQ(desktopProperty(stage.number(), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), QList<quint32>{0xFFFFFFFFu});
    awaitFrames(window);

    const QImage before = desktop.picture();
    keep(before, QStringLiteral("1-before"));
    EXPECT_TRUE(greyAt(before, boxCentre(0)));
    EXPECT_TRUE(whiteAt(before, boxCentre(1)));
    EXPECT_EQ(before.pixelColor(screen.center().x(), 60).rgb(), panelColour.rgb());

    // A push to slide 2.
    desktop.key(QStringLiteral("Right"));
    ASSERT_TRUE(testsupport::runUntil([&] { return nexts == 1; }));
    awaitShownInto(window, 0.3);
    const QImage during = desktop.picture();
    keep(during, QStringLiteral("2-push-during"));
    const QImage pushed = settled(stage);
    keep(pushed, QStringLiteral("3-push-after"));
    EXPECT_TRUE(greyAt(pushed, boxCentre(1)));
    EXPECT_TRUE(whiteAt(pushed, boxCentre(0)));
    EXPECT_EQ(pushed.pixelColor(screen.center().x(), 60).rgb(), panelColour.rgb());

    // A zoom to slide 3.
    desktop.key(QStringLiteral("Right"));
    ASSERT_TRUE(testsupport::runUntil([&] { return nexts == 2; }));
    awaitShownInto(window, 0.3);
    keep(desktop.picture(), QStringLiteral("4-zoom-during"));
    const QImage zoomed = settled(stage);
    keep(zoomed, QStringLiteral("5-zoom-after"));
    EXPECT_TRUE(greyAt(zoomed, boxCentre(2)));
    EXPECT_TRUE(whiteAt(zoomed, boxCentre(1)));
    EXPECT_EQ(zoomed.pixelColor(screen.center().x(), 60).rgb(), panelColour.rgb());

    desktop.key(QStringLiteral("Escape"));
    ASSERT_TRUE(testsupport::runUntil([&] { return ends == 1; }));
    EXPECT_EQ(nexts, 2);
    stage.close();
    ASSERT_TRUE(testsupport::runUntil([&] { return !stage.model().deck(); }));
}

TEST_F(StageDesktopTest, KeysGoToAnotherWindowInFront) {
    Stage stage(engine.get());
    int nexts = 0;
    stage.onNext = [&] { ++nexts; };
    stage.open(deck, flow);
    ASSERT_TRUE(testsupport::runUntil([&] { return stage.window()->isActive(); }));
    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("Notes")));
    ASSERT_TRUE(testsupport::runUntil([&] { return !stage.window()->isActive(); }));
    desktop.key(QStringLiteral("space"));
    desktop.key(QStringLiteral("Right"));
    // The stage's own key, pressed once it is in front again, still counts
    // once: the two before went to the other window.
    stage.window()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return stage.window()->isActive(); }));
    desktop.key(QStringLiteral("Down"));
    ASSERT_TRUE(testsupport::runUntil([&] { return nexts >= 1; }));
    testsupport::drainEvents();
    EXPECT_EQ(nexts, 1);
    stage.close();
}

// Counts the presses a window gets that the X server made by repeating a
// held key.
class RepeatCount : public QObject {
public:
    int repeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            ++repeats;
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(StageDesktopTest, HoldingRightStepsOnceHoweverLongItIsHeld) {
    Stage stage(engine.get());
    int nexts = 0;
    stage.onNext = [&] { ++nexts; };
    stage.open(deck, flow);
    ASSERT_TRUE(testsupport::runUntil([&] { return stage.window()->isActive(); }));
    RepeatCount count;
    stage.window()->installEventFilter(&count);
    desktop.keyDown(QStringLiteral("Right"));
    const bool repeated = testsupport::runUntil([&] { return count.repeats >= 3; });
    desktop.keyUp(QStringLiteral("Right"));
    ASSERT_TRUE(repeated) << "the X server repeats a held key";
    ASSERT_TRUE(testsupport::runUntil([&] { return nexts >= 1; }));
    testsupport::drainEvents();
    EXPECT_EQ(nexts, 1) << count.repeats << " repeats";
    stage.window()->removeEventFilter(&count);
    stage.close();
}

TEST_F(StageDesktopTest, AFilmedRunCanKeepTheStageBehindOrUnseen) {
    Stage stage(engine.get());
    stage.setPlacement({true, true});
    stage.open(deck, flow);
    ASSERT_TRUE(stage.isOpen());
    platform::StageWindow* window = stage.window();
    ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed(); }));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    xcb_connection_t* connection = platform::xcb::connection();
    EXPECT_TRUE(testsupport::runUntil([&] {
        return desktopProperty(stage.number(), "_NET_WM_STATE", XCB_ATOM_ATOM)
            .contains(platform::xcb::atom(connection, "_NET_WM_STATE_BELOW"));
    }));
    // The fade leaves it transparent, and it never takes the keyboard.
    EXPECT_TRUE(testsupport::runUntil([&] { return stage.model().slides().contains(2); }));
    EXPECT_EQ(window->opacity(), 0.0);
    EXPECT_FALSE(window->isActive());
    stage.close();
}

// The computer's own panel and an external display on one X server (the
// entry's two monitors, see OwnDisplay): the stage goes on the external one,
// at its place and size, and the panel with the speaker's notes stays on
// the computer's own screen, drawn beside the slides.
class StageTwoMonitorsTest : public StageDesktopTest {
protected:
    static QScreen* named(const QString& name) {
        for (QScreen* each : QGuiApplication::screens()) {
            if (each->name() == name) {
                return each;
            }
        }
        return nullptr;
    }
};

TEST_F(StageTwoMonitorsTest, TheStageOpensOnTheExternalDisplayAndTheNotesStayOnTheOther) {
    QScreen* own = named(QStringLiteral("eDP-1"));
    QScreen* external = named(QStringLiteral("HDMI-1"));
    ASSERT_TRUE(own && external) << "the entry's X server shows two monitors";
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const QRect outside = external->geometry();
    EXPECT_EQ(outside, QRect(1920, 0, 1280, 720));

    const QRect ownPlace = own->geometry();
    showPanel(ownPlace);

    Stage stage(engine.get());
    stage.keepAbove(&panel);
    int nexts = 0;
    int ends = 0;
    stage.onNext = [&] {
        ++nexts;
        stage.model().go(1, {}, flow.beats[1], flow.beats[1].enter);
    };
    stage.onEnd = [&] { ++ends; };
    stage.open(deck, flow);
    ASSERT_TRUE(stage.isOpen());
    platform::StageWindow* window = stage.window();
    EXPECT_EQ(window->screen(), external);
    // Where the window manager keeps it once it is full screen: over the
    // external display alone.
    EXPECT_TRUE(testsupport::runUntil([&] {
        return window->isActive() && window->opacity() == 1.0 && window->geometry() == outside;
    })) << "the stage lies at "
        << window->geometry().x() << ", " << window->geometry().y() << " " << window->geometry().width() << " × "
        << window->geometry().height();
    xcb_connection_t* connection = platform::xcb::connection();
    EXPECT_TRUE(testsupport::runUntil([&] {
        return desktopProperty(stage.number(), "_NET_WM_STATE", XCB_ATOM_ATOM)
            .contains(platform::xcb::atom(connection, "_NET_WM_STATE_FULLSCREEN"));
    }));
    awaitFrames(window);

    // The slide's box on the external display, in the picture of the whole
    // X screen.
    const auto boxOnDisplay = [&](int slide) {
        const QRectF box = desktopBoxes[slide];
        return outside.topLeft() +
               QPoint(int(box.center().x() / 800 * outside.width()), int(box.center().y() / 450 * outside.height()));
    };
    const QImage before = desktop.picture();
    keep(before, QStringLiteral("two-monitors-1-opened"));
    EXPECT_TRUE(greyAt(before, boxOnDisplay(0)));
    EXPECT_TRUE(whiteAt(before, boxOnDisplay(1)));
    // The notes' panel is drawn on the computer's own screen, and no slide
    // is: where the slide's box would lie there, nothing grey is.
    EXPECT_EQ(before.pixelColor(ownPlace.center().x(), 60).rgb(), panelColour.rgb());
    EXPECT_FALSE(greyAt(before, QPoint(int(desktopBoxes[0].center().x() / 800 * ownPlace.width()),
                                       int(desktopBoxes[0].center().y() / 450 * ownPlace.height()))));

    desktop.key(QStringLiteral("Right"));
    ASSERT_TRUE(testsupport::runUntil([&] { return nexts == 1; }));
    const QImage pushed = settled(stage);
    keep(pushed, QStringLiteral("two-monitors-2-pushed"));
    EXPECT_TRUE(greyAt(pushed, boxOnDisplay(1)));
    EXPECT_TRUE(whiteAt(pushed, boxOnDisplay(0)));
    EXPECT_EQ(pushed.pixelColor(ownPlace.center().x(), 60).rgb(), panelColour.rgb());

    desktop.key(QStringLiteral("Escape"));
    ASSERT_TRUE(testsupport::runUntil([&] { return ends == 1; }));
    stage.close();
    ASSERT_TRUE(testsupport::runUntil([&] { return !stage.model().deck(); }));
}

}  // namespace
