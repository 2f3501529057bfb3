#pragma once

#include "Cuewell/updater/UpdateError.h"
#include "Cuewell/updater/UpdateRelease.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;
class QObject;

// The release feed over HTTP: its record, "version.json", and the archive
// beside it. Every request skips every cache, gives up after 30 s without
// data and follows redirects that are no less safe; only addresses over
// https (or http to this computer, as the tests serve them) are asked.
class ReleaseFeed {
public:
    static constexpr int transferTimeout = 30'000;
    // A record is small; a longer body is not one.
    static constexpr qint64 recordLimit = 1024 * 1024;

    // Whether the address may be requested: https, or http to a loopback
    // host.
    static bool allowed(const QUrl& url);
    // The address with one more path component ("…/download/" + name).
    static QUrl appending(const QUrl& base, const QString& name);
    static QNetworkRequest request(const QUrl& url);

    // Asks for the record at feed + "version.json" and hands it to done on
    // the GUI thread: none on any transport error, a status other than 200,
    // a body that does not decode, or an address that may not be asked.
    // Nothing is handed over once the context is gone.
    static void latest(QNetworkAccessManager& network, const QUrl& feed, QObject* context,
                       std::function<void(std::optional<UpdateRelease>)> done);

    // Streams the archive at url into the file at path, then hands done the
    // outcome: a status other than 200 is "the update wasn't sent"; more
    // than `limit` bytes stops the transfer as a download that did not match
    // its checksum; a transport or file error gives the system's words.
    static void download(QNetworkAccessManager& network, const QUrl& url, const QString& path, qint64 limit,
                         QObject* context, std::function<void(platform::Outcome<UpdateError>)> done);
};
