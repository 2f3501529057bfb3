#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A cover picture filling the item with its proportions kept (cut evenly
// at the sides that overflow), drawn smoothly, its corners rounded by
// `cornerRadius`. Nothing is drawn without a picture; it takes no clicks.
class CoverPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QImage, carried through QML as a plain value.
    Q_PROPERTY(QVariant picture READ pictureValue WRITE setPictureValue NOTIFY pictureChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

public:
    explicit CoverPicture(QQuickItem* parent = nullptr);

    QImage picture() const { return picture_; }
    void setPicture(const QImage& picture);
    QVariant pictureValue() const { return picture_; }
    void setPictureValue(const QVariant& picture) { setPicture(picture.value<QImage>()); }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double cornerRadius);

    void paint(QPainter* painter) override;

    // The part of a picture of `size` that fills `frame` with its
    // proportions kept.
    static QRectF filling(QSizeF size, QSizeF frame);

signals:
    void pictureChanged();
    void cornerRadiusChanged();

private:
    QImage picture_;
    double cornerRadius_ = 0;
};
