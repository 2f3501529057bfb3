/*
 * Supplies the widget board's fonts, colours and spring, and renders the faded picture shown while
 * a tile is dragged. The colours are fixed or depend only on the flag passed in.
 */
#include "HelvaneUI/widgets/WidgetBoardLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

#include <QBuffer>
#include <QPainter>

QFont WidgetBoardLooks::menuFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QColor WidgetBoardLooks::tileFill() {
    return QColor::fromRgb(11, 11, 13);
}

QColor WidgetBoardLooks::borderTop(bool arranging) {
    return lookcolour::white(arranging ? 0.28 : 0.1);
}

QColor WidgetBoardLooks::borderBottom() {
    return lookcolour::white(0.03);
}

QColor WidgetBoardLooks::controlFill() {
    return lookcolour::withOpacity(Qt::black, 0.75);
}

QFont WidgetBoardLooks::sizeFont() {
    return Fonts::font(10, QFont::Bold);
}

QColor WidgetBoardLooks::chosenFill() {
    return lookcolour::white(1);
}

QColor WidgetBoardLooks::chosenLetter() {
    return QColor(Qt::black);
}

QColor WidgetBoardLooks::otherFill() {
    return lookcolour::white(0.1);
}

Motion WidgetBoardLooks::spring(bool still) {
    return still ? Motion::none() : Motion::spring(0.42, 0.82);
}

QUrl WidgetBoardLooks::dragPreview(const QImage& tile) {
    if (tile.isNull()) {
        return {};
    }
    // A format with alpha is needed for the fading, and the fill because a new QImage starts with
    // undefined pixels. Copying the pixel ratio keeps the scale: a 200 by 100 pixel tile at ratio
    // 2 draws as 100 by 50 units, which exactly covers the new image.
    QImage faded(tile.size(), QImage::Format_ARGB32_Premultiplied);
    faded.setDevicePixelRatio(tile.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(previewOpacity());
    painter.drawImage(QPointF(0, 0), tile);
    // Painting ends before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    faded.save(&buffer, "PNG");
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}
