#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// Something going on now on the Mac, in a MacSnapshot.
struct MacSnapshotNowItem {
    QString id;
    QString title;
    QString state;
    std::optional<QString> detail;

    QJsonObject toJson() const;
    static platform::Result<MacSnapshotNowItem, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const MacSnapshotNowItem&) const = default;
};
