/*
 * Works out what a project's results screen shows, from the catalogue and a selection, without
 * keeping any state. `of` drops archived records and then builds either the overview (pinned,
 * recent, by type) or one kind's collection. `CollectionLayout` decides whether the collection is
 * flat, grouped by topic or searchable. Every entry gets a key with a prefix for its section,
 * which lets the list follow entries from one layout to the next.
 */
#include "ProjectResultsSections.h"

#include "HelvaneKit/results/ResultKinds.h"
#include "HelvaneUI/results/SurfaceText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Entry = ProjectResultsEntry;

const QString crumbSeparator = u" › "_s;

QString resultsCount(qsizetype count) {
    return surfaceText("%1 results").arg(count);
}

// A record whose content is not in the catalogue still gets a row, only without content.
ResultCatalog::InboxRow rowOf(const ResultCatalog& catalogue, const ResultRecord& record) {
    const auto found = catalogue.content().constFind(record.resultId);
    return ResultCatalog::InboxRow(record, found == catalogue.content().cend() ? std::nullopt
                                                                               : std::optional<ResultContent>(*found));
}

// Missing content and content without a topic both give no topic, and the caller treats them
// alike.
std::optional<QString> topicOf(const ResultCatalog& catalogue, const ResultRecord& record) {
    const auto found = catalogue.content().constFind(record.resultId);
    return found == catalogue.content().cend() ? std::nullopt : found->topic();
}

// A record without content has an empty title, so no search text matches it.
QString titleOf(const ResultCatalog& catalogue, const ResultRecord& record) {
    const auto found = catalogue.content().constFind(record.resultId);
    return found == catalogue.content().cend() ? QString() : found->title;
}

Entry sectionHeader(const QString& key, const QString& title) {
    return {Entry::Kind::header, u"header:"_s + key, title, {}, {}, 0, std::nullopt};
}

// The section is part of the key because one result can be listed twice: a pinned recent result
// "r1" appears as "pinned:r1" and "recent:r1".
Entry resultEntry(const ResultCatalog& catalogue, const QString& section, const ResultRecord& record) {
    return {Entry::Kind::result, section + u':' + record.resultId, {}, {}, {}, 0, rowOf(catalogue, record)};
}

// Expects at least one record, as the "Recent" and "By type" headers are added without a check;
// `of` returns early for an empty project. Records keep the order they come in, so the limits take
// the first ones.
void overviewEntries(const ResultCatalog& catalogue, const QList<ResultRecord>& records, QList<Entry>& entries) {
    QList<ResultRecord> pinned;
    std::copy_if(records.begin(), records.end(), std::back_inserter(pinned),
                 [](const ResultRecord& record) { return record.receipt.pinned; });
    if (!pinned.isEmpty()) {
        entries << sectionHeader(u"pinned"_s, surfaceText("Pinned"));
        // `QList::first` must not be asked for more than the list holds, hence the `std::min` here
        // and at the other limits.
        for (const ResultRecord& record : pinned.first(std::min(ProjectResultsSections::pinnedLimit, pinned.size()))) {
            entries << resultEntry(catalogue, u"pinned"_s, record);
        }
    }
    entries << sectionHeader(u"recent"_s, surfaceText("Recent"));
    for (const ResultRecord& record : records.first(std::min(ProjectResultsSections::recentLimit, records.size()))) {
        entries << resultEntry(catalogue, u"recent"_s, record);
    }
    entries << sectionHeader(u"kinds"_s, surfaceText("By type"));
    QHash<QString, int> perKind;
    for (const ResultRecord& record : records) {
        ++perKind[record.kind];
    }
    QStringList kinds = perKind.keys();
    // The largest kind comes first and equal counts go by the raw kind: b 3, a 3, c 5 gives c, a,
    // b. The hash returns its keys in no fixed order, so without the second rule equal kinds could
    // swap places between layouts.
    std::sort(kinds.begin(), kinds.end(), [&perKind](const QString& first, const QString& second) {
        const int a = perKind.value(first);
        const int b = perKind.value(second);
        return a != b ? a > b : first < second;
    });
    for (const QString& kind : kinds) {
        // The title is for reading; the raw kind goes in `choice`, because records are matched by
        // it once the row is tapped.
        entries << Entry{Entry::Kind::kindRow, u"kind:"_s + kind, ResultKinds::groupTitle(kind), {}, kind,
                         perKind.value(kind),  std::nullopt};
    }
}

}  // namespace

bool ProjectResultsEntry::operator==(const ProjectResultsEntry& other) const {
    return kind == other.kind && key == other.key && text == other.text && detail == other.detail &&
           choice == other.choice && count == other.count && row == other.row;
}

// A project "P" with a kind and a topic chosen reads "P › Results › kind title › topic"; parts not
// chosen are left out.
QString ProjectResultsSections::breadcrumb(const QString& projectName, const Selection& selection) {
    QStringList parts{projectName, surfaceText("Results")};
    if (selection.kind) {
        parts << ResultKinds::groupTitle(*selection.kind);
    }
    if (selection.topic) {
        parts << *selection.topic;
    }
    return parts.join(crumbSeparator);
}

