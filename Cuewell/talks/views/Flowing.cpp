/*
 * Places children during Qt Quick's polish step. A new child, a lost child, a changed ideal size
 * or visibility, a new spacing or a new width only asks for a polish, so several changes before a
 * frame cost one layout. The layout then reads the ideal sizes, has rows() place them and reports
 * the resulting height as the implicit height.
 */
#include "Cuewell/talks/views/Flowing.h"

#include "Cuewell/style/views/FlowRow.h"

#include <algorithm>

// With width 100 and spacing 10, children of 60 × 20 and 50 × 30 need 120, so the second goes to
// (0, 30) and the height is 60. No children give height 0.
Flowing::Rows Flowing::rows(double width, const QList<QSizeF>& children, double spacing) {
    // The style's wrapping row places children by the same rule.
    Rows result;
    double height = 0;
    for (const QRectF& frame : FlowRow::place(children, width, spacing)) {
        result.places.append(frame.topLeft());
        height = std::max(height, frame.bottom());
    }
    result.size = QSizeF(width, height);
    return result;
}

Flowing::Flowing(QQuickItem* parent) : QQuickItem(parent) {
    setImplicitWidth(openWidth);
}

Flowing::~Flowing() {
    // The children outlive this part of the item and change as they go.
    for (QQuickItem* child : childItems()) {
        // A signal arriving after this body would call childSized on an object that is no longer a
        // Flowing.
        disconnect(child, nullptr, this, nullptr);
    }
}

void Flowing::setSpacing(double spacing) {
    if (spacing_ != spacing) {
        spacing_ = spacing;
        emit spacingChanged();
        polish();
    }
}

double Flowing::givenWidth() const {
    return widthValid() ? width() : openWidth;
}

void Flowing::updatePolish() {
    QList<QQuickItem*> children;
    QList<QSizeF> sizes;
    for (QQuickItem* child : childItems()) {
        // A repeater stands among the items it makes but takes no place.
        if (child->isVisible() && !child->inherits("QQuickRepeater")) {
            children.append(child);
            sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
        }
    }
    const Rows placed = rows(givenWidth(), sizes, spacing_);
    for (qsizetype k = 0; k < children.size(); ++k) {
        children[k]->setPosition(placed.places[k]);
        children[k]->setSize(sizes[k]);
    }
    setImplicitSize(openWidth, placed.size.height());
}

void Flowing::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange) {
        connect(value.item, &QQuickItem::implicitWidthChanged, this, &Flowing::childSized);
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &Flowing::childSized);
        connect(value.item, &QQuickItem::visibleChanged, this, &Flowing::childSized);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child that moves to another parent must stop asking this one for layouts.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void Flowing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The height follows from the layout itself, so a change of height alone needs no new one.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void Flowing::childSized() {
    polish();
}
