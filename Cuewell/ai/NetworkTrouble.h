#pragma once

#include <QNetworkReply>
#include <QString>

// A failed transfer told as the user reads it after "… couldn't be
// reached: ": what happened in plain words and what to try, never the
// network layer's own message. Each sentence starts in lower case and ends
// with a full stop.
class NetworkTrouble {
public:
    // The sentence for a transport error of a request to `host`; `offline`
    // is set when the system reports no network at all, `said` is the
    // network layer's message, kept only for errors without a sentence of
    // their own.
    static QString sentence(QNetworkReply::NetworkError error, const QString& host, bool offline, const QString& said);
    // A transfer that stayed quiet too long.
    static QString timedOut();
};