QString ProjectResultsSections::title(const Selection& selection) {
    if (selection.topic) {
        return *selection.topic;
    }
    return selection.kind ? ResultKinds::groupTitle(*selection.kind) : surfaceText("Results");
}

// The note is appended to the count, so it starts with its own separator: 40 results in 3 groups
// read "40 results · 3 groups", with " · search" after it when the layout is searchable. A flat
// layout adds nothing.
QString ProjectResultsSections::layoutNote(const CollectionLayout& layout) {
    const qsizetype groups = layout.groups().size();
    switch (layout.value()) {
    case CollectionLayout::Case::grouped:
        return surfaceText(" · %1 groups").arg(groups);
    case CollectionLayout::Case::searchable:
        return groups > 0 ? surfaceText(" · %1 groups · search").arg(groups) : surfaceText(" · search");
    case CollectionLayout::Case::flat:
        return {};
    }
    return {};
}

QString ProjectResultsSections::emptyMessage() {
    return surfaceText("Results from this project's tasks will appear here.");
}

// The order of the steps matters: archived records go first, then kind and topic narrow the list,
// then the layout is chosen, and only then does the search text filter.
ProjectResultsSections::Screen ProjectResultsSections::of(const ResultCatalog& catalogue, const QString& projectId,
                                                          const Selection& selection) {
    Screen screen;
    QList<ResultRecord> records = catalogue.projectResults(projectId);
    records.removeIf([](const ResultRecord& record) { return record.receipt.archived; });
    // Tested before the kind, topic and search are applied, so `empty` is set for a project with
    // nothing to show, not for a search that finds nothing.
    if (records.isEmpty()) {
        screen.empty = true;
        return screen;
    }
    if (!selection.kind) {
        screen.countLine = resultsCount(records.size());
        overviewEntries(catalogue, records, screen.entries);
        return screen;
    }
    QList<ResultRecord> shown;
    for (const ResultRecord& record : records) {
        // With a topic chosen, a record without one compares unequal and is left out.
        if (record.kind == *selection.kind && (!selection.topic || topicOf(catalogue, record) == selection.topic)) {
            shown << record;
        }
    }
    // One item per record, including those without a topic, so the layout is chosen from the full
    // collection.
    QList<std::optional<QString>> topics;
    for (const ResultRecord& record : shown) {
        topics << topicOf(catalogue, record);
    }
    // Inside a topic the list is always flat, as splitting it by topic again would give a single
    // group.
    const CollectionLayout layout = selection.topic ? CollectionLayout::flat() : CollectionLayout::choose(topics);
    // The count, the layout and the placeholder are fixed before the search filter runs. Typing
    // therefore does not change them, and the search field cannot vanish because few matches
    // remain.
    screen.countLine = resultsCount(shown.size()) + layoutNote(layout);
    screen.searchable = layout.value() == CollectionLayout::Case::searchable;
    screen.searchPlaceholder = surfaceText("Search %1 results").arg(shown.size());
    if (!selection.query.isEmpty()) {
        shown.removeIf([&](const ResultRecord& record) {
            return !titleOf(catalogue, record).contains(selection.query, Qt::CaseInsensitive);
        });
    }
    if (layout.value() == CollectionLayout::Case::flat) {
        for (const ResultRecord& record : shown) {
            screen.entries << resultEntry(catalogue, u"row"_s, record);
        }
        return screen;
    }
    if (layout.groups().isEmpty()) {
        // Without groups only the first `cappedLimit` results are listed. The filter has already
        // run, so a search also reaches results beyond the cap.
        for (const ResultRecord& record : shown.first(std::min(cappedLimit, shown.size()))) {
            screen.entries << resultEntry(catalogue, u"row"_s, record);
        }
        return screen;
    }
    const QSet<QString> grouped(layout.groups().begin(), layout.groups().end());
    for (const QString& topic : layout.groups()) {
        int members = 0;
        QString firstTitle;
        for (const ResultRecord& record : shown) {
            if (topicOf(catalogue, record) == topic) {
                // The first record of the topic, in list order, lends its title as the row's
                // detail; the count covers the records left after the search.
                if (members++ == 0) {
                    firstTitle = titleOf(catalogue, record);
                }
            }
        }
        screen.entries << Entry{Entry::Kind::topicRow, u"topic:"_s + topic, topic, firstTitle, topic, members,
                                std::nullopt};
    }
    QList<ResultRecord> other;
    for (const ResultRecord& record : shown) {
        // Collects records whose topic is not among the layout's groups; one without a topic is
        // looked up as an empty string.
        if (!grouped.contains(topicOf(catalogue, record).value_or(QString()))) {
            other << record;
        }
    }
    // The header is added only when records follow it, and at most `otherLimit` of them are
    // listed.
    if (!other.isEmpty()) {
        screen.entries << sectionHeader(u"other"_s, surfaceText("Other"));
        for (const ResultRecord& record : other.first(std::min(otherLimit, other.size()))) {
            screen.entries << resultEntry(catalogue, u"other"_s, record);
        }
    }
    return screen;
}
