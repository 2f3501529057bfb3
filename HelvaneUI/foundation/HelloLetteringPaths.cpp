/*
 * Turns two SVG path texts into painter paths, fits them into a rectangle and cuts them to a drawn
 * length. The parsed paths and their joint bounds are function statics, each built on first use
 * from the one before: text, path, bounds. Fitting and trimming keep nothing and work on copies,
 * so the shared paths stay in design units.
 */
#include "HelvaneUI/foundation/HelloLetteringPaths.h"

#include "HelvaneUI/foundation/SvgPathShape.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>

namespace {

// A target box of the design's own size keeps the parsed paths in the units that fitted() takes
// its ink bounds in.
const QRectF designBox(0, 0, SvgPathShape::designWidth, SvgPathShape::designHeight);

}  // namespace

const QString& HelloLetteringPaths::wordText() {
    // h: up and over the loop, down the stem, the hump; e: the small loop;
    // two l loops; o: round from its top and out to the right.
    static const QString text = QStringLiteral(
        "M14 84 C34 74 58 40 60 20 C61 8 48 6 46 18 C44 40 42 66 40 84 C46 62 58 50 66 52 C76 54 70 84 84 82 "
        "C98 80 114 58 104 52 C94 48 86 72 94 80 C102 88 118 82 124 72 C136 54 146 24 144 14 C142 4 130 8 130 24 "
        "C130 48 128 70 134 80 C140 88 152 82 160 70 C172 52 182 24 180 14 C178 4 166 8 166 24 "
        "C166 48 164 70 170 80 C178 90 198 58 214 54 C198 52 192 84 210 84 C228 84 230 56 216 54 "
        "C224 44 236 50 245 48");
    return text;
}

const QString& HelloLetteringPaths::flickText() {
    static const QString text = QStringLiteral("M246 48 Q257 41 267 43");
    return text;
}

const QPainterPath& HelloLetteringPaths::word() {
    static const QPainterPath path = SvgPathShape(wordText()).path(designBox);
    return path;
}

const QPainterPath& HelloLetteringPaths::flick() {
    static const QPainterPath path = SvgPathShape(flickText()).path(designBox);
    return path;
}

// Both strokes count, so fitting either one with these bounds gives the same scale and offset, and
// the flick keeps its place after the word. The pen's width is not included.
const QRectF& HelloLetteringPaths::inkBounds() {
    static const QRectF bounds = word().boundingRect().united(flick().boundingRect());
    return bounds;
}

// The transform's last call acts on the points first: ink centre to the origin, then scale, then
// out to the rectangle's centre. Ink of 230 x 80 in 500 x 200 gives min(500 / 250, 200 / 100) = 2.
QPainterPath HelloLetteringPaths::fitted(const QPainterPath& path, const QRectF& inkBounds, const QRectF& rect) {
    const double scale = std::min(rect.width() / (inkBounds.width() + 20), rect.height() / (inkBounds.height() + 20));
    QTransform transform;
    transform.translate(rect.center().x(), rect.center().y());
    transform.scale(scale, scale);
    transform.translate(-inkBounds.center().x(), -inkBounds.center().y());
    return transform.map(path);
}

// Flattens the curves, measures all pieces, then walks them again spending the allowed length.
// With segments of 30 and 10 and a fraction of 0.5, 20 is left to spend, so the first segment is
// cut at 20 / 30 of its way.
QList<QPolygonF> HelloLetteringPaths::trimmed(const QPainterPath& path, double fraction) {
    const QList<QPolygonF> pieces = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF& piece : pieces) {
        for (qsizetype i = 1; i < piece.size(); ++i) {
            total += QLineF(piece[i - 1], piece[i]).length();
        }
    }
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    QList<QPolygonF> kept;
    if (left <= 0) {
        return kept;
    }
    for (const QPolygonF& piece : pieces) {
        QPolygonF part;
        if (!piece.isEmpty()) {
            part << piece.front();
        }
        for (qsizetype i = 1; i < piece.size() && left > 0; ++i) {
            const QLineF segment(piece[i - 1], piece[i]);
            if (segment.length() <= left) {
                part << piece[i];
                left -= segment.length();
            } else {
                // This branch needs a segment longer than what is left, which is above 0, so the
                // division never meets a zero length.
                part << segment.pointAt(left / segment.length());
                left = 0;
            }
        }
        if (part.size() > 1) {
            kept << part;
        }
        if (left <= 0) {
            break;
        }
    }
    return kept;
}
