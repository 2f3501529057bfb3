#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSGGeometryNode>

// A scene-graph node that puts the window's own colour (transparent, over
// the desktop) back in its rectangles under a shader renderer (OpenGL,
// Vulkan): drawn with blending off in its place among the items, it
// replaces whatever lay beneath it there.
class ClearingCutNode : public QSGGeometryNode {
public:
    explicit ClearingCutNode(const QColor& background);

    void setRects(const QList<QRectF>& rects);
};
