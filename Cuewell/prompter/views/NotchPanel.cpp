/*
 * Joins the prompter to its desktop window: calls on the panel are passed on to the window, while
 * button, scroll and screen events come back through handlers that the panel's user sets. `make`
 * builds a panel over the standard defaults and `host` puts the view and its model into it.
 * Questions about screens, the pointer and open menus are answered from the desktop at the time of
 * the call, not from a stored copy.
 */
#include "Cuewell/prompter/views/NotchPanel.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/prompter/views/SeeThrough.h"
#include "Platform/app/ScreenInfo.h"
#include "Platform/app/X11Desktop.h"
#include "Platform/defaults/Defaults.h"

#include <QCursor>
#include <QSGRendererInterface>

NotchPanel::NotchPanel(platform::Defaults& defaults) : defaults_(defaults) {
    // The handlers are looked up at each event, so they may be set or replaced after construction.
    // While one is unset, the window is answered false.
    window_.onButton = [this](platform::NotchPanelWindow::Button button, QPointF at, bool onText) {
        if (!onButton) {
            return false;
        }
        switch (button) {
        case platform::NotchPanelWindow::Button::down:
            return onButton(Button::down, at, onText);
        case platform::NotchPanelWindow::Button::dragged:
            return onButton(Button::dragged, at, onText);
        case platform::NotchPanelWindow::Button::up:
            return onButton(Button::up, at, onText);
        }
        return false;
    };
    window_.onScroll = [this](double delta) { return onScroll && onScroll(delta); };
    // With the window as context, the connection ends when the window is destroyed, so the
    // captured panel is not called after that.
    QObject::connect(&screenChanges_, &platform::ScreenChanges::changed, &window_, [this] {
        if (onScreensChanged) {
            onScreensChanged();
        }
    });
}

// Defined here, where `PrompterViewModel` is a complete type; the header only declares it, and its
// `unique_ptr` could not delete it there.
NotchPanel::~NotchPanel() = default;

std::unique_ptr<PrompterPanel> NotchPanel::make(Prompter& prompter) {
    auto panel = std::make_unique<NotchPanel>(platform::Defaults::standard());
    panel->host(prompter);
    return panel;
}

void NotchPanel::host(Prompter& prompter) {
    // The view closes into its outline before the window goes, under a
    // pointer that may rest on one of its controls.
    QObject::connect(&prompter, &Prompter::shownChanged, &window_, [this, &prompter] {
        if (!prompter.shown()) {
            window_.closeTooltips();
        }
    });
    // Held locally at first, because on a second call the old view still stands on the model in
    // `model_`. The new view is made over this one, and only then is the old model replaced.
    auto model = std::make_unique<PrompterViewModel>(prompter);
    view_.host(QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/prompter/views/PrompterView.qml")),
               {{QStringLiteral("model"), QVariant::fromValue(model.get())}});
    // The view made over the model before goes first.
    model_ = std::move(model);
}

QRectF NotchPanel::frame() const {
    return window_.panelFrame();
}

void NotchPanel::setFrame(const QRectF& frame, std::chrono::milliseconds animation) {
    window_.setPanelFrame(frame, animation);
}

void NotchPanel::setRestingFrame(const QRectF& frame) {
    window_.setRestingFrame(frame);
}

bool NotchPanel::isVisible() const {
    return window_.isVisible();
}

void NotchPanel::orderFront() {
    window_.present();
}

void NotchPanel::orderOut() {
    window_.hide();
}

void NotchPanel::setOpacity(double opacity, std::chrono::milliseconds fade) {
    window_.setPanelOpacity(opacity, fade);
}

bool NotchPanel::showsBeneath() const {
    const QSGRendererInterface* renderer = window_.rendererInterface();
    // The answer depends on the graphics API in use; while the window has no renderer interface it
    // is false.
    return renderer && SeeThrough::drawnWith(renderer->graphicsApi());
}

bool NotchPanel::ignoresMouseEvents() const {
    return window_.clickThrough();
}

void NotchPanel::setIgnoresMouseEvents(bool ignores) {
    window_.setClickThrough(ignores);
}

void NotchPanel::putBehindWindows() {
    // The window manager keeps a window that asks to stay below beneath
    // every other one, above the desktop.
    window_.setFlag(Qt::WindowStaysOnTopHint, false);
    // The two hints ask for opposite places, so the one for staying on top is taken off before
    // this one is set.
    window_.setFlag(Qt::WindowStaysOnBottomHint, true);
    window_.setClickThrough(true);
}

bool NotchPanel::typing() const {
    return window_.typing();
}

QList<PanelScreen> NotchPanel::screens() const {
    return screensOf(defaults_);
}

// Static, so the screens can be read without a panel; `screens` passes its own defaults. The list
// keeps the order in which `ScreenInfo` gives the screens.
QList<PanelScreen> NotchPanel::screensOf(const platform::Defaults& defaults) {
    QList<PanelScreen> screens;
    const QList<platform::ScreenInfo::Screen> desktop = platform::ScreenInfo::screens(defaults);
    for (const platform::ScreenInfo::Screen& info : desktop) {
        PanelScreen screen;
        screen.name = info.name;
        screen.frame = QRectF(info.geometry);
        screen.statusBarThickness = info.topInset;
        screen.simulatedNotchWidth = info.simulatedNotchWidth;
        screen.main = info.primary;
        screens.append(screen);
    }
    return screens;
}

PrompterPanel::Pointer NotchPanel::pointer() const {
    // The position comes from Qt and the button state from X11, in two separate reads, so they are
    // not one snapshot.
    return {QPointF(QCursor::pos()), platform::X11Desktop::mouseButtonDown()};
}

bool NotchPanel::menuIsOpen(const QRectF& over) const {
    // The rectangle is rounded outwards to whole units, so one from 10.4 to 15.6 becomes 10 to 16
    // and no part of the asked area is lost. The window's pixel ratio goes along because Qt's
    // coordinates are independent of device pixels.
    return platform::X11Desktop::popupMenuOver(over.toAlignedRect(), window_.devicePixelRatio());
}
