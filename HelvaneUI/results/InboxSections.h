#pragma once

#include "HelvaneKit/results/ResultCatalog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The inbox's list as it is drawn: the "Priority" header over the four most
// pressing rows, then one page of the others grouped by project and day
// under "Project · day" headers, then "Show more (N)" while rows remain
// beyond the page. Each entry has a key unique in the list, so a new list
// can replace the old one entry by entry.
struct InboxEntry {
    enum class Kind {
        priorityHeader,
        row,
        groupHeader,
        showMore
    };

    Kind kind = Kind::row;
    QString key;
    // A header's or the button's text; a row's project display name.
    QString text;
    std::optional<ResultCatalog::InboxRow> row;

    bool operator==(const InboxEntry& other) const;
};

struct InboxSections {
    static constexpr qsizetype priorityCount = 4;
    static constexpr qsizetype pageStep = 50;

    // The project's display name, or "Personal" without a project or a name.
    static QString projectName(const QHash<QString, QString>& projectNames, const std::optional<QString>& projectId);
    static QList<InboxEntry> of(const QList<ResultCatalog::InboxRow>& rows, qsizetype pageLimit,
                                const QHash<QString, QString>& projectNames);
    // What the empty list says: the query as typed between curly quotes when
    // there is one (spaces count), else by filter.
    static QString emptyMessage(ResultCatalog::InboxFilter filter, const QString& query);
    // "needs you" for exactly one, "need you" otherwise.
    static QString needsYouLabel(int count);
};
