#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Watches the GUI thread for stops: a precise timer ticks at a fixed
// interval and each tick measures, on the steady clock, how long it has been
// since the one before. A gap much longer than the interval is a time the
// thread did nothing else but the work that held it. GUI thread only.
class StallWatch : public QObject {
    Q_OBJECT
public:
    using Moment = std::chrono::steady_clock::time_point;
    using Span = std::chrono::steady_clock::duration;

    // One gap between two ticks: when the earlier tick came, and how long
    // the thread took to come back.
    struct Gap {
        Moment from;
        Span length{};
    };

    // `gap` is told of every gap, tick by tick.
    StallWatch(std::chrono::milliseconds interval, std::function<void(const Gap&)> gap, QObject* parent = nullptr);

    // Starts ticking, counting from now; a watch started again counts
    // afresh.
    void start();
    void stop();
    bool watching() const { return timer_.isActive(); }
    // The longest gap since the start; zero before the first tick.
    Span longest() const { return longest_; }

private:
    void tick();

    QTimer timer_;
    std::function<void(const Gap&)> gap_;
    Moment previous_;
    Span longest_{};
};
