#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct TimerStep;

// The timer widget's countdown: idle (neither field), running (`endsAt`,
// the moment it reaches zero) or paused (`pausedLeft`, the seconds that
// were left). Every change is a pure step; a countdown that reaches zero
// stays running with nothing left until the user acts.
struct TimerCountdown {
    std::optional<QDateTime> endsAt;
    std::optional<double> pausedLeft;

    static constexpr int defaultMinutes = 25;
    static constexpr int fewestMinutes = 1;
    static constexpr int mostMinutes = 180;

    bool running() const { return endsAt.has_value(); }
    bool idle() const { return !endsAt && !pausedLeft; }
    // Seconds left at `now` of a countdown `minutes` long.
    double left(int minutes, const QDateTime& now) const;
    // The share of the length still left, 0 for no length.
    double share(int minutes, const QDateTime& now) const;

    // Start from idle or paused; pause while running.
    TimerCountdown startedOrPaused(int minutes, const QDateTime& now) const;
    static TimerCountdown reset() { return {}; }
    // A minute step from idle or paused: the new length (down to no less
    // than 1, up to no more than 180) and an idle countdown; nothing while
    // running.
    TimerStep stepped(int minutes, int by) const;

    // Whole seconds as "m:ss", the minutes unbounded: 25:00, 180:00, 0:00.
    static QString label(double seconds);

    bool operator==(const TimerCountdown&) const = default;
};

// A minute step's outcome: the length and the countdown.
struct TimerStep {
    int minutes;
    TimerCountdown countdown;
};
