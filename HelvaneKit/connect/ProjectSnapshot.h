#pragma once

#include "HelvaneKit/contracts/AgentTask.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QString>

// The tasks of one project with the snapshot's sequence number. One task
// that does not read fails the whole snapshot.
struct ProjectSnapshot {
    QString projectId;
    qint64 seq = 0;
    QList<AgentTask> tasks;

    static platform::Result<ProjectSnapshot> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ProjectSnapshot&) const = default;
};
