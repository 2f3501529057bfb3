#include "HelvaneUI/activity/MindMapEdges.h"

#include "HelvaneUI/activity/MindMapLooks.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace mindmapedges {

namespace {

using Flow = MindMapGraph::Flow;

constexpr double cardReach = 70;
constexpr double restingPhase = 0.82;

QString number(double value) {
    return QString::number(value, 'f', 2);
}

void append(QString& path, const Curve& curve) {
    path += u"M "_s + number(curve.start.x()) + u' ' + number(curve.start.y()) + u" C "_s + number(curve.first.x()) +
            u' ' + number(curve.first.y()) + u' ' + number(curve.second.x()) + u' ' + number(curve.second.y()) + u' ' +
            number(curve.end.x()) + u' ' + number(curve.end.y()) + u' ';
}

}  // namespace

Curve curve(QPointF from, QPointF to) {
    const double middle = (from.x() + to.x()) / 2;
    return {{from.x() + cardReach, from.y()}, {middle, from.y()}, {middle, to.y()}, {to.x() - cardReach, to.y()}};
}

QPointF point(QPointF from, QPointF to, double p) {
    const Curve c = curve(from, to);
    const double q = 1 - p;
    return c.start * (q * q * q) + c.first * (3 * q * q * p) + c.second * (3 * q * p * p) + c.end * (p * p * p);
}

quint16 seed(const QString& edgeId) {
    quint16 h = 0;
    for (const char byte : edgeId.toUtf8()) {
        h = quint16(h * 31 + quint8(byte));
    }
    return h;
}

double period(Flow flow) {
    return flow == Flow::waiting ? 2.8 : 1.8;
}

double phase(double seconds, Flow flow, quint16 seed, bool reduceMotion) {
    if (reduceMotion) {
        return restingPhase;
    }
    const double run = seconds / period(flow) + double(seed) / 65535;
    return run - std::floor(run);
}

double strength(double phase, bool reduceMotion) {
    if (reduceMotion) {
        return 1;
    }
    return std::min(1.0, 6 * std::min(phase, 1 - phase));
}

QList<Light> lights(const QList<MindMapGraph::Edge>& edges, const QHash<QString, QPointF>& positions, double seconds,
                    bool reduceMotion) {
    QList<Light> shown;
    for (const MindMapGraph::Edge& edge : edges) {
        const auto from = positions.constFind(edge.from);
        const auto to = positions.constFind(edge.to);
        if (edge.flow == Flow::none || from == positions.cend() || to == positions.cend()) {
            continue;
        }
        const double p = phase(seconds, edge.flow, seed(edge.id()), reduceMotion);
        shown.append({point(*from, *to, p), edge.flow == Flow::waiting ? MindMapLooks::orange() : QColor(Qt::white),
                      strength(p, reduceMotion)});
    }
    return shown;
}

Strokes strokes(const QList<MindMapGraph::Edge>& edges, const QHash<QString, QPointF>& positions) {
    Strokes paths;
    for (const MindMapGraph::Edge& edge : edges) {
        const auto from = positions.constFind(edge.from);
        const auto to = positions.constFind(edge.to);
        if (from == positions.cend() || to == positions.cend()) {
            continue;
        }
        QString& path = edge.dashed                  ? paths.dashed
                        : edge.flow == Flow::active  ? paths.active
                        : edge.flow == Flow::waiting ? paths.waiting
                                                     : paths.resting;
        append(path, curve(*from, *to));
    }
    return paths;
}

bool anyFlows(const QList<MindMapGraph::Edge>& edges) {
    return std::any_of(edges.begin(), edges.end(),
                       [](const MindMapGraph::Edge& edge) { return edge.flow != Flow::none; });
}

}  // namespace mindmapedges
