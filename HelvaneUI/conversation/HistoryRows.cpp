/*
 * Flattens groups into one list of rows, a heading followed by its items, and turns a row into the
 * map QML reads. historyRows gives out the row ids; toVariant adds the list position, which its
 * caller passes in. A row's id may carry a group prefix, while itemId is the item's own, so
 * selection compares the latter.
 */
#include "HelvaneUI/conversation/HistoryRows.h"

#include "HelvaneUI/conversation/HistoryLooks.h"

#include <QSet>

QVariantMap HistoryRow::toVariant(int index) const {
    QVariantMap map{{QStringLiteral("id"), id},
                    {QStringLiteral("depth"), depth},
                    {QStringLiteral("index"), index},
                    {QStringLiteral("heading"), heading}};
    if (heading) {
        map.insert(QStringLiteral("name"), group.name);
        map.insert(QStringLiteral("count"), QString::number(group.items.size()));
        map.insert(QStringLiteral("hasFolder"), group.folder.has_value());
        map.insert(QStringLiteral("folder"), group.folder.value_or(QString()));
        // Heading maps stop here, without itemId, title or the other item keys, so a view must
        // test "heading" before reading those.
        return map;
    }
    map.insert(QStringLiteral("itemId"), item.id);
    map.insert(QStringLiteral("title"), item.title);
    map.insert(QStringLiteral("detail"), item.detail);
    map.insert(QStringLiteral("hasProvider"), item.provider.has_value());
    map.insert(QStringLiteral("provider"), item.provider ? item.provider->rawValue() : QString());
    map.insert(QStringLiteral("hasStatus"), item.status.has_value());
    map.insert(QStringLiteral("statusColor"), HistoryLooks::statusColor(item.status.value_or(QString())));
    return map;
}

QList<HistoryRow> historyRows(const QList<HistoryGroup>& shown, const std::optional<QString>& selectedId) {
    QList<HistoryRow> rows;
    QSet<QString> taken;
    const auto unique = [&taken](QString id, const QString& groupId) {
        if (taken.contains(id)) {
            // The first row to use an id keeps it. With item "a" in groups "x" and "y", the second
            // row's id becomes "g-y/a".
            id = QStringLiteral("g-") + groupId + QStringLiteral("/") + id;
        }
        taken.insert(id);
        return id;
    };
    for (const HistoryGroup& group : shown) {
        HistoryRow heading;
        heading.id = unique(QStringLiteral("g-") + group.id, group.id);
        heading.heading = true;
        heading.group = group;
        rows.append(heading);
        for (const HistoryItem& item : group.items) {
            HistoryRow row;
            row.id = unique(item.id, group.id);
            row.depth = item.depth;
            row.item = item;
            // Compares the item's id, not the row's, so an item listed in two groups is selected
            // in both.
            row.selected = selectedId && *selectedId == item.id;
            rows.append(row);
        }
    }
    return rows;
}
