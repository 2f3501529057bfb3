/*
 * Derives a row's place in the tree from the flat list of depths, then draws its connectors. The
 * first step scans forward from the row, relying on display order, and the second turns the
 * resulting flags into a path.
 */
#include "HelvaneUI/foundation/ThreadTreeGeometry.h"

ThreadTreeGeometry ThreadTreeGeometry::of(const QList<int>& depths, int index) {
    ThreadTreeGeometry geometry;
    if (index < 0 || index >= depths.size()) {
        return geometry;
    }
    const int depth = depths[index];
    for (int level = 0; level < depth; ++level) {
        bool passes = false;
        // The level just above the row stays false, because the elbow and lastSibling cover that
        // column.
        if (level + 1 < depth) {
            for (int after = index + 1; after < depths.size(); ++after) {
                // A row this shallow ends the branch. With depths 0, 1, 2, 1, level 0 passes the
                // third row, since the fourth is at depth 1.
                if (depths[after] <= level) {
                    break;
                }
                if (depths[after] == level + 1) {
                    passes = true;
                    break;
                }
            }
        }
        geometry.through << passes;
    }
    for (int after = index + 1; after < depths.size(); ++after) {
        // Deeper rows are skipped as descendants; a shallower one closes the parent before another
        // sibling could come.
        if (depths[after] < depth) {
            break;
        }
        if (depths[after] == depth) {
            geometry.lastSibling = false;
            break;
        }
    }
    geometry.hasChildren = index + 1 < depths.size() && depths[index + 1] > depth;
    return geometry;
}

QPainterPath ThreadTreeGeometry::lines(int depth, const ThreadTreeGeometry& geometry, double avatar, double indent,
                                       double height) {
    const double centre = avatar / 2;
    QPainterPath path;
    for (int level = 0; level < geometry.through.size(); ++level) {
        if (geometry.through[level] && level + 1 < depth) {
            const double x = centre + indent * level;
            path.moveTo(x, 0);
            path.lineTo(x, height);
        }
    }
    if (depth > 0) {
        const double x = centre + indent * (depth - 1);
        // With avatar 24, indent 32 and depth 1, the line drops at x 12 to y 3, curves to (21, 12)
        // and ends at x 30, 2 short of the avatar.
        path.moveTo(x, 0);
        path.lineTo(x, centre - 9);
        path.quadTo(QPointF(x, centre), QPointF(x + 9, centre));
        path.lineTo(indent * depth - 2, centre);
        if (!geometry.lastSibling) {
            // Carries on from where the curve left the column, so the line reaches the next
            // sibling unbroken.
            path.moveTo(x, centre - 9);
            path.lineTo(x, height);
        }
    }
    if (geometry.hasChildren) {
        // The same x at which a child one level deeper starts its elbow, so the two lines meet.
        const double x = centre + indent * depth;
        path.moveTo(x, avatar + 3);
        path.lineTo(x, height);
    }
    return path;
}
