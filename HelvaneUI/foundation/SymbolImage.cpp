#include "HelvaneUI/foundation/SymbolImage.h"

#include "HelvaneUI/foundation/FoundationLogging.h"

#include "HelvaneUI/foundation/SymbolRegistry.h"

#include <QPainter>
#include <QSvgRenderer>

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SymbolImage::setName(const QString& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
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
    const double leastLine = width() > 0 ? leastLineWidth_ / width() : 0;
    QSvgRenderer renderer(SymbolRegistry::shared().tintedSvg(name_, color_, leastLine));
    if (renderer.isValid()) {
        renderer.render(painter, QRectF(0, 0, width(), height()));
    }
}
