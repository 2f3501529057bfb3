#pragma once

#include "Platform/clock/Clock.h"

#include <QRectF>

#include <optional>

class PrompterPanel;
class QObject;

// Applies the notch panel's frames in the order its content animates: a
// larger frame at once, a smaller one only 0.6 s later (the panel first
// takes the union of both), and a docking move as one 0.26 s animation. A
// newer frame supersedes one still waiting.
class PanelMover {
public:
    // Delayed frames run on the shared clock and die with `context`.
    explicit PanelMover(QObject* context);

    // Moves the panel to `frame`. `docked` is the docked state now; the
    // move animates only when asked and that state changed since the last
    // move. `shown` says the panel's content is open.
    void move(PrompterPanel& panel, const QRectF& frame, bool animated, bool docked, bool shown);
    // Moves the panel to `frame` at once, as when its screen changed under
    // it: a smaller frame still waiting is dropped rather than joined to a
    // frame on a screen that moved or went.
    void jump(PrompterPanel& panel, const QRectF& frame, bool docked);
    // Grows the panel at once to hold `room` as well as its current frame,
    // dropping any smaller frame still waiting.
    void makeRoom(PrompterPanel& panel, const QRectF& room);

    // The smaller frame waiting to be applied.
    const std::optional<QRectF>& pendingFrame() const { return pendingFrame_; }

    static constexpr platform::Milliseconds shrinkDelay{600};
    static constexpr platform::Milliseconds dockingMove{260};

private:
    QObject* context_;
    std::optional<QRectF> pendingFrame_;
    bool lastDocked_ = false;
};
