#pragma once

#include "Cuewell/prompter/PanelScreen.h"
#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <chrono>
#include <functional>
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
    using Side = promptersets::Side;
    using GiveWay = promptersets::GiveWay;

    // What the pointer's rules read of the session and its panel.
    struct Facts {
        std::function<bool()> active;
        std::function<bool()> shown;
        std::function<PrompterMode()> mode;
        // The panel, none until it is first shown, and its screen.
        std::function<PrompterPanel*()> panel;
        std::function<std::optional<PanelScreen>()> screen;
        // A pointer position used instead of the real one (test modes).
        std::function<std::optional<QPointF>()> pointerForTest;
        std::function<bool()> pinned;
        std::function<bool()> docked;
        std::function<std::optional<Side>()> open;
        std::function<std::optional<QPointF>()> water;
        // Panel sizes in points.
        std::function<double()> top;
        std::function<double()> body;
        std::function<double()> cut;
        std::function<double()> notchWidth;
        // The large read-along view is on; an explanation sits under the
        // strip.
        std::function<bool()> focus;
        std::function<bool()> explanationUnder;
        std::function<const QList<PrompterLine>&()> lines;
        std::function<std::optional<QUuid>()> stage;
        std::function<int()> back;
    };
    // What the pointer's rules change in the session.
    struct Calls {
        // The session's heartbeat, first on every tick.
        std::function<void()> heartbeat;
        std::function<void(const std::optional<QPointF>&)> setWater;
        std::function<void(const std::optional<Side>&)> setOpen;
        std::function<void(bool)> setDocked;
        std::function<void(bool)> setPinned;
        std::function<void(int)> setBack;
        std::function<void(bool animated)> positionPanel;
    };

    // Reads the give-way choice from `defaults`; its timers run only while
    // `context` lives.
    PanelPointer(QObject* context, platform::Defaults& defaults, Facts facts, Calls calls);

    GiveWay giveWay() const;

    void watch();
    void stopWatching();
    void tick();
    bool overWords(const QPointF& point, const QRectF& frame) const;
    void flow();
    void yield(std::optional<Side> side);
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
    // The parts of a tick: the docked panel stays or goes back up; the
    // pointer in the band at the top docks the panel or opens a side; an
    // open side lets clicks through and closes once the pointer left.
    void whileDocked(PrompterPanel& panel, const QPointF& p, const QRectF& f, const QRectF& s, GiveWay way);
    void inTheBand(const QPointF& p, const QRectF& f, GiveWay way);
    void whileOpen(PrompterPanel& panel, const QPointF& p, const QRectF& f);
    QPointF pointerAt() const;
    // Starts or continues the wait after the pointer left the zone that
    // keeps the panel as it is; true once it has been away long enough.
    bool awayLongEnough();
    // The index of the line on stage (else the newest line), 0 without one.
    int stageIndex() const;

    QObject* context_;
    platform::Defaults& defaults_;
    Facts facts_;
    Calls calls_;
    platform::ScheduledWork pointerTimer_;
    platform::ScheduledWork waterTimer_;
    bool moving_ = false;
    std::optional<std::chrono::nanoseconds> leftTopAt_;
    std::chrono::nanoseconds quietUntil_ = std::chrono::nanoseconds::min();
    std::optional<QPointF> dragFrom_;
    bool dragDone_ = false;
    double scrolled_ = 0;
};
