#pragma once

#include <QMutex>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <pthread.h>

class QQuickItem;
class QQuickWindow;

// The frames of the prompter's panel window, and what a change of the
// session costs the GUI thread until the first frame that shows it: the
// thread's processor time from the change to the end of that frame's
// synchronisation (when the frame has taken the scene), and the time until
// the frame is on the screen.
class PanelFrames {
public:
    explicit PanelFrames(QQuickWindow& window);

    struct Cost {
        std::chrono::nanoseconds work;
        std::chrono::nanoseconds shown;
    };

    // Makes the change, then turns the event loop until a frame that
    // synchronised with `shows` true has been swapped. No answer when no
    // such frame came within two seconds.
    std::optional<Cost> measure(const std::function<void()>& change, std::function<bool()> shows);
    // Turns the event loop for that long, so what a change started (fades,
    // the outline's spring) has ended before the next.
    void settle(std::chrono::milliseconds time);

private:
    struct Frame {
        bool shows = false;
        std::chrono::nanoseconds synced{};
        std::chrono::nanoseconds work{};
        std::optional<std::chrono::nanoseconds> swapped;
    };

    std::chrono::nanoseconds guiWork() const;

    QQuickWindow& window_;
    pthread_t gui_;
    mutable QMutex mutex_;
    std::function<bool()> shows_;
    std::vector<Frame> frames_;
};

// The item of that name under an item, through the item tree.
QQuickItem* itemNamed(QQuickItem* under, const char* name);
