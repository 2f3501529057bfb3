/*
 * Splits item indices into rows by style and computes the width of a row's tiles.
 */
#include "HelvaneUI/canvas/MediaLayout.h"

#include <algorithm>

MediaLayout MediaLayout::of(const QString& style, int count) {
    MediaLayout layout;
    if (style == u"hero") {
        layout.tileHeight = 250;
        layout.columns = 1;
        for (int index = 0; index < std::min(count, 2); ++index) {
            layout.rows.append(QList<int>{index});
        }
        return layout;
    }
    if (style == u"strip") {
        layout.tileHeight = 112;
        QList<int> row;
        for (int index = 0; index < std::min(count, 6); ++index) {
            row.append(index);
        }
        layout.columns = static_cast<int>(row.size());
        // With no items the strip has no row at all instead of an empty one, and its column count
        // is 0.
        if (!row.isEmpty()) {
            layout.rows.append(row);
        }
        return layout;
    }
    // Seven items give three columns and rows of 3, 3 and 1; four give two rows of 2.
    layout.columns = count >= 5 ? 3 : 2;
    layout.tileHeight = layout.columns == 3 ? 130 : 170;
    for (int start = 0; start < count; start += layout.columns) {
        QList<int> row;
        for (int index = start; index < std::min(start + layout.columns, count); ++index) {
            row.append(index);
        }
        layout.rows.append(row);
    }
    return layout;
}

// Three tiles in 316 get (316 - 16) / 3 = 100 each. A row narrower than its gaps gives 0, never a
// negative width.
double MediaLayout::tileWidth(double width, int tiles) {
    if (tiles < 1) {
        return 0;
    }
    return std::max(0.0, (width - spacing * (tiles - 1)) / tiles);
}
