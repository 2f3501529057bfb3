#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A worker at work on the Mac, in a MacSnapshot.
struct MacSnapshotWorker {
    QString id;
    QString name;
    QString state;
    std::optional<QString> folder;

    QJsonObject toJson() const;
    static platform::Result<MacSnapshotWorker, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const MacSnapshotWorker&) const = default;
};
