#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The prompter panel's outline over the item's own size, for the panel's
// shape items and for the window's shape on the desktop: the strip
// (narrowed by its cuts, or the island's rounded rectangle), the notch
// silhouette upside down, or the notch rim alone as an open line. It is
// computed here once per geometry, when the item is next polished, however
// many of its inputs change together (a size animation moves several in
// one frame), and handed to the shapes as a polygon, which they take as it
// is. An outline that is not shown is not computed.
class PanelOutline : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double stripLeft READ stripLeft WRITE setStripLeft NOTIFY geometryInputChanged)
    Q_PROPERTY(double stripRight READ stripRight WRITE setStripRight NOTIFY geometryInputChanged)
    Q_PROPERTY(double stripRound READ stripRound WRITE setStripRound NOTIFY geometryInputChanged)
    Q_PROPERTY(bool island READ island WRITE setIsland NOTIFY geometryInputChanged)
    Q_PROPERTY(bool upsideDown READ upsideDown WRITE setUpsideDown NOTIFY geometryInputChanged)
    Q_PROPERTY(bool rimOnly READ rimOnly WRITE setRimOnly NOTIFY geometryInputChanged)
    // The polygon as shapes take it (PathPolyline's `path`).
    Q_PROPERTY(QVariant points READ points NOTIFY polygonChanged)

public:
    explicit PanelOutline(QQuickItem* parent = nullptr);

    double stripLeft() const { return stripLeft_; }
    void setStripLeft(double value);
    double stripRight() const { return stripRight_; }
    void setStripRight(double value);
    double stripRound() const { return stripRound_; }
    void setStripRound(double value);
    bool island() const { return island_; }
    void setIsland(bool value);
    bool upsideDown() const { return upsideDown_; }
    void setUpsideDown(bool value);
    bool rimOnly() const { return rimOnly_; }
    void setRimOnly(bool value);

    // The outline as drawn, in the item's coordinates: closed unless it is
    // the rim alone, its curves flattened finely enough for the screen's
    // pixel density.
    QPolygonF polygon() const { return polygon_; }
    QVariant points() const { return QVariant::fromValue(polygon_); }
    // The outline's path for an item of `size`.
    QPainterPath path(QSizeF size) const;
    // How many times the outline was computed.
    int computed() const { return computed_; }

signals:
    void geometryInputChanged();
    void polygonChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    template <typename T>
    void set(T& field, T value);
    void changed();

    double stripLeft_ = 0;
    double stripRight_ = 0;
    double stripRound_ = 28;
    bool island_ = false;
    bool upsideDown_ = false;
    bool rimOnly_ = false;
    QPolygonF polygon_;
    int computed_ = 0;
};
