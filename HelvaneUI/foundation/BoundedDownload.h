#pragma once

#include "Platform/clock/Clock.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// One download at a time of a picture the views show from the web: from
// https, only to https (at most five redirects), aborted once it says or is
// seen to be larger than `largest` bytes, or when `time` has passed. It
// owns the reply and its deadline: `finished` is called once with the
// finished reply (deleted after the call), unless the download was dropped
// before it ended, and never after its context is gone. A new start, a
// drop or the end of the object lets the download under way go, so its
// answer never arrives late.
class BoundedDownload {
public:
    using Finished = std::function<void(QNetworkReply& reply)>;

    BoundedDownload() = default;
    ~BoundedDownload();
    BoundedDownload(const BoundedDownload&) = delete;
    BoundedDownload& operator=(const BoundedDownload&) = delete;

    void start(QNetworkAccessManager& network, const QUrl& address, qint64 largest, platform::Milliseconds time,
               QObject* context, Finished finished);
    // Aborts the download under way, if any, without calling `finished`.
    void drop();
    bool underWay() const { return !reply_.isNull(); }

private:
    void end(QNetworkReply* reply, const Finished& finished);

    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection finishedConnection_;
    platform::ScheduledWork deadline_;
};
