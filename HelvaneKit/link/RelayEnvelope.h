#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A sealed message from one device of an account to exactly one other, as
// the server relays it. The server reads every member; only the recipient
// can open the ciphertext, and the sender's signature covers the header,
// the encapsulated key and the ciphertext. Its keys are written literally,
// never through the direct-message key conversion.
struct RelayEnvelope {
    qint64 v = 1;
    QString envelopeId;
    QString messageId;
    QString projectId;
    QString senderDeviceId;
    QString recipientDeviceId;
    QString kind;
    QString expiresAt;
    QString suite;
    QString enc;
    QString ciphertext;
    QString sig;

    QJsonObject toJson() const;
    QByteArray toJsonBytes() const;
    // The same twelve members as a wire value, for records that carry it.
    WireValue toWire() const;
    // All twelve members are required; "v" must be written as an integer
    // (1.0 and 1e0 are not) and the rest are strings; other members are
    // ignored. Read from the strict wire reader's value, which keeps how a
    // number was written.
    static platform::Result<RelayEnvelope, DecodingError> fromWire(const WireValue& object);
    static platform::Result<RelayEnvelope, DecodingError> fromJsonBytes(const QByteArray& json);

    bool operator==(const RelayEnvelope&) const = default;
};

size_t qHash(const RelayEnvelope& envelope, size_t seed = 0);
