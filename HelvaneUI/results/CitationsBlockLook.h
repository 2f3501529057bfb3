#pragma once

#include "HelvaneKit/results/ResearchData.h"
#include "HelvaneUI/results/SourceRowLook.h"

#include <QList>
#include <QString>

#include <optional>

// The sources of a result under the header "Sources": all of them without a
// limit, else the first `limit` (none for a negative one).
struct CitationsBlockLook {
    static constexpr double spacing = 7;

    QString header;
    QList<SourceRowLook> rows;

    static CitationsBlockLook of(const QList<ResearchData::Source>& sources, std::optional<qint64> limit);
};
