#pragma once

#include <QPolygonF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Puts the window's own colour (transparent, over the desktop) back
// wherever something was drawn beneath it outside an outline, so the panel's
// face ends at the panel's curves, as Qt Quick's renderers clip items to
// rectangles only. The outline is a polygon in the item's coordinates; the
// cut keeps `margin` points around it (half of a rim stroked along it) and
// one device pixel more, so the outline's own smoothed edge stays as it was
// drawn. The software renderer's painter clears the cut's path; a shader
// renderer writes it as whole pixels with blending off, worked out once per
// geometry, so no layer and no clip of the renderer's own is involved.
class OutlineCut : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant outline READ outline WRITE setOutline NOTIFY outlineChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit OutlineCut(QQuickItem* parent = nullptr);

    QVariant outline() const { return QVariant::fromValue(outline_); }
    void setOutline(const QVariant& value);
    double margin() const { return margin_; }
    void setMargin(double value);

signals:
    void outlineChanged();
    void marginChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void cutAgain();

    QPolygonF outline_;
    double margin_ = 0;
    bool changed_ = true;
};
