/*
 * Paints one registry symbol, tinted and scaled to the item. The setters ignore an unchanged
 * value; otherwise they store it, signal and schedule a repaint. All rendering work happens in
 * `paint`, which builds its SVG anew each time from the current name, colour and line width.
 */
#include "HelvaneUI/foundation/SymbolImage.h"

#include "HelvaneUI/foundation/FoundationLogging.h"

#include "HelvaneUI/foundation/SymbolInk.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <algorithm>

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SymbolImage::setName(const QString& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
    // `known` looks up `name_`, so the assignment has to come first. An empty name means no symbol
    // and is not warned about.
    if (!name.isEmpty() && !known()) {
        qCWarning(lcFoundation, "No icon for the symbol \"%s\"", qPrintable(name));
    }
    emit nameChanged();
    update();
}

void SymbolImage::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    emit colorChanged();
    update();
}

void SymbolImage::setLeastLineWidth(double width) {
    if (leastLineWidth_ == width) {
        return;
    }
    leastLineWidth_ = width;
    emit leastLineWidthChanged();
    update();
}

bool SymbolImage::known() const {
    return SymbolRegistry::shared().hasIcon(name_);
}

void SymbolImage::paint(QPainter* painter) {
    const SymbolRegistry& symbols = SymbolRegistry::shared();
    const QRectF drawn = SymbolInk::placement(symbols.ink(name_), size());
    // An item without area draws nothing, and the division by the drawn width below never meets
    // zero.
    if (drawn.isEmpty()) {
        return;
    }
    // One device pixel in item units: 0.5 at a ratio of 2. Outside a window the ratio counts as 1.
    const double pixel = 1 / (window() ? window()->effectiveDevicePixelRatio() : 1.0);
    const double leastLine = std::max(leastLineWidth_, SymbolInk::leastLinePixels * pixel);
    // The least width is passed as a share of the drawn width, so 0.5 on a width of 25 becomes
    // 0.02.
    QSvgRenderer renderer(symbols.tintedSvg(name_, color_, leastLine / drawn.width()));
    if (renderer.isValid()) {
        renderer.render(painter, drawn);
    }
}
