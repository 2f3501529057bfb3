#pragma once

#include "HelvaneUI/shell/HistoryItem.h"

#include <QList>
#include <QString>

#include <optional>

// One project's group of the history list: its heading and its items in
// display order, each child listed after its parent.
struct HistoryGroup {
    QString id;
    QString name;
    // The project's folder; when present the heading shows the project's
    // picture, otherwise the small orb.
    std::optional<QString> folder;
    QList<HistoryItem> items;

    bool operator==(const HistoryGroup&) const = default;
};
