/*
 * Encodes a payload as a greyscale QR picture and paints it in a Qt Quick item. makeImage looks in
 * a small cache before it runs the encoder, and the item keeps the result in image_, which decides
 * both whether a code is available and whether paint draws. The cache has no lock, so makeImage
 * must not run on two threads at once.
 */
#include "HelvaneUI/welcome/QRCodeImage.h"

#include "HelvaneUI/welcome/OnboardingTexts.h"

#include <QCache>
#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace qrcode {

namespace {

// The few codes a page shows at a time.
constexpr int keptCodes = 8;

// Version 0 lets the library choose the symbol's size. A 21-module code becomes a 168-pixel
// picture.
std::optional<QImage> encode(const QString& payload) {
    const QByteArray bytes = payload.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        return std::nullopt;
    }
    const int width = code->width;
    QImage modules(width, width, QImage::Format_Grayscale8);
    for (int y = 0; y < width; ++y) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes: 21
        // modules occupy 24.
        uchar* line = modules.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each module's byte is its colour: 1 is dark.
            line[x] = (code->data[y * width + x] & 1) ? 0 : 255;
        }
    }
    return modules.scaled(width * pixelsPerModule, width * pixelsPerModule, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

}  // namespace

std::optional<QImage> makeImage(const QString& payload) {
    // An empty image stands for a payload the encoder refused.
    static QCache<QString, QImage> made(keptCodes);
    if (const QImage* kept = made.object(payload)) {
        return kept->isNull() ? std::nullopt : std::optional<QImage>(*kept);
    }
    const std::optional<QImage> image = encode(payload);
    // The cache owns the new image and counts each as one, so it holds eight; refusals are stored
    // too and not encoded again.
    made.insert(payload, new QImage(image.value_or(QImage())));
    return image;
}

}  // namespace qrcode

QRCodePicture::QRCodePicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // The modules stay sharp: the picture is drawn pixel for pixel.
    setAntialiasing(false);
    setSmooth(false);
    // setPayload returns early for the payload the item starts with, so image_ must be filled
    // here.
    image_ = qrcode::makeImage(payload_);
}

void QRCodePicture::setPayload(const QString& payload) {
    if (payload_ == payload) {
        return;
    }
    payload_ = payload;
    image_ = qrcode::makeImage(payload_);
    emit payloadChanged();
    update();
}

QString QRCodePicture::accessibleName() {
    return onboardingtexts::qrName();
}

QString QRCodePicture::unavailableText() {
    return onboardingtexts::qrUnavailable();
}

void QRCodePicture::paint(QPainter* painter) {
    if (!image_) {
        return;
    }
    const QSizeF fitted = QSizeF(image_->size()).scaled(size(), Qt::KeepAspectRatio);
    // Centres the code: a 200 by 100 item gets a 100 by 100 picture, 50 from the left.
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, *image_);
}
