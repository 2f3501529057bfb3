#pragma once

#include <QList>
#include <QPainterPath>

// The connector lines of a threaded list, derived from the rows' depths in
// display order: which ancestors' lines pass by a row, whether it is the
// last of its siblings, and whether children follow it.
struct ThreadTreeGeometry {
    // One entry per depth level above the row: whether that level's line
    // passes this row on to a later row.
    QList<bool> through;
    bool lastSibling = true;
    bool hasChildren = false;

    static ThreadTreeGeometry of(const QList<int>& depths, int index);

    // The row's lines in a frame as wide as the tree and `height` tall
    // (the row and its spacing): lines passing by, the elbow from the
    // parent's avatar column into this row's avatar, and the stem down to
    // this row's children.
    static QPainterPath lines(int depth, const ThreadTreeGeometry& geometry, double avatar, double indent,
                              double height);

    bool operator==(const ThreadTreeGeometry&) const = default;
};
