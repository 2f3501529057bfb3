#pragma once

#include "HelvaneUI/shell/HistoryGroup.h"

#include <QList>
#include <QString>

#include <optional>

// The search of the history list.
namespace historysearch {

// The query without the spaces and tabs it begins or ends with; line breaks
// stay.
QString trimmed(const QString& query);

// The groups the list shows for a query: none before the groups arrive; all
// of them for an empty query; otherwise each group whose name holds the
// query, whole, and of every other group only the items whose title or
// detail holds it, each moved directly under the heading. Letter case is
// ignored, accents are not.
QList<HistoryGroup> filtered(const std::optional<QList<HistoryGroup>>& groups, const QString& query);

}  // namespace historysearch
