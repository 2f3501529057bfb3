#pragma once

#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneUI/foundation/Palette.h"
#include "Platform/app/DesktopAppearance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickWindow;

// The environment values every view of one window reads: the palette, the
// static-render flag, the accessibility wishes, the shared motion clock and
// the provider that stands for the user's own AI (Claude unless the host
// names another).
// One per window (views reach it through the attached `Environment`); views
// outside any window read a process-wide default that is never themed.
// The colour scheme and the reduce-motion/-transparency wishes follow the
// desktop until the host sets them for the window.
class WindowEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each window has one environment; the host creates it.")
    Q_PROPERTY(Palette palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(bool isStaticRender READ isStaticRender WRITE setStaticRender NOTIFY isStaticRenderChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY reduceTransparencyChanged)
    Q_PROPERTY(bool hasMotionClock READ hasMotionClock NOTIFY motionClockChanged)
    Q_PROPERTY(double motionClock READ motionClockSeconds NOTIFY motionClockChanged)
    Q_PROPERTY(QString masterProvider READ masterProviderName NOTIFY masterProviderChanged)

public:
    using ColorScheme = platform::DesktopAppearance::ColorScheme;

    // The window's environment, created on first use as a child of the window.
    static WindowEnvironment* of(QQuickWindow* window);
    // The environment of views that are in no window.
    static WindowEnvironment* outsideWindows();

    explicit WindowEnvironment(QObject* parent = nullptr);

    Palette palette() const { return palette_; }
    bool themed() const { return themed_; }
    void setThemed(bool themed);
    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);

    bool isStaticRender() const { return staticRender_; }
    void setStaticRender(bool isStatic);
    bool reduceMotion() const;
    void setReduceMotion(bool reduce);
    bool reduceTransparency() const;
    void setReduceTransparency(bool reduce);

    bool hasMotionClock() const { return motionClock_.has_value(); }
    std::optional<double> motionClock() const { return motionClock_; }
    double motionClockSeconds() const { return motionClock_.value_or(0); }
    void setMotionClock(std::optional<double> seconds);

    ProviderKind masterProvider() const { return masterProvider_; }
    QString masterProviderName() const { return masterProvider_.rawValue(); }
    void setMasterProvider(ProviderKind provider);

signals:
    void paletteChanged();
    void isStaticRenderChanged();
    void reduceMotionChanged();
    void reduceTransparencyChanged();
    void motionClockChanged();
    void masterProviderChanged();

private:
    void refresh();

    bool themed_ = false;
    std::optional<ColorScheme> colorScheme_;
    std::optional<bool> reduceMotion_;
    std::optional<bool> reduceTransparency_;
    bool staticRender_ = false;
    std::optional<double> motionClock_;
    ProviderKind masterProvider_ = ProviderKind::claude;
    Palette palette_ = Palette::dark();
    bool shownReduceMotion_ = false;
    bool shownReduceTransparency_ = false;
};
