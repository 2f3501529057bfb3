#pragma once

#include "HelvaneUI/foundation/ShellRoute.h"

#include <QList>
#include <QSet>

// The user's arrangement of the notch shell's dock: the page order and the
// pages left out. The value enforces nothing; only `dock()` interprets it.
struct ShellLayout {
    // Every page but customize, in the order a new layout shows them.
    static QList<ShellRoute> defaultOrder();

    QList<ShellRoute> order = defaultOrder();
    QSet<ShellRoute> hidden;

    // Pages no longer offered anywhere in the shell; empty unless a host
    // fills it. Written on the GUI thread only.
    static QSet<ShellRoute>& retired();

    // The pages the dock shows: `order` without hidden and retired pages,
    // duplicates kept in place.
    QList<ShellRoute> dock() const;

    bool operator==(const ShellLayout&) const = default;
};
