/*
 * Resolves what a window's views see from two sources: the host's own setting if there is one,
 * otherwise the desktop's. Host setters for the theme, scheme and wishes, and the desktop's change
 * signal, all end in refresh(), which compares the outcome with what was last announced and
 * signals only real differences. The static-render flag, motion clock and provider have no desktop
 * source, so their setters compare and signal by themselves.
 */
#include "HelvaneUI/foundation/WindowEnvironment.h"

#include "HelvaneUI/foundation/ThemeRoot.h"

#include <QQuickWindow>

WindowEnvironment* WindowEnvironment::of(QQuickWindow* window) {
    if (!window) {
        return outsideWindows();
    }
    // An empty name matches any child of this type, so a second call finds the environment that
    // the first one made.
    if (auto* existing = window->findChild<WindowEnvironment*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new WindowEnvironment(window);
}

WindowEnvironment* WindowEnvironment::outsideWindows() {
    // Created on first use and never deleted, so pointers to it stay valid until the process ends.
    static WindowEnvironment* environment = new WindowEnvironment;
    return environment;
}

WindowEnvironment::WindowEnvironment(QObject* parent) : QObject(parent) {
    connect(&platform::DesktopAppearance::shared(), &platform::DesktopAppearance::changed, this,
            &WindowEnvironment::refresh);
    refresh();
}

void WindowEnvironment::setThemed(bool themed) {
    themed_ = themed;
    refresh();
}

WindowEnvironment::ColorScheme WindowEnvironment::colorScheme() const {
    return colorScheme_.value_or(platform::DesktopAppearance::shared().colorScheme());
}

void WindowEnvironment::setColorScheme(ColorScheme scheme) {
    // Stored even while the window is not themed, but the palette stays dark until
    // setThemed(true).
    colorScheme_ = scheme;
    refresh();
}

void WindowEnvironment::setStaticRender(bool isStatic) {
    if (staticRender_ != isStatic) {
        staticRender_ = isStatic;
        emit isStaticRenderChanged();
    }
}

bool WindowEnvironment::reduceMotion() const {
    return reduceMotion_.value_or(platform::DesktopAppearance::shared().reduceMotion());
}

void WindowEnvironment::setReduceMotion(bool reduce) {
    reduceMotion_ = reduce;
    refresh();
}

bool WindowEnvironment::reduceTransparency() const {
    return reduceTransparency_.value_or(platform::DesktopAppearance::shared().reduceTransparency());
}

void WindowEnvironment::setReduceTransparency(bool reduce) {
    reduceTransparency_ = reduce;
    refresh();
}

void WindowEnvironment::setMotionClock(std::optional<double> seconds) {
    if (motionClock_ != seconds) {
        motionClock_ = seconds;
        emit motionClockChanged();
    }
}

void WindowEnvironment::setMasterProvider(ProviderKind provider) {
    if (masterProvider_ != provider) {
        masterProvider_ = provider;
        emit masterProviderChanged();
    }
}

void WindowEnvironment::refresh() {
    const Palette palette = themed_ ? ThemeRoot::palette(colorScheme()) : Palette::dark();
    if (!(palette == palette_)) {
        palette_ = palette;
        emit paletteChanged();
    }
    // The getter works its answer out afresh, so the last announced value is kept for comparison.
    // If the host has set true and the desktop goes from false to true, nothing is signalled.
    if (reduceMotion() != shownReduceMotion_) {
        shownReduceMotion_ = reduceMotion();
        emit reduceMotionChanged();
    }
    if (reduceTransparency() != shownReduceTransparency_) {
        shownReduceTransparency_ = reduceTransparency();
        emit reduceTransparencyChanged();
    }
}
