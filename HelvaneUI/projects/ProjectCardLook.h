#pragma once

#include "HelvaneUI/shell/ShellProject.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// What one project card of the Projects page shows: the status line under
// the name and the worker strip with its featured worker.
struct ProjectCardLook {
    enum class Status {
        // Some worker is active: a live dot and the count in blue.
        working,
        // Workers, none active.
        recent,
        none
    };

    QString id;
    QString name;
    std::optional<ProjectIconRef> icon;
    Status status = Status::none;
    QString statusText;
    // The worker the strip shows: the first active one, else the first.
    std::optional<ShellWorker> featured;
    // The worker's owner and phase, " · " between them.
    QString featuredLine;
    // "+" and the number of the other workers; empty with one worker.
    QString more;

    static ProjectCardLook of(const ShellProject& project);
    // The map the card's QML reads.
    QVariantMap toMap() const;

    // The columns of the live grid at a width: as many 220-point columns
    // with 10-point gaps as fit, at least one.
    static int columns(double width);
    // The width of each of that many columns across a width.
    static double cardWidth(double width, int columns);
    // The rows of the still picture: three projects' indices to a row, the
    // last row completed with as many fillers as it lacks.
    struct StillRow {
        QList<int> cards;
        int fillers = 0;
        bool operator==(const StillRow&) const = default;
    };
    static QList<StillRow> stillRows(qsizetype count);
};
