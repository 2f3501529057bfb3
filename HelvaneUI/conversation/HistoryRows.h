#pragma once

#include "HelvaneUI/shell/HistoryGroup.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One row of the history list's thread tree: a group's heading at depth 0,
// or one of its items at the item's depth.
struct HistoryRow {
    // The row's identity in the tree: "g-" and the group's id for a heading,
    // the item's id for an item (qualified by its group when another row
    // took that id already, so that no item is left out).
    QString id;
    qint64 depth = 0;
    bool heading = false;
    // A heading's group, with the items as the list shows them.
    HistoryGroup group;
    // An item row's item and whether it is the open one.
    HistoryItem item;
    bool selected = false;

    // The map the tree's delegates read; it leaves out `selected`, which
    // the delegates compare with the page's open item id.
    QVariantMap toVariant(int index) const;
};

// The rows of the shown groups in order, each heading followed by its
// items; an item is selected when its id is the open item's.
QList<HistoryRow> historyRows(const QList<HistoryGroup>& shown, const std::optional<QString>& selectedId);
