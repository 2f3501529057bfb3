/*
 * Lays out visible children in wrapping lines during Qt's polish step. Changes to the children,
 * the spacing or the width only request a polish, so several changes before a frame lead to one
 * layout. updatePolish() then collects the children and their implicit sizes, has place() compute
 * the frames, applies them and publishes the resulting height.
 */
#include "Cuewell/style/views/FlowRow.h"

FlowRow::FlowRow(QQuickItem* parent) : QQuickItem(parent) {}

// Example with width 100 and spacing 10: sizes 40x20, 50x30 and 30x10 give x = 0, then x = 50. The
// second ends exactly at 100 and stays; the third would end at 140, so it wraps to x = 0, y = 30 +
// 10 = 40.
QList<QRectF> FlowRow::place(const QList<QSizeF>& sizes, double width, double spacing) {
    QList<QRectF> frames;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    for (const QSizeF& size : sizes) {
        double at = x;
        if (x > 0 && width < x + size.width()) {
            y += lineHeight + spacing;
            at = 0;
            lineHeight = size.height();
        } else {
            lineHeight = std::max(lineHeight, size.height());
        }
        frames.append(QRectF(at, y, size.width(), size.height()));
        x = at + size.width() + spacing;
    }
    return frames;
}

QSizeF FlowRow::fits(const QList<QSizeF>& sizes, std::optional<double> width, double spacing) {
    const double offered = width.value_or(unspecifiedWidth);
    const QList<QRectF> frames = place(sizes, offered, spacing);
    return {offered, frames.isEmpty() ? 0.0 : frames.constLast().bottom()};
}

void FlowRow::setSpacing(qreal value) {
    if (spacing_ != value) {
        spacing_ = value;
        emit spacingChanged();
        polish();
    }
}

void FlowRow::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange && value.item) {
        connect(value.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(value.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && value.item) {
        // Without this a child moved to another parent would keep requesting layouts of this row.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void FlowRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width affects wrapping. The height follows from the layout itself, so reacting to
    // it would ask for another pass with the same result.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

QList<QQuickItem*> FlowRow::shown() const {
    QList<QQuickItem*> children;
    // A child without a size, such as the repeater that makes the others,
    // takes no place: placed last, it would set the row's height by its
    // own zero-high frame.
    for (QQuickItem* child : childItems()) {
        // One positive dimension is enough to count, so a spacer with a width but no height still
        // takes its place.
        if (child->isVisible() && (child->implicitWidth() > 0 || child->implicitHeight() > 0)) {
            children.append(child);
        }
    }
    return children;
}

QList<QSizeF> FlowRow::sizes(const QList<QQuickItem*>& children) const {
    QList<QSizeF> found;
    for (const QQuickItem* child : children) {
        found.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    }
    return found;
}

void FlowRow::updatePolish() {
    const QList<QQuickItem*> children = shown();
    const QList<QSizeF> measured = sizes(children);
    const std::optional<double> offered = width() > 0 ? std::optional<double>(width()) : std::nullopt;
    const QList<QRectF> frames = place(measured, offered.value_or(unspecifiedWidth), spacing_);
    // The three lists share their indexes, one frame per shown child. Setting actual sizes does
    // not start another polish by itself, because the row listens to the children's implicit
    // sizes.
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(frames[i].topLeft());
        children[i]->setSize(frames[i].size());
    }
    setImplicitHeight(fits(measured, offered, spacing_).height());
}
