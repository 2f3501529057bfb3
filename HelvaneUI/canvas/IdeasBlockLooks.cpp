/*
 * Hands the looks of idea notes to QML as variant lists and maps, with colours already mixed and
 * widths already worked out. The notes and the rows are built by separate calls and meet through
 * the index: a row entry names a place in the note list, so the count passed for the rows has to
 * match that list. No state is kept between calls.
 */
#include "IdeasBlockLooks.h"

#include "HelvaneUI/canvas/IdeaLook.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

}  // namespace

double IdeasBlockLooks::spacing() {
    return IdeaLook::spacing;
}
int IdeasBlockLooks::staticRow() {
    return IdeaLook::staticRow;
}
int IdeasBlockLooks::firstDelay() {
    return IdeaLook::firstDelay;
}
int IdeasBlockLooks::nextDelay() {
    return IdeaLook::nextDelay;
}
Motion IdeasBlockLooks::entrance() {
    return IdeaLook::entrance();
}
Motion IdeasBlockLooks::hover() {
    return IdeaLook::hover();
}
QFont IdeasBlockLooks::tagFont() {
    QFont font = Fonts::font(9, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}
QFont IdeasBlockLooks::titleFont() {
    return Fonts::font(13, QFont::DemiBold);
}
QFont IdeasBlockLooks::detailFont() {
    return Fonts::font(11.5);
}
QFont IdeasBlockLooks::developFont() {
    return Fonts::font(10, QFont::Medium);
}
QString IdeasBlockLooks::developLabel() {
    return QCoreApplication::translate("IdeasBlock", "Develop");
}

QVariantList IdeasBlockLooks::notes(const CanvasBlockValue& block) {
    QVariantList notes;
    // The pointer is null when the block holds another kind, which gives an empty list rather than
    // an error.
    const auto* ideas = block.block().as<canvasblocks::Ideas>();
    if (!ideas) {
        return notes;
    }
    int position = 0;
    for (const CanvasIdea& idea : ideas->items) {
        // The position counts from 0 in item order and picks tint and tilt, so moving an idea
        // within the block changes its colour.
        const IdeaLook look = IdeaLook::of(idea, position++);
        QVariantList dots;
        for (const bool filled : look.dots) {
            dots << (filled ? look.tint : QColor::fromRgbF(1, 1, 1, 0.14F));
        }
        notes << QVariantMap{{QStringLiteral("tint"), look.tint},
                             {QStringLiteral("fillTop"), withAlpha(look.tint, 0.16)},
                             {QStringLiteral("fillBottom"), withAlpha(look.tint, 0.06)},
                             {QStringLiteral("tape"), withAlpha(look.tint, 0.7)},
                             {QStringLiteral("tilt"), look.tilt},
                             {QStringLiteral("hiddenTurn"), look.hiddenTurn},
                             {QStringLiteral("title"), look.title},
                             {QStringLiteral("hasTag"), look.hasTag},
                             {QStringLiteral("tag"), look.tag},
                             {QStringLiteral("dots"), dots},
                             {QStringLiteral("hasDetail"), look.hasDetail},
                             {QStringLiteral("detail"), look.detail},
                             {QStringLiteral("developText"), look.developText}};
    }
    return notes;
}

// The tilt passed in comes back as the turn only at rest; under the pointer the turn is 0 and the
// note straightens.
QVariantMap IdeasBlockLooks::hoverLook(bool hover, double tilt, const QColor& tint) {
    const IdeaHoverLook look = IdeaHoverLook::of(hover, tilt);
    return {{QStringLiteral("turn"), look.turn},
            {QStringLiteral("scale"), look.scale},
            {QStringLiteral("border"), withAlpha(tint, look.borderAlpha)},
            {QStringLiteral("developOpacity"), look.developOpacity},
            {QStringLiteral("shadow"), QColor::fromRgbF(0, 0, 0, float(look.shadowAlpha))},
            {QStringLiteral("shadowRadius"), look.shadowRadius},
            {QStringLiteral("shadowOffset"), look.shadowOffset}};
}

QVariantList IdeasBlockLooks::rows(int count, double width, bool isStatic) {
    QVariantList rows;
    const int columns = isStatic ? IdeaLook::staticRow : IdeaLook::columnsFor(width);
    for (int first = 0; first < count; first += columns) {
        const int inRow = std::min(columns, count - first);
        // A still row is divided among the notes it really has, a live row among all columns. Four
        // still notes at width 320 give three of (320 - 20) / 3 = 100 and one of 320; three live
        // notes at 326 are all 158 wide, the last one included.
        const int shares = isStatic ? inRow : columns;
        // The floor of 0 matters when the gaps alone exceed the width, as with three still notes
        // in a width of 15.
        const double noteWidth = std::max(0.0, (width - (shares - 1) * IdeaLook::spacing) / shares);
        QVariantList row;
        for (int i = first; i < first + inRow; ++i) {
            row << QVariantMap{{QStringLiteral("index"), i}, {QStringLiteral("width"), noteWidth}};
        }
        // The QVariant wrapper keeps the row as one nested element; streaming the bare list would
        // append its entries one by one and flatten the rows.
        rows << QVariant(row);
    }
    return rows;
}
