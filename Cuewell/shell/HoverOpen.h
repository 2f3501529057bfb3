#pragma once

#include "Cuewell/prompter/PanelScreen.h"
#include "Platform/clock/Clock.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

class HoverDesktop;
class Prompter;
namespace platform {
class Defaults;
}

// Opens the prompter when the pointer rests on the notch, and folds a
// prompter it opened that way again when the pointer leaves it, unless the
// user clicked into the program meanwhile or a call runs. A prompter opened
// any other way never folds on leave. The switch is the setting
// "cuewell.hoverOpen" (on when never written), read afresh on every move.
// GUI thread only; timers run on the shared clock.
class HoverOpen : public QObject {
    Q_OBJECT
public:
    // The pointer rests this long on the hot spot before the prompter opens.
    static constexpr platform::Milliseconds dwellTime{150};
    // A hover-opened prompter folds this long after the pointer left it.
    static constexpr platform::Milliseconds awayTime{500};
    // Around the panel this far still counts as on it.
    static constexpr double margin = 24;
    // The hot spot is the notch and this much more, half on each side...
    static constexpr double besideNotch = 24;
    // ...or this wide on a screen with no notch at all.
    static constexpr double plainWidth = 224;
    // It reaches this far above the screen's top edge.
    static constexpr double above = 4;

    HoverOpen(Prompter& prompter, std::function<void()> open, platform::Defaults& defaults, HoverDesktop& desktop,
              QObject* parent = nullptr);
    ~HoverOpen() override;

    // Starts watching the desktop; a second call does nothing.
    void start();
    bool started() const { return started_; }

    // Whether hover-open is on: "cuewell.hoverOpen" when stored as a
    // Boolean, else true.
    bool enabled() const;

    // The shown prompter counts as opened by hover and not yet clicked into,
    // so it folds when the pointer leaves it.
    void markOpenedByHover();
    bool openedByHover() const { return openedByHover_; }
    bool touched() const { return touched_; }
    // A timer is pending: the open after the rest, the fold after leaving.
    bool dwelling() const { return dwell_.isPending(); }
    bool leaving() const { return away_.isPending(); }

    // The hot spot of a desktop (global, y down): the top centre of the
    // first screen with a camera notch, else of the main screen; none
    // without either. Its width is the notch's (measured, or the simulated
    // one the screen offers) plus 24, or 224 with none; its height is the
    // notch's (else the top bar's) plus 4.
    static std::optional<QRectF> hotSpot(const QList<PanelScreen>& screens);

    // What the desktop reports.
    void moved();
    void pressed();
    void screensChanged();

private:
    std::optional<QRectF> currentHotSpot();
    bool mayFold() const;
    bool onPanel(const QPointF& at) const;
    void openCheck();
    void closeCheck();

    Prompter& prompter_;
    std::function<void()> open_;
    platform::Defaults& defaults_;
    HoverDesktop& desktop_;
    bool started_ = false;
    bool openedByHover_ = false;
    bool touched_ = false;
    platform::ScheduledWork dwell_;
    platform::ScheduledWork away_;
    // The screens as last read; read again after the desktop reports a
    // change, so a pointer move walks no screen list.
    std::optional<QList<PanelScreen>> screens_;
};
