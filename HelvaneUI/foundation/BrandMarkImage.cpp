/*
 * Asks the shared pictures at each paint instead of holding one, so a mark missing earlier can
 * appear on a later repaint.
 */
#include "HelvaneUI/foundation/BrandMarkImage.h"

#include "HelvaneUI/foundation/BrandMarkImages.h"

#include <QPainter>

BrandMarkImage::BrandMarkImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void BrandMarkImage::setAssetName(const QString& assetName) {
    if (assetName_ == assetName) {
        return;
    }
    assetName_ = assetName;
    emit assetNameChanged();
    update();
}

void BrandMarkImage::paint(QPainter* painter) {
    const std::optional<QImage> picture = BrandMarkImages::shared().image(assetName_);
    // An item without area is left early, as there is nothing to scale into.
    if (!picture || picture->isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    QSizeF fitted = picture->size();
    // A 200 by 100 picture in a 50 by 50 item becomes 50 by 25, drawn at (0, 12.5) to centre it.
    fitted.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, *picture);
}
