#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneUI/shell/ProjectKeyItem.h"
#include "HelvaneUI/shell/SharedFileItem.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

// What the user's AI may share in a project, and what was exchanged there.
// Only the four levels travel as JSON; today's count, the keys and the files
// are the host's to fill.
struct ProjectSharing {
    // The project's files: "ask", "allow" or "never".
    QString documents;
    // Results and messages: "allow" or "ask".
    QString results;
    // Another member's AI using the user's AI: "full", "allow", "ask" or
    // "never".
    QString jobs;
    // Jobs per day another AI may run on the user's allowance under "allow".
    qint64 jobs_per_day = 0;
    qint64 jobsToday = 0;
    QList<ProjectKeyItem> keys;
    QList<SharedFileItem> files;

    ProjectSharing(QString documents, QString results, QString jobs, qint64 jobs_per_day, qint64 jobsToday = 0);

    // Documents, results and jobs "allow", 20 jobs a day.
    static const ProjectSharing defaults;

    // Reads the four levels; whatever else the object holds is ignored, so
    // a read record has no jobs today, keys or files.
    static platform::Result<ProjectSharing> fromWire(const WireValue& object);
    static platform::Result<ProjectSharing> fromJson(QByteArrayView json);
    // Exactly the four keys.
    WireValue toWire() const;
    platform::Result<QByteArray> toJson() const;

    // All seven fields, although only four are written.
    bool operator==(const ProjectSharing&) const = default;
};
