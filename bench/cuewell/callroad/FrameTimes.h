#pragma once

#include <QMutex>

#include <chrono>
#include <optional>
#include <vector>

class QQuickWindow;

// The frames of a window as its render loop makes them: when each frame
// began taking the scene from the GUI thread (its synchronisation, while
// the GUI thread waits), when it had taken it, and when it was swapped onto
// the screen. All come from the render thread.
class FrameTimes {
public:
    explicit FrameTimes(QQuickWindow& window);

    struct Frame {
        std::chrono::nanoseconds synced;
        std::chrono::nanoseconds syncEnded;
        std::chrono::nanoseconds swapped;
    };

    // The first frame that synchronised at or after `changed`: the first
    // that can show a change made then.
    std::optional<Frame> firstShowing(std::chrono::nanoseconds changed) const;
    // Whether a frame was being drawn at `at` (synchronised before, swapped
    // after): a change made then waits for that frame to end.
    bool drawingAt(std::chrono::nanoseconds at) const;
    // Frames swapped from `from` on, and the time each took from its
    // synchronisation to its swap.
    std::vector<std::chrono::nanoseconds> madeSince(std::chrono::nanoseconds from) const;

private:
    mutable QMutex mutex_;
    std::optional<std::chrono::nanoseconds> syncing_;
    std::optional<std::chrono::nanoseconds> synchronised_;
    std::vector<Frame> frames_;
};
