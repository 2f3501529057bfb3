/*
 * Turns a git action and a progress into a list of shapes, and separately into the words, symbol
 * and link that go with it. draw() lays down the upper lane first and then adds what the action
 * needs, handing merges and transfers to their own helpers; paint() strokes or fills the finished
 * list in order, so later shapes cover earlier ones. Nothing is kept between calls, so the same
 * action, size and progress give the same shapes. Action texts are matched exactly, and an unknown
 * one is treated as a commit in the verb, the symbol and the picture alike.
 */
#include "GitEventDrawing.h"

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace gitevent {

namespace {

constexpr double laneInset = 8;
// Distance of each lane from the top or bottom edge: at height 64 the lanes lie at y = 16 and y =
// 48, 32 apart.
constexpr double laneOffset = 16;
constexpr double commitRadius = 4.5;
constexpr double lineWidth = 2.2;
constexpr double dashLength = 3;

double clamped(double progress) {
    return std::clamp(progress, 0.0, 1.0);
}

Shape line(QPointF from, QPointF to, QColor colour) {
    Shape shape;
    shape.path.moveTo(from);
    shape.path.lineTo(to);
    shape.colour = colour;
    shape.start = from;
    shape.end = to;
    return shape;
}

Shape dot(QPointF centre, double radius, QColor colour) {
    Shape shape;
    shape.kind = Shape::Kind::dot;
    shape.path.addEllipse(centre, radius, radius);
    shape.colour = colour;
    shape.start = centre;
    shape.radius = radius;
    return shape;
}

QPointF lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

// The quadratic curve from its start to the fraction `f` of its length.
Shape trimmedCurve(QPointF from, QPointF control, QPointF to, double f, QColor colour) {
    QPainterPath whole;
    whole.moveTo(from);
    whole.quadTo(control, to);
    // The curve's parameter does not advance evenly with distance, so the length fraction is
    // converted to t first; using f directly would make the tip speed up and slow down. A full f
    // skips the conversion and ends exactly at `to`.
    const double t = f >= 1 ? 1 : whole.percentAtLength(whole.length() * f);
    // The first part of the curve split at t is itself a quadratic curve.
    const QPointF nearControl = lerp(from, control, t);
    // Both lerps must use the same t, as in de Casteljau's split; at t = 1 nearControl is
    // `control` and end is `to`.
    const QPointF end = lerp(nearControl, lerp(control, to, t), t);
    Shape shape;
    shape.path.moveTo(from);
    shape.path.quadTo(nearControl, end);
    shape.colour = colour;
    shape.start = from;
    shape.end = end;
    return shape;
}

// The commits stand at fixed x positions and only the connecting curve grows with f. `lower` is
// the lower lane's y; the upper lane is already in the list.
void drawMerge(std::vector<Shape>& shapes, bool request, double lower, double f) {
    const double top = laneOffset;
    shapes.push_back(line({20, top}, {40, lower}, sideColour));
    shapes.push_back(line({40, lower}, {100, lower}, sideColour));
    shapes.push_back(dot({10, top}, commitRadius, mainColour));
    shapes.push_back(dot({60, lower}, commitRadius, sideColour));
    shapes.push_back(dot({85, lower}, commitRadius, sideColour));
    // At f = 0 the curve would have no length, so it is left out.
    if (f > 0) {
        Shape curve = trimmedCurve({100, lower}, {126, lower}, {128, top}, f,
                                   request ? lookcolour::withOpacity(sideColour, 0.6) : sideColour);
        curve.dashed = request;
        shapes.push_back(curve);
    }
    if (f >= 1) {
        // Pushed after the curve so that it covers the tip where it meets the upper lane.
        shapes.push_back(dot({128, top}, 6, request ? sideColour : doneColour));
    }
}

void drawTransfer(std::vector<Shape>& shapes, bool pull, QSizeF size, double f) {
    const double lower = size.height() - laneOffset;
    const double travel = size.height() - 2 * laneOffset;
    // back() must be the upper lane, which draw() pushes just before the call. The lane the
    // commits leave keeps its full colour and the one they reach is faded.
    shapes.back().colour = pull ? mainColour : lookcolour::withOpacity(mainColour, 0.5);
    shapes.push_back(line({laneInset, lower}, {size.width() - laneInset, lower},
                          pull ? lookcolour::withOpacity(sideColour, 0.5) : sideColour));
    for (int at = 0; at < 3; ++at) {
        const double x = 50 + 26 * at;
        // Counted in seconds of play time: each dot starts 0.25 after the one before and travels
        // for 1. At f = 0.5 the three have q = 0.8, 0.55 and 0.3; at f = 1 the last has 1.6 - 0.5
        // = 1.1, so all have arrived.
        const double q = playSeconds * f - 0.25 * at;
        const QColor source = pull ? mainColour : sideColour;
        // A dot whose turn has not come waits on its source lane.
        if (q < 0) {
            shapes.push_back(dot({x, pull ? laneOffset : lower}, commitRadius, source));
            continue;
        }
        const double moved = std::min(q, 1.0);
        const double y = pull ? laneOffset + travel * moved : lower - travel * moved;
        shapes.push_back(dot({x, y}, commitRadius, moved >= 1 ? doneColour : source));
    }
}

}  // namespace

QString verb(const QString& action) {
    if (action == u"pr") {
        return QStringLiteral("Pull request opened");
    }
    if (action == u"merge") {
        return QStringLiteral("Merged");
    }
    if (action == u"pull") {
        return QStringLiteral("Pulled");
    }
    if (action == u"push") {
        return QStringLiteral("Pushed");
    }
    if (action == u"rebase") {
        return QStringLiteral("Rebased");
    }
    if (action == u"branch") {
        return QStringLiteral("New branch");
    }
    return QStringLiteral("Committed");
}

QString symbol(const QString& action) {
    if (action == u"pr" || action == u"merge") {
        return symbolName("arrow.triangle.merge");
    }
    if (action == u"pull") {
        return symbolName("arrow.down.circle");
    }
    if (action == u"push") {
        return symbolName("arrow.up.circle");
    }
    if (action == u"rebase") {
        return symbolName("arrow.triangle.swap");
    }
    if (action == u"branch") {
        return symbolName("arrow.triangle.branch");
    }
    return symbolName("checkmark.circle");
}

// Pull and push name both sides, filling a blank one with "origin" or "local"; other actions join
// only the sides given. A push with blank names and a count of 1 reads "local → origin · 1
// commit", while a merge with only `from` set to "fix" and no count reads "fix", without an arrow.
QString lanes(const GitEvent& event) {
    QString count;
    if (event.count) {
        count = QStringLiteral(" \u00B7 ") + QString::number(*event.count) +
                (*event.count == 1 ? QStringLiteral(" commit") : QStringLiteral(" commits"));
    }
    const QString arrow = QStringLiteral(" \u2192 ");
    const auto orElse = [](const QString& name, const char* fallback) {
        return name.isEmpty() ? QString::fromLatin1(fallback) : name;
    };
    if (event.action == u"pull") {
        return orElse(event.from, "origin") + arrow + orElse(event.to, "local") + count;
    }
    if (event.action == u"push") {
        return orElse(event.from, "local") + arrow + orElse(event.to, "origin") + count;
    }
    QStringList sides;
    for (const QString& side : {event.from, event.to}) {
        if (!side.isEmpty()) {
            sides << side;
        }
    }
    return sides.join(arrow) + count;
}

QString openText() {
    return QStringLiteral("Open PR");
}

std::optional<QUrl> openAddress(const std::optional<QString>& url) {
    if (!url || !url->startsWith(u"https://")) {
        return std::nullopt;
    }
    const QUrl address(*url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) {
        return std::nullopt;
    }
    return address;
}

// Two parabolas that meet at 0.5: a raw 0.25 gives 2 * 0.0625 = 0.125, and 0.75 gives 1 - 0.25 / 2
// = 0.875.
double eased(double raw) {
    const double r = clamped(raw);
    if (r < 0.5) {
        return 2 * r * r;
    }
    const double rest = 2 - 2 * r;
    return 1 - rest * rest / 2;
}

std::vector<Shape> draw(const QString& action, QSizeF size, double progress) {
    const double f = clamped(progress);
    const double top = laneOffset;
    const double lower = size.height() - laneOffset;
    std::vector<Shape> shapes;
    // The upper lane has to come first: dots are painted over it, and drawTransfer recolours it as
    // the last shape in the list.
    shapes.push_back(line({laneInset, top}, {size.width() - laneInset, top}, mainColour));
    if (action == u"merge" || action == u"pr") {
        drawMerge(shapes, action == u"pr", lower, f);
    } else if (action == u"pull" || action == u"push") {
        drawTransfer(shapes, action == u"pull", size, f);
    } else if (action == u"rebase") {
        shapes.push_back(dot({30, top}, commitRadius, mainColour));
        shapes.push_back(dot({60, top}, commitRadius, mainColour));
        // Both commits rise from the lower lane while sliding right, from x = 40 and 62 to 92 and
        // 116, which puts them past the dot at 60 when they land on the upper lane.
        const double y = lower - (size.height() - 2 * laneOffset) * f;
        const QColor colour = f >= 1 ? doneColour : sideColour;
        shapes.push_back(dot({40 + 52 * f, y}, commitRadius, colour));
        shapes.push_back(dot({62 + 54 * f, y}, commitRadius, colour));
    } else if (action == u"branch") {
        shapes.push_back(dot({40, top}, commitRadius, mainColour));
        // At f = 1 the line ends at x = 40 + width - 48, which is laneInset short of the right
        // edge, and on the lower lane's y.
        shapes.push_back(
            line({40, top}, {40 + (size.width() - 48) * f, top + (size.height() - 2 * laneOffset) * f}, sideColour));
    } else {
        shapes.push_back(dot({30, top}, commitRadius, mainColour));
        shapes.push_back(dot({70, top}, commitRadius, mainColour));
        // The 0.01 keeps the circle from having a zero radius at the start.
        shapes.push_back(dot({110, top}, 0.01 + commitRadius * f, doneColour));
    }
    return shapes;
}

void paint(QPainter& painter, const std::vector<Shape>& shapes) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Shape& shape : shapes) {
        if (shape.kind == Shape::Kind::dot) {
            // Without a pen the dot keeps its exact radius; an outline would widen it by half the
            // line width.
            painter.setPen(Qt::NoPen);
            painter.setBrush(shape.colour);
            painter.drawPath(shape.path);
            continue;
        }
        QPen pen(shape.colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        if (shape.dashed) {
            // Qt's dashes are in units of the pen's width.
            pen.setDashPattern({dashLength / lineWidth, dashLength / lineWidth});
            pen.setDashOffset(0);
        }
        painter.setPen(pen);
        // drawPath also fills, so a brush left over from a dot would fill the area under a curve.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape.path);
    }
}

}  // namespace gitevent
