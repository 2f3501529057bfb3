#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

// A device this device paired with face to face, and the public keys it
// keeps for it: the local trust anchor of the device link. A listed device
// of the account is a peer only when it is pinned here with the same keys.
// A phone pins its one Mac; a Mac pins each of its phones.
struct PinnedPeer {
    QString id;
    // "macos" for a pinned Mac, "ios" for a pinned phone.
    QString platform;
    // "Mac" for a pinned Mac; for a phone the name the server reported, or
    // "iPhone".
    QString name;
    // Standard base64 of the raw 32-byte Ed25519 key.
    QString signingPublicKey;
    // Standard base64 of the raw 32-byte X25519 key envelopes are sealed to.
    QString hpkePublicKey;
    // Standard base64 of the phone's raw 64-byte P-256 action key; none
    // for a Mac.
    std::optional<QString> actionPublicKey;
    QDateTime pairedAt;

    QJsonObject toJson() const;
    static platform::Result<PinnedPeer, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PinnedPeer&) const = default;

    // The stored form of a set: a JSON array in pin order.
    static QByteArray encodeSet(const std::vector<PinnedPeer>& pins);
    // The whole set, or the first reason it cannot be read.
    static platform::Result<std::vector<PinnedPeer>, DecodingError> decodeSet(const QByteArray& bytes);

    // The set of a phone that paired with `mac`: every other Mac, and any
    // earlier pin of the same id, is dropped; the new Mac comes last.
    static std::vector<PinnedPeer> withMac(const std::vector<PinnedPeer>& pins, PinnedPeer mac);
    // The set of a Mac that confirmed `phone`: an earlier pin of the same
    // id is dropped, the others keep their places, the phone comes last.
    static std::vector<PinnedPeer> withPhone(const std::vector<PinnedPeer>& pins, PinnedPeer phone);
    // The set without any pin of `id` (exact comparison).
    static std::vector<PinnedPeer> without(const std::vector<PinnedPeer>& pins, const QString& id);
};
