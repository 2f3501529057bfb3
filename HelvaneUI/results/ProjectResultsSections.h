#pragma once

#include "HelvaneKit/results/CollectionLayout.h"
#include "HelvaneKit/results/ResultCatalog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One project's results as they are drawn at each stage: the overview
// (pinned, recent and one row per kind with its count) while no kind is
// chosen; then the chosen kind's collection, flat, grouped by topic or
// searchable, narrowed to a topic once one is chosen and by the title
// search. Archived results are left out everywhere. Every entry has a key
// unique in its list.
struct ProjectResultsEntry {
    enum class Kind {
        header,
        result,
        kindRow,
        topicRow
    };

    Kind kind = Kind::result;
    QString key;
    // A header's title, a kind row's group title, a topic row's topic.
    QString text;
    // A topic row's first member's title.
    QString detail;
    // The raw kind a kind row chooses.
    QString choice;
    int count = 0;
    std::optional<ResultCatalog::InboxRow> row;

    bool operator==(const ProjectResultsEntry& other) const;
};

struct ProjectResultsSections {
    static constexpr qsizetype pinnedLimit = 3;
    static constexpr qsizetype recentLimit = 4;
    static constexpr qsizetype cappedLimit = 200;
    static constexpr qsizetype otherLimit = 20;

    struct Selection {
        std::optional<QString> kind;
        std::optional<QString> topic;
        QString query;
    };

    struct Screen {
        // Nothing left once archived results are left out.
        bool empty = false;
        QString countLine;
        bool searchable = false;
        QString searchPlaceholder;
        QList<ProjectResultsEntry> entries;
    };

    static QString breadcrumb(const QString& projectName, const Selection& selection);
    static QString title(const Selection& selection);
    static QString layoutNote(const CollectionLayout& layout);
    static Screen of(const ResultCatalog& catalogue, const QString& projectId, const Selection& selection);
    static QString emptyMessage();
};
