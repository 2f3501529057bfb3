#pragma once

#include "HelvaneUI/activity/MindMapGraph.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

// The task map's edge layer: each edge a cubic curve from the right edge
// of its lane's card to the left edge of its work's card, and a light
// running along it while its work flows, once per period (1.8 s for
// running work, 2.8 s for waiting work), the lights of different edges
// offset by a seed of their ids. Under reduce motion every light rests at
// 82 % of its edge at full strength. Pure; any thread.
namespace mindmapedges {

struct Curve {
    QPointF start;
    QPointF first;
    QPointF second;
    QPointF end;
    bool operator==(const Curve&) const = default;
};

// From (A.x + 70, A.y) to (B.x − 70, B.y) through (M, A.y) and (M, B.y),
// M halfway across.
Curve curve(QPointF from, QPointF to);
// The point at `p` on that curve.
QPointF point(QPointF from, QPointF to, double p);

// The UTF-8 bytes of the edge's id folded by h × 31 + byte, in 16 bits.
quint16 seed(const QString& edgeId);
double period(MindMapGraph::Flow flow);
// Where the light stands at `seconds` since 1 January 2001, UTC: from 0 at
// the lane to 1 at the work.
double phase(double seconds, MindMapGraph::Flow flow, quint16 seed, bool reduceMotion);
// The light fades in over the first sixth of its run and out over the last.
double strength(double phase, bool reduceMotion);

// One light: its centre, colour and strength (the inner disc's opacity).
struct Light {
    QPointF centre;
    QColor colour;
    double strength = 0;
    bool operator==(const Light&) const = default;
};
QList<Light> lights(const QList<MindMapGraph::Edge>& edges, const QHash<QString, QPointF>& positions, double seconds,
                    bool reduceMotion);

// The strokes as SVG path data, one path per look.
struct Strokes {
    QString active;
    QString waiting;
    // Solid edges of no flow.
    QString resting;
    // Dashed edges (finished work).
    QString dashed;
    bool operator==(const Strokes&) const = default;
};
Strokes strokes(const QList<MindMapGraph::Edge>& edges, const QHash<QString, QPointF>& positions);

bool anyFlows(const QList<MindMapGraph::Edge>& edges);

}  // namespace mindmapedges
