#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A picture in a rounded frame the size of the item: filling the frame and
// cut evenly where it overflows (`fills`), or whole inside the frame less
// `inset` on every side, centred. Drawn smoothly at the window's pixel
// density; nothing without a picture, and it takes no clicks.
class FramedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QImage, carried through QML as a plain value.
    Q_PROPERTY(QVariant picture READ pictureValue WRITE setPictureValue NOTIFY pictureChanged)
    Q_PROPERTY(bool fills READ fills WRITE setFills NOTIFY frameChanged)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY frameChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY frameChanged)

public:
    explicit FramedPicture(QQuickItem* parent = nullptr);

    QVariant pictureValue() const { return picture_; }
    void setPictureValue(const QVariant& picture);
    bool fills() const { return fills_; }
    void setFills(bool fills);
    double inset() const { return inset_; }
    void setInset(double inset);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double cornerRadius);

    void paint(QPainter* painter) override;

    // Where a picture of `size` is drawn in `frame`: filling it (and
    // overflowing) or fitting inside it, centred.
    static QRectF placed(QSizeF size, QRectF frame, bool fills);

signals:
    void pictureChanged();
    void frameChanged();

private:
    QImage picture_;
    bool fills_ = true;
    double inset_ = 0;
    double cornerRadius_ = 0;
};
