#pragma once

#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QPointF>
#include <QRectF>

#include <chrono>
#include <optional>

namespace platform {
class Defaults;
}

// How the prompter's panel gets out of the pointer's way while a call runs:
// a see-through spot over the words, a side cut away for the pointer coming
// along the top bar, a move to the bottom edge and back, pinning by
// dragging, and scrolling the strip back through earlier lines. Driven by
// the pointer tick (every 0.08 s on the shared clock) and by the panel's own
// button and scroll events. Used on the GUI thread only.
class PanelPointer {
public:
    PanelPointer(Prompter& prompter, platform::Defaults& defaults);

    Prompter::GiveWay giveWay() const;

    void watch();
    void stopWatching();
    void tick();
    bool overWords(const QPointF& point, const QRectF& frame) const;
    void flow();
    void yield(std::optional<Prompter::Side> side);
    void dock(bool bottom);
    void pin(bool bottom);
    bool drag(PrompterPanel::Button button, const QPointF& at, bool onText);
    bool scroll(double delta);

    static constexpr platform::Milliseconds tickInterval{80};
    static constexpr platform::Milliseconds waterInterval{16};
    static constexpr platform::Milliseconds releaseAfter{600};
    static constexpr platform::Milliseconds dockingTime{320};
    static constexpr platform::Milliseconds quietAfterRelease{1200};
    // Points of drag that pin or release the panel, and below which a
    // press still reaches the view as a click.
    static constexpr double pinDistance = 24;
    static constexpr double wobble = 6;
    // Points of scrolling per line stepped back.
    static constexpr double scrollStep = 40;

private:
    QPointF pointerAt() const;
    // Starts or continues the wait after the pointer left the zone that
    // keeps the panel as it is; true once it has been away long enough.
    bool awayLongEnough();
    // The index of the line on stage (else the newest line), 0 without one.
    int stageIndex() const;

    Prompter& prompter_;
    platform::Defaults& defaults_;
    platform::ScheduledWork pointerTimer_;
    platform::ScheduledWork waterTimer_;
    bool moving_ = false;
    std::optional<std::chrono::nanoseconds> leftTopAt_;
    std::chrono::nanoseconds quietUntil_ = std::chrono::nanoseconds::min();
    std::optional<QPointF> dragFrom_;
    bool dragDone_ = false;
    double scrolled_ = 0;
};
