#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A text as a QR code (error correction M, over its UTF-8 bytes), eight
// pixels a module; none when the encoder refuses the text. Pictures are
// kept by payload, so drawing the same code again makes nothing anew.
namespace qrcode {

inline constexpr int pixelsPerModule = 8;
std::optional<QImage> makeImage(const QString& payload);

}  // namespace qrcode

// Draws the QR code of `payload` fitted into the item, keeping its aspect
// and its modules' sharp edges at any size.
class QRCodePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString payload READ payload WRITE setPayload NOTIFY payloadChanged)
    Q_PROPERTY(bool available READ available NOTIFY payloadChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString unavailableText READ unavailableText CONSTANT)

public:
    explicit QRCodePicture(QQuickItem* parent = nullptr);

    QString payload() const { return payload_; }
    void setPayload(const QString& payload);
    bool available() const { return image_.has_value(); }
    static QString accessibleName();
    static QString unavailableText();

    void paint(QPainter* painter) override;

signals:
    void payloadChanged();

private:
    QString payload_;
    std::optional<QImage> image_;
};
