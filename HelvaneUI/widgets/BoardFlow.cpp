/*
 * Lays visible children out in wrapping rows and reports the size they need. Changes to the gap,
 * the flow's width, its children or their leaving marks call polish(), which gathers them into one
 * updatePolish() before the next frame. That pass takes the sizes from laidOut(), positions the
 * items with place() and sets the implicit size from measure(). The two static functions repeat
 * the same wrapping rule, and a change to one must be made in the other or the reported height
 * will not fit the rows.
 */
#include "HelvaneUI/widgets/BoardFlow.h"

#include <QtQml/qqml.h>

#include <algorithm>

BoardFlow::BoardFlow(QQuickItem* parent) : QQuickItem(parent) {}

void BoardFlow::setGap(double gap) {
    if (gap_ == gap) {
        return;
    }
    gap_ = gap;
    emit gapChanged();
    polish();
}

// With three items of 300 by 100, a gap of 10 and a width of 650, two fit on the first row (610)
// and the third wraps, giving 610 by 210. No items give 0 by 0.
QSizeF BoardFlow::measure(const QList<QSizeF>& items, std::optional<double> proposedWidth, double gap) {
    const double available = proposedWidth.value_or(openWidth);
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    double widest = 0;
    for (const QSizeF& item : items) {
        // The test of x keeps the first item of a row from wrapping, so one wider than the row
        // does not leave an empty row above it.
        if (x > 0 && x + item.width() > available) {
            y += rowHeight + gap;
            x = 0;
            rowHeight = 0;
        }
        x += item.width() + gap;
        // x already includes the gap after this item, which does not count towards the row's
        // width.
        widest = std::max(widest, x - gap);
        rowHeight = std::max(rowHeight, item.height());
    }
    return {std::min(widest, available), y + rowHeight};
}

// Only the left, top and right edges matter; the height of the bounds is not read. There is one
// corner per item, in the same order, which updatePolish() relies on when it pairs them by index.
QList<QPointF> BoardFlow::place(const QList<QSizeF>& items, const QRectF& bounds, double gap) {
    QList<QPointF> corners;
    double x = bounds.left();
    double y = bounds.top();
    double rowHeight = 0;
    for (const QSizeF& item : items) {
        if (x > bounds.left() && x + item.width() > bounds.right()) {
            y += rowHeight + gap;
            x = bounds.left();
            rowHeight = 0;
        }
        corners.append({x, y});
        rowHeight = std::max(rowHeight, item.height());
        x += item.width() + gap;
    }
    return corners;
}

BoardFlowAttached* BoardFlow::qmlAttachedProperties(QObject* object) {
    return new BoardFlowAttached(object);
}

void BoardFlowAttached::setLeaving(bool leaving) {
    if (leaving_ == leaving) {
        return;
    }
    leaving_ = leaving;
    emit leavingChanged();
    // The attached object's parent is the item it is attached to. If that item is not in a flow
    // yet, nothing is scheduled here, and joining one later does so through itemChange().
    if (auto* item = qobject_cast<QQuickItem*>(parent())) {
        if (auto* flow = qobject_cast<BoardFlow*>(item->parentItem())) {
            flow->polish();
        }
    }
}

void BoardFlowAttached::setPlaced() {
    if (!placed_) {
        placed_ = true;
        emit placedChanged();
    }
}

QList<QQuickItem*> BoardFlow::laidOut() const {
    QList<QQuickItem*> items;
    for (QQuickItem* child : childItems()) {
        // Passing false avoids creating an attached object just to look; a child without one
        // counts as not leaving.
        const auto* marks = qobject_cast<BoardFlowAttached*>(qmlAttachedPropertiesObject<BoardFlow>(child, false));
        if (child->isVisible() && !(marks && marks->leaving())) {
            items.append(child);
        }
    }
    return items;
}

void BoardFlow::watch(QQuickItem* child) {
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
        connect(child, signal, this, &QQuickItem::polish);
    }
}

void BoardFlow::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child moved to another parent would otherwise keep scheduling layouts here whenever it
        // changed size.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void BoardFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width affects wrapping. Ignoring the height keeps the implicit height set by
    // updatePolish() from scheduling another pass.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void BoardFlow::updatePolish() {
    const QList<QQuickItem*> items = laidOut();
    QList<QSizeF> sizes;
    for (const QQuickItem* item : items) {
        sizes.append(item->size());
    }
    const QList<QPointF> corners = place(sizes, QRectF(0, 0, width(), 0), gap_);
    for (qsizetype index = 0; index < items.size(); ++index) {
        items.at(index)->setPosition(corners.at(index));
        // Marked after the move, so that the first move still happens with `placed` false and an
        // animation bound to it stays off.
        if (auto* marks =
                qobject_cast<BoardFlowAttached*>(qmlAttachedPropertiesObject<BoardFlow>(items.at(index), false))) {
            marks->setPlaced();
        }
    }
    // Before the flow has a width, measuring against 0 would put each item on its own row, so
    // `openWidth` is used instead.
    const QSizeF needed = measure(sizes, width() > 0 ? std::optional<double>(width()) : std::nullopt, gap_);
    setImplicitSize(needed.width(), needed.height());
}
