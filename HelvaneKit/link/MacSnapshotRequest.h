/*
 * Holds a request that carries nothing but its sending time, tied to its message kind.
 */
#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A phone asks the Mac for a snapshot at once.
struct MacSnapshotRequest {
    // Belongs to the type and is not written by toJson().
    static constexpr DirectKind kind = DirectKind::macSnapshotRequest;

    // Invalid until it is set.
    QDateTime sentAt;

    QJsonObject toJson() const;
    static platform::Result<MacSnapshotRequest, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const MacSnapshotRequest&) const = default;
};
