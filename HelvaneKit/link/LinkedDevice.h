#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One device of the account as the server lists it, and the sender of an
// opened direct message. Only ever read from the server's JSON.
struct LinkedDevice {
    QString id;
    // "macos" for the Mac app, "ios" for the phone app; others pass through.
    QString platform;
    QString name;
    // The device link keeps only "trusted" devices.
    QString state;
    std::optional<QString> presence;
    std::optional<QDateTime> lastSeen;
    // Standard base64 of the raw 32-byte Ed25519 key.
    QString signingPublicKey;
    // Standard base64 of the raw 32-byte X25519 key.
    QString hpkePublicKey;

    static platform::Result<LinkedDevice, DecodingError> fromJson(const QJsonObject& object);
    bool isPhone() const { return platform == QStringLiteral("ios"); }
    bool isMacApp() const { return platform == QStringLiteral("macos"); }
    bool isOnline() const { return presence == QStringLiteral("online"); }
    bool operator==(const LinkedDevice&) const = default;
};
