#pragma once

#include <QMutex>

#include <chrono>
#include <optional>
#include <vector>

class QQuickWindow;

// The frames of a window as its render loop makes them: when each frame
// began taking the scene from the GUI thread (its synchronisation) and
// when it was swapped onto the screen. Both come from the render thread.
class FrameTimes {
public:
    explicit FrameTimes(QQuickWindow& window);

    // When the first frame that synchronised at or after `changed` was
    // swapped: the first frame that can show a change made then.
    std::optional<std::chrono::nanoseconds> firstShowing(std::chrono::nanoseconds changed) const;

private:
    struct Frame {
        std::chrono::nanoseconds synced;
        std::chrono::nanoseconds swapped;
    };

    mutable QMutex mutex_;
    std::optional<std::chrono::nanoseconds> syncing_;
    std::vector<Frame> frames_;
};
