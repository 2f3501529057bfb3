#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ShellProject.h"

#include <QList>
#include <QString>

#include <optional>

struct WorkspaceSnapshot;

// Everything the shell's pages draw from: the projects with their workers,
// the counters, the newest ready item, the connection line, where the data
// came from, the open project's page and the live results.
struct ShellData {
    struct LatestResult {
        QString title;
        QString detail;
    };

    QList<ShellProject> projects;
    qint64 working = 0;
    // Ready items that do not need the user.
    qint64 ready = 0;
    qint64 needsYou = 0;
    qint64 queued = 0;
    std::optional<LatestResult> latestResult;
    QString connection;
    bool connected = false;
    DataProvenance provenance;
    std::optional<ProjectDetail> projectDetail;
    QList<LiveResult> liveResults;

    // The projects of the snapshot in its order, each with at most its first
    // four agents (by project id) as workers, "Ready" for a completed one;
    // the snapshot's counters and first ready item; the connection line and
    // flag as given.
    static ShellData from(const WorkspaceSnapshot& snapshot, const QString& connection, bool connected);
};
