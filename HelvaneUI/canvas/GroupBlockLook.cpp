/*
 * Works out a group block's complete look in one pass, from accent and title to arrangement,
 * surface and padding, so QML only reads finished values. Rows carry child positions rather than
 * blocks, and QML fetches each block through child() with such a position. Unknown accents,
 * directions and styles fall back to blue, a column and no surface.
 */
#include "GroupBlockLook.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <algorithm>

namespace {

QColor groupWhite(double opacity) {
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

// Spells each row out as a list of positions: start 3, count 1 and 2 spacers become children [3]
// and spacers 2.
QVariantList groupRowsOf(const QList<GroupBlockLook::GridRow>& rows) {
    QVariantList list;
    for (const GroupBlockLook::GridRow& row : rows) {
        QVariantList positions;
        for (int at = row.start; at < row.start + row.count; ++at) {
            positions.append(at);
        }
        list.append(QVariantMap{{QStringLiteral("children"), positions}, {QStringLiteral("spacers"), row.spacers}});
    }
    return list;
}

}  // namespace

QColor GroupBlockLook::accentOf(const std::optional<QString>& name) {
    const QString text = name.value_or(QString());
    if (text == u"green") {
        return QColor::fromRgb(74, 222, 128);
    }
    if (text == u"amber") {
        return QColor::fromRgb(255, 179, 64);
    }
    if (text == u"pink") {
        return QColor::fromRgb(244, 114, 182);
    }
    if (text == u"violet") {
        return QColor::fromRgb(196, 161, 255);
    }
    return QColor::fromRgb(110, 168, 254);
}

// Children fill the rows in order and only the last row can be short: 7 children in 3 columns give
// rows starting at 0, 3 and 6, the last with 1 child and 2 spacers. No children give no rows.
QList<GroupBlockLook::GridRow> GroupBlockLook::grid(int children, int columns) {
    // The decoder never gives fewer than 2 columns; one keeps any other
    // value drawable.
    const int perRow = std::max(1, columns);
    QList<GridRow> rows;
    for (int start = 0; start < children; start += perRow) {
        const int count = std::min(perRow, children - start);
        rows.append({start, count, perRow - count});
    }
    return rows;
}

GroupBlockLook GroupBlockLook::of(const CanvasGroup& group) {
    GroupBlockLook look;
    look.accent = accentOf(group.accent);
    look.title = group.title.value_or(QString());
    look.showsTitle = !look.title.isEmpty();
    // The bar belongs to the title line: any accent text shows it there,
    // the empty one too.
    look.showsBar = look.showsTitle && group.accent.has_value();
    look.count = int(group.blocks.size());
    if (group.direction == u"row") {
        // A row is one row of every child, without spacers.
        look.arrangement = Arrangement::Row;
        // As many columns as children makes a single full row; an empty group passes 0 columns,
        // which grid() raises to 1, and gets no rows.
        look.rows = groupRowsOf(grid(look.count, look.count));
    } else if (group.direction == u"grid") {
        look.arrangement = Arrangement::Grid;
        // Clamped while still 64-bit, since narrowing to int first could turn a huge column count
        // into an arbitrary one.
        look.rows = groupRowsOf(grid(look.count, int(std::clamp<qint64>(group.columns, 1, 1024))));
    } else {
        // `rows` stays empty for a column.
        look.arrangement = Arrangement::Column;
    }
    if (group.style == u"card") {
        look.surface = Surface::Card;
        look.fillTop = look.fillBottom = groupWhite(0.045);
        look.borderTop = look.borderBottom = groupWhite(0.07);
        look.borderWidth = 0.6;
    } else if (group.style == u"glass") {
        look.surface = Surface::Glass;
        look.fillTop = groupWhite(0.11);
        look.fillBottom = groupWhite(0.035);
        // The glow is a copy, so lowering its alpha leaves the accent itself opaque.
        look.glow = look.accent;
        look.glow.setAlphaF(0.16f);
        look.borderTop = groupWhite(0.32);
        look.borderBottom = groupWhite(0.06);
        look.borderWidth = 0.8;
        // A shadow is cast by what the surface covers: black at 40 % of
        // the fill's mean opacity, so the translucent glass casts a faint
        // one rather than a dark slab showing through it.
        look.shadow = QColor::fromRgbF(0, 0, 0, float(0.4 * (look.fillTop.alphaF() + look.fillBottom.alphaF()) / 2));
    }
    // Must follow the choice of surface, which decides whether there is an edge to keep away from.
    look.padding = look.surface == Surface::Plain ? 0 : 12;
    return look;
}

QFont GroupBlockLooks::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

GroupBlockLook GroupBlockLooks::look(const CanvasBlockValue& block) {
    const CanvasGroup* group = block.block().groupRecord();
    // A block that is not a group gets the default look, a plain column with no children.
    return group ? GroupBlockLook::of(*group) : GroupBlockLook{};
}

CanvasBlockValue GroupBlockLooks::child(const CanvasBlockValue& block, int position) {
    const CanvasGroup* group = block.block().groupRecord();
    // The range is checked before the cast to size_t, where a negative position would wrap to a
    // huge index.
    if (!group || position < 0 || position >= int(group->blocks.size())) {
        return {};
    }
    return CanvasBlockValue(group->blocks[size_t(position)]);
}

double GroupBlockLooks::cellWidth(double width, int cells) {
    if (cells <= 0) {
        return 0;
    }
    // The gaps are taken off before dividing: 3 cells in 324 leave (324 - 24) / 3 = 100 each. A
    // width smaller than the gaps gives 0, not a negative size.
    return std::max(0.0, (width - spacing() * (cells - 1)) / cells);
}
