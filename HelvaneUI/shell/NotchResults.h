#pragma once

#include "HelvaneKit/results/ResultCatalog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The few ready results the notch's result surfaces list, how many there
// were before the list was cut, the names that label rows by project, and
// the result that has just arrived.
struct NotchResults {
    using Arrival = std::pair<ResultRecord, ResultContent>;

    // The most rows kept.
    static constexpr qsizetype mostRows = 3;

    QList<ResultCatalog::InboxRow> rows;
    qsizetype total = 0;
    QHash<QString, QString> projectNames;
    std::optional<Arrival> arrival;

    // The catalogue's ready rows, pinned first, then the latest update
    // first, then the greatest result id first; the first three of them,
    // their total, and the arrival when the catalogue holds both the record
    // and the content of that id (it need not be among the rows).
    static NotchResults from(const ResultCatalog& catalog, const QHash<QString, QString>& projectNames,
                             const std::optional<QString>& arrival);

    // Whether `first` lists before `second`. Update times are compared as
    // the instants they name; only when either does not read as an internet
    // date are the two texts compared.
    static bool listsBefore(const ResultCatalog::InboxRow& first, const ResultCatalog::InboxRow& second);

    bool operator==(const NotchResults&) const = default;
};
