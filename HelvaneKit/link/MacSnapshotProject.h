/*
 * Holds one project as plain values, with conversions to and from JSON.
 */
#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A project of the Mac, in a MacSnapshot.
struct MacSnapshotProject {
    QString id;
    QString name;
    std::optional<QString> folder;

    QJsonObject toJson() const;
    static platform::Result<MacSnapshotProject, DecodingError> fromJson(const QJsonObject& object);
    // Compares all three members; a missing folder and an empty one are not equal.
    bool operator==(const MacSnapshotProject&) const = default;
};
