/*
 * Keeps two tables under the same ids: the transfers themselves and the recent samples their
 * estimates are made from. A progress report creates or refreshes a transfer, adds a sample, drops
 * the old ones and recomputes speed and time left. Ending a transfer clears its estimates and
 * samples, and later calls to end or queue it do nothing, so the first outcome stands until a new
 * report starts it afresh. Listing filters by the same age rule as pruning but removes nothing.
 */
#include "HelvaneKit/project/TransferBook.h"

#include <algorithm>
#include <cmath>

namespace {

// The shortest span of samples that gives an estimate, in seconds.
constexpr double shortestSpan = 0.5;

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000.0;
}

struct Estimate {
    std::optional<double> speed;
    std::optional<double> eta;
};

// Compares only the oldest and newest samples. With 0 MB at the start, 6 MB three seconds later
// and a total of 10 MB, the speed is 2 MB/s and the time left 2 s.
Estimate estimateOf(const QList<TransferBook::Sample>& samples, const Transfer& transfer) {
    if (samples.isEmpty()) {
        return {};
    }
    const TransferBook::Sample& oldest = samples.first();
    const TransferBook::Sample& newest = samples.last();
    const double span = secondsBetween(oldest.at, newest.at);
    // A single sample has a span of zero, so this also keeps the divisions below from dividing by
    // zero.
    if (span < shortestSpan) {
        return {};
    }
    Estimate estimate;
    if (const double rate = double(newest.bytes - oldest.bytes) / span; rate > 0) {
        estimate.speed = rate;
    }
    if (transfer.bytesTotal && estimate.speed) {
        // Used when the total is unknown or the bytes gave no speed. A fraction rising from 0.2 to
        // 0.5 in 3 s grows by 0.1 a second, which leaves 5 s for the remaining half.
        estimate.eta = std::max(0.0, double(*transfer.bytesTotal - newest.bytes) / *estimate.speed);
    } else if (oldest.fraction && newest.fraction && *newest.fraction > *oldest.fraction) {
        const double perSecond = (*newest.fraction - *oldest.fraction) / span;
        estimate.eta = std::max(0.0, (1 - *newest.fraction) / perSecond);
    }
    if (transfer.fraction && *transfer.fraction >= 1) {
        estimate.eta.reset();
    }
    return estimate;
}

// When a finished transfer ended; now for one that carries no end.
QDateTime endOf(const Transfer& transfer, const QDateTime& now) {
    return transfer.finished.value_or(now);
}

// A finished transfer without an end time has an age of zero, so it is kept for as long as the end
// stays unset.
bool keptAt(const Transfer& transfer, const QDateTime& now, double keepFinished) {
    return transfer.isActive() || secondsBetween(endOf(transfer, now), now) <= keepFinished;
}

}  // namespace

void TransferBook::update(const Report& report) {
    const auto stored = items.constFind(report.id);
    // An id whose transfer is done or failed counts as new: it gets a fresh record and start time,
    // and an empty sample list, so an earlier run cannot distort the speed.
    const bool continuing = stored != items.constEnd() && stored->isActive();
    Transfer transfer;
    if (continuing) {
        transfer = *stored;
    } else {
        transfer.id = report.id;
        transfer.direction = report.direction;
        transfer.via = report.via;
        transfer.started = report.at;
        transfer.lastChange = report.at;
        samples.insert(report.id, {});
    }
    transfer.name = report.name;
    if (report.via) {
        transfer.via = report.via;
    }
    transfer.fileURL = report.url;

    // Must run before the stored bytes and fraction are overwritten below. A report that repeats
    // both leaves the last change alone, which is what lets the status line detect a stall.
    const bool moved = report.bytesDone != transfer.bytesDone ||
                       (report.fraction && (!transfer.fraction || *transfer.fraction != *report.fraction));
    if (moved) {
        transfer.lastChange = report.at;
    }
    transfer.bytesDone = std::max<qint64>(report.bytesDone, 0);
    // A missing, zero or negative total leaves the earlier one in place, so the division below has
    // a positive divisor.
    if (report.bytesTotal && *report.bytesTotal > 0) {
        transfer.bytesTotal = report.bytesTotal;
    }
    if (report.fraction) {
        // NaN is handled apart because clamping would let it through: its comparisons are all
        // false.
        transfer.fraction = std::isnan(*report.fraction) ? 0.0 : std::clamp(*report.fraction, 0.0, 1.0);
    } else if (transfer.bytesTotal) {
        transfer.fraction = std::min(1.0, double(transfer.bytesDone) / double(*transfer.bytesTotal));
    } else {
        transfer.fraction.reset();
    }

    QList<Sample>& recent = samples[report.id];
    recent.append({report.at, transfer.bytesDone, transfer.fraction});
    // Age is measured from this report, so the sample just added has age zero and the list does
    // not end up empty with a window of zero or more.
    recent.removeIf([&](const Sample& sample) { return secondsBetween(sample.at, report.at) > window; });

    const Estimate estimate = estimateOf(recent, transfer);
    transfer.speed = estimate.speed;
    transfer.eta = estimate.eta;
    // The record was worked on as a copy, so nothing reaches the table until this insert.
    items.insert(report.id, transfer);
}

