#pragma once

#include "HelvaneKit/connect/ProjectSummary.h"

#include <QList>

// One page of the connect service's projects, with the cursor of the next
// page when there is one.
struct ProjectList {
    QList<ProjectSummary> projects;
    std::optional<QString> nextCursor;

    static platform::Result<ProjectList> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ProjectList&) const = default;
};
