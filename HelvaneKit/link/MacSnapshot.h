#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/MacSnapshotNowItem.h"
#include "HelvaneKit/link/MacSnapshotProject.h"
#include "HelvaneKit/link/MacSnapshotWorker.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What state the Mac is in, as it tells a paired phone. The host fills
// every field; nothing here interprets them.
struct MacSnapshot {
    static constexpr DirectKind kind = DirectKind::macSnapshot;
    using NowItem = MacSnapshotNowItem;
    using Worker = MacSnapshotWorker;
    using Project = MacSnapshotProject;

    QString macName;
    QString presence;
    QDateTime sentAt;
    std::vector<MacSnapshotNowItem> nowItems;
    std::vector<MacSnapshotWorker> workers;
    qint64 needsYou = 0;
    QStringList pendingApprovals;
    std::vector<MacSnapshotProject> projects;
    QStringList folders;
    QStringList recentFolders;
    // The flag before the time, in the order the constructor of the wire
    // contract takes them.
    bool commandsEnabled = false;
    std::optional<QDateTime> commandsUntil;
    std::optional<QString> prompterModel;

    QJsonObject toJson() const;
    static platform::Result<MacSnapshot, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const MacSnapshot&) const = default;
};
