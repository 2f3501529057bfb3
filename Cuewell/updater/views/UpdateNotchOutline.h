#pragma once

#include <QPolygonF>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The update notch's black outline over the item's size: the notch
// silhouette (shoulders 14, bottom corners 24) hanging from the top edge,
// or on the island a rounded rectangle whose corners are half its height,
// at most 26. The view fills it; the panel window's shape on a desktop
// without a compositing manager follows it.
class UpdateNotchOutline : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool island READ island WRITE setIsland NOTIFY islandChanged)
    // The polygon as shapes take it (PathPolyline's `path`).
    Q_PROPERTY(QVariant points READ points NOTIFY polygonChanged)

public:
    static constexpr double shoulder = 14;
    static constexpr double corner = 24;
    static constexpr double islandCorner = 26;

    explicit UpdateNotchOutline(QQuickItem* parent = nullptr);

    bool island() const { return island_; }
    void setIsland(bool island);
    QPolygonF polygon() const { return polygon_; }
    QVariant points() const { return QVariant::fromValue(polygon_); }
    // The island's corner radius for a pill of that height.
    static double islandRadius(double height);

signals:
    void islandChanged();
    void polygonChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    bool island_ = false;
    QPolygonF polygon_;
};
