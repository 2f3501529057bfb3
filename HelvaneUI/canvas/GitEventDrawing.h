#pragma once

#include "HelvaneKit/canvas/GitEvent.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class QPainter;

// The git event block's texts and its small picture of two lanes: what
// each action is called and which symbol it carries, the line naming the
// two sides, the address of its "Open PR" button, and the picture's shapes
// at a progress from 0 to 1.
namespace gitevent {

// The picture's size, in points.
inline constexpr double width = 150;
inline constexpr double height = 64;
// How long the picture plays, in seconds.
inline constexpr double playSeconds = 1.6;

inline const QColor mainColour{110, 168, 254};
inline const QColor sideColour{196, 161, 255};
inline const QColor doneColour{74, 222, 128};

QString verb(const QString& action);
QString symbol(const QString& action);
QString lanes(const GitEvent& event);
QString openText();

// The pull request's address, only when it parses and begins "https://".
std::optional<QUrl> openAddress(const std::optional<QString>& url);

// The picture's progress at a raw progress r (clamped to 0…1): quadratic
// ease-in-out.
double eased(double raw);

struct Shape {
    enum class Kind {
        stroke,
        dot
    };
    Kind kind = Kind::stroke;
    // A stroke's line or curve, a dot's circle.
    QPainterPath path;
    // The colour with its opacity.
    QColor colour;
    bool dashed = false;
    // A stroke's start and end; a dot's centre (start) and radius.
    QPointF start;
    QPointF end;
    double radius = 0;
};

// The shapes of the action's picture in a canvas of `size` at the progress
// (clamped to 0…1), in drawing order.
std::vector<Shape> draw(const QString& action, QSizeF size, double progress);

// Paints the shapes: lines 2.2 wide with round caps and mitred joins,
// dashes 3 on and 3 off, dots filled.
void paint(QPainter& painter, const std::vector<Shape>& shapes);

}  // namespace gitevent