void TransferBook::finish(const QString& id, const std::optional<QUrl>& url, const std::optional<QString>& name,
                          std::optional<qint64> bytes, const QDateTime& at) {
    const auto found = items.find(id);
    if (found == items.end() || !found->isActive()) {
        return;
    }
    Transfer& transfer = *found;
    transfer.state = Transfer::State::done();
    transfer.finished = at;
    transfer.fraction = 1.0;
    transfer.speed.reset();
    transfer.eta.reset();
    if (url) {
        transfer.fileURL = *url;
    }
    if (name) {
        transfer.name = *name;
    }
    // A known total overrides the byte count passed by the caller, which is used only without one
    // and when it is at least 1.
    if (transfer.bytesTotal) {
        transfer.bytesDone = *transfer.bytesTotal;
    } else if (bytes && *bytes >= 1) {
        transfer.bytesDone = *bytes;
    }
    samples.remove(id);
}

// Fraction and byte count stay as they were, so the record still tells how far the transfer got.
void TransferBook::fail(const QString& id, const QString& reason, const QDateTime& at) {
    const auto found = items.find(id);
    if (found == items.end() || !found->isActive()) {
        return;
    }
    found->state = Transfer::State::failed(reason);
    found->finished = at;
    found->speed.reset();
    found->eta.reset();
    samples.remove(id);
}

void TransferBook::setQueued(const QString& id, bool queued) {
    const auto found = items.find(id);
    if (found != items.end() && found->isActive() && found->queued != queued) {
        found->queued = queued;
    }
}

void TransferBook::forget(const QString& id) {
    items.remove(id);
    samples.remove(id);
}

void TransferBook::prune(const QDateTime& now) {
    // The key is read before the erase, which invalidates the iterator and returns the next one to
    // continue from.
    for (auto it = items.begin(); it != items.end();) {
        if (!keptAt(*it, now, keepFinished)) {
            samples.remove(it.key());
            it = items.erase(it);
        } else {
            ++it;
        }
    }
}

QList<Transfer> TransferBook::visible(const QDateTime& now) const {
    QList<Transfer> shown;
    for (const Transfer& transfer : items) {
        if (keptAt(transfer, now, keepFinished)) {
            shown << transfer;
        }
    }
    // The hash yields its entries in no particular order, so the order shown comes entirely from
    // this sort. An active transfer has no end and is ranked by its start.
    std::sort(shown.begin(), shown.end(), [](const Transfer& one, const Transfer& other) {
        if (one.isActive() != other.isActive()) {
            return one.isActive();
        }
        return one.finished.value_or(one.started) > other.finished.value_or(other.started);
    });
    return shown;
}

QList<Transfer> TransferBook::active() const {
    QList<Transfer> running;
    for (const Transfer& transfer : items) {
        if (transfer.isActive()) {
            running << transfer;
        }
    }
    std::sort(running.begin(), running.end(),
              [](const Transfer& one, const Transfer& other) { return one.started < other.started; });
    return running;
}

std::optional<QString> TransferBook::hint() const {
    // The list runs from oldest to newest start, so its last entry is the newest.
    const QList<Transfer> running = active();
    return running.isEmpty() ? std::nullopt : std::optional(running.last().hint());
}
