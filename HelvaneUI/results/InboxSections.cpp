/*
 * Flattens the sorted inbox rows into the single list of headers, rows and button that the view
 * draws. InboxSections::of takes the first rows as priority, passes the remainder through
 * ResultCatalog's paging and then its grouping, and turns each piece into an InboxEntry.
 */
#include "InboxSections.h"

#include "HelvaneUI/results/SurfaceText.h"

using namespace Qt::StringLiterals;

namespace {

InboxEntry rowEntry(const ResultCatalog::InboxRow& row, const QHash<QString, QString>& projectNames) {
    // The "row:" and "group:" prefixes keep a row and a group with the same id from sharing a key.
    return {InboxEntry::Kind::row, u"row:"_s + row.id(),
            InboxSections::projectName(projectNames, row.record().projectId), row};
}

}  // namespace

bool InboxEntry::operator==(const InboxEntry& other) const {
    // The text counts as well as the key, so a renamed project makes an entry unequal while its
    // key stays the same.
    return kind == other.kind && key == other.key && text == other.text && row == other.row;
}

QString InboxSections::projectName(const QHash<QString, QString>& projectNames,
                                   const std::optional<QString>& projectId) {
    if (projectId) {
        if (const auto found = projectNames.constFind(*projectId); found != projectNames.cend()) {
            return *found;
        }
    }
    return surfaceText("Personal");
}

QList<InboxEntry> InboxSections::of(const QList<ResultCatalog::InboxRow>& rows, qsizetype pageLimit,
                                    const QHash<QString, QString>& projectNames) {
    QList<InboxEntry> entries;
    // Without rows there is not even a priority header; emptyMessage supplies the words for that
    // case.
    if (rows.isEmpty()) {
        return entries;
    }
    entries << InboxEntry{InboxEntry::Kind::priorityHeader, u"priority"_s, surfaceText("Priority"), std::nullopt};
    // With 3 rows all of them are priority and the rest is empty; with 60 the rest has 56.
    const qsizetype priority = std::min(priorityCount, rows.size());
    for (qsizetype i = 0; i < priority; ++i) {
        entries << rowEntry(rows[i], projectNames);
    }
    // Priority rows are cut off before paging, so they neither use up the page limit nor appear
    // again in a group.
    const QList<ResultCatalog::InboxRow> rest = rows.mid(priority);
    const ResultCatalog::Page page = ResultCatalog::page(rest, std::nullopt, pageLimit);
    for (const ResultCatalog::InboxGroup& group : ResultCatalog::group(page.rows)) {
        entries << InboxEntry{InboxEntry::Kind::groupHeader, u"group:"_s + group.id(),
                              projectName(projectNames, group.projectId) + u" · "_s + group.day, std::nullopt};
        for (const ResultCatalog::InboxRow& row : group.rows) {
            entries << rowEntry(row, projectNames);
        }
    }
    if (page.next) {
        // The number counts what the page left out: a rest of 56 with 50 on the page reads "Show
        // more (6)".
        entries << InboxEntry{InboxEntry::Kind::showMore, u"more"_s,
                              surfaceText("Show more (%1)").arg(rest.size() - page.rows.size()), std::nullopt};
    }
    return entries;
}

QString InboxSections::emptyMessage(ResultCatalog::InboxFilter filter, const QString& query) {
    // A query wins over the filter, whichever filter is set.
    if (!query.isEmpty()) {
        return surfaceText("No results match “%1”.").arg(query);
    }
    return filter == ResultCatalog::InboxFilter::needsYou ? surfaceText("Nothing needs you right now.")
                                                          : surfaceText("No results yet.");
}

QString InboxSections::needsYouLabel(int count) {
    return count == 1 ? surfaceText("needs you") : surfaceText("need you");
}
