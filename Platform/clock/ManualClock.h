#pragma once

#include "Platform/clock/Clock.h"

#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A clock that moves only when told. advance() runs every piece of work that
// falls due, in time order (ties in the order they were scheduled), with
// now() and uptime() set to each work's due time while it runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));

    QDateTime now() const override;
    std::chrono::nanoseconds uptime() const override;
    ScheduledWork after(Milliseconds delay, QObject* context, std::function<void()> work) override;
    ScheduledWork every(Milliseconds interval, QObject* context, std::function<void()> work) override;

    void advance(Milliseconds by);
    // Moves the wall clock alone (as a user changing the time would).
    void setNow(const QDateTime& wallTime);
    // Work still waiting to run.
    int pendingCount() const;
    // How far the clock must move for the earliest waiting work to run;
    // empty when nothing waits.
    std::optional<Milliseconds> nextDueIn() const;

private:
    struct Entry {
        std::chrono::nanoseconds due;
        std::uint64_t order;
        Milliseconds interval;  // zero for one-shot work
        bool hasContext;
        QPointer<QObject> context;
        std::function<void()> work;
        std::shared_ptr<ScheduledWork::State> state;

        // Neither cancelled nor done, and its context (if it had one) lives.
        bool waiting() const { return state->pending && !(hasContext && context.isNull()); }
    };

    ScheduledWork schedule(Milliseconds delay, Milliseconds interval, QObject* context, std::function<void()> work);
    void dropFinished();

    QDateTime wallStart_;
    std::chrono::nanoseconds elapsed_{0};
    std::uint64_t nextOrder_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace platform
