#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>

// The reply envelopes this device has refused for good (addressed to
// another device, not from a trusted runner, a bad signature, expired,
// unreadable), each remembered for an hour by its id so that one the
// server delivers again is acknowledged without asking for its sender's
// keys again. Times are the caller's (the injectable clock).
class RefusedEnvelopes {
public:
    static constexpr std::chrono::seconds memory{3600};

    void remember(const QString& envelopeId, const QDateTime& now);
    // Whether the id was refused less than an hour before `now`; forgets
    // every id older than that.
    bool contains(const QString& envelopeId, const QDateTime& now);

private:
    QHash<QString, QDateTime> until_;
};
