#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// One project of a page of the connect service's project list; identified
// by its id.
struct ProjectSummary {
    QString id;
    QString name;
    std::optional<QString> role;
    std::optional<qint64> version;

    static platform::Result<ProjectSummary> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ProjectSummary&) const = default;
};
