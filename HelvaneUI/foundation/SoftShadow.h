#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A blurred shadow under a rounded shape the size of this item: the shape
// in `color`, moved down by `offsetY` and blurred by `blur` (the shadow's
// radius). It draws beyond the item's bounds, where the blur fades out, in
// every Qt Quick renderer. The blur is done once per look and reused for
// presses, fades and resizes (see ShadowPatch).
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double blur() const { return blur_; }
    void setBlur(double blur);
    double offsetY() const { return offsetY_; }
    void setOffsetY(double offsetY);
    double radius() const { return radius_; }
    void setRadius(double radius);

signals:
    void colorChanged();
    void blurChanged();
    void offsetYChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor color_ = Qt::transparent;
    double blur_ = 0;
    double offsetY_ = 0;
    double radius_ = 0;
};
