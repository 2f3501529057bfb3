/*
 * Paints one stroke of the lettering: the setters store a changed value, notify and ask for a
 * repaint, and paint() works out the geometry afresh from the current size, part and trim.
 */
#include "HelvaneUI/foundation/LetteringStroke.h"

#include "HelvaneUI/foundation/HelloLetteringPaths.h"

#include <QPainter>

LetteringStroke::LetteringStroke(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void LetteringStroke::setPart(const QString& part) {
    if (part_ == part) {
        return;
    }
    part_ = part;
    emit partChanged();
    update();
}

void LetteringStroke::setTrim(double trim) {
    // The comparison is relative, so a visible step away from 0 counts as a change, however small.
    if (qFuzzyCompare(trim_, trim)) {
        return;
    }
    trim_ = trim;
    emit trimChanged();
    update();
}

QColor LetteringStroke::ink() {
    return QColor::fromRgbF(0.94f, 0.94f, 0.94f, 1.0f);
}

void LetteringStroke::paint(QPainter* painter) {
    const QPainterPath& design =
        part_ == QLatin1String("flick") ? HelloLetteringPaths::flick() : HelloLetteringPaths::word();
    // The points are scaled, not the painter, so the pen keeps its width. Any part other than
    // "flick" draws the word.
    const QPainterPath fitted =
        HelloLetteringPaths::fitted(design, HelloLetteringPaths::inkBounds(), QRectF(0, 0, width(), height()));
    QPen pen(ink(), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    for (const QPolygonF& piece : HelloLetteringPaths::trimmed(fitted, trim_)) {
        painter->drawPolyline(piece);
    }
}
