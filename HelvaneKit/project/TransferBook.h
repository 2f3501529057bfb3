#pragma once

#include "HelvaneKit/project/Transfer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The book of the file transfers a host observes: progress reports become
// transfers with progress, speed and time left; done and failed ones stay a
// while so the user sees the outcome. A plain value the host owns; every
// operation takes the moment it acts at, so the book never reads a clock.
//
// Speed and time left come from the reports of the last `window` seconds:
// with reports spread over at least half a second, speed is the bytes
// gained over that span, and time left follows from the total or, without
// one, from how fast the fraction grew.
struct TransferBook {
    struct Sample {
        QDateTime at;
        qint64 bytes = 0;
        std::optional<double> fraction;
        bool operator==(const Sample&) const = default;
    };

    QHash<QString, Transfer> items;
    // The recent samples of each active transfer, oldest first.
    QHash<QString, QList<Sample>> samples;
    // Seconds a done or failed transfer stays after it ended.
    double keepFinished = 120;
    // Seconds of samples the estimate is made from.
    double window = 4;

    struct Report {
        QString id;
        QString name;
        TransferDirection direction = TransferDirection::download;
        std::optional<QString> via;
        QUrl url;
        qint64 bytesDone = 0;
        std::optional<qint64> bytesTotal;
        std::optional<double> fraction;
        QDateTime at;
    };
    // A progress report; starts the transfer when none of that id is active.
    void update(const Report& report);
    // The transfer ended well; nothing unless it is active.
    void finish(const QString& id, const std::optional<QUrl>& url, const std::optional<QString>& name,
                std::optional<qint64> bytes, const QDateTime& at);
    // The transfer ended with an error; nothing unless it is active.
    void fail(const QString& id, const QString& reason, const QDateTime& at);
    // Marks an active transfer as waiting for its turn, or not.
    void setQueued(const QString& id, bool queued);
    // Removes a transfer whatever its state.
    void forget(const QString& id);
    // Drops done and failed transfers that ended more than `keepFinished`
    // seconds before now; active ones always stay.
    void prune(const QDateTime& now);

    // What to show: active transfers newest start first, then those ended
    // at most `keepFinished` seconds ago, most recently ended first.
    QList<Transfer> visible(const QDateTime& now) const;
    // The active transfers, oldest start first.
    QList<Transfer> active() const;
    // The hint of the most recently started active transfer.
    std::optional<QString> hint() const;

    bool operator==(const TransferBook&) const = default;
};
