#pragma once

#include "Cuewell/tour/views/StageItemKinds.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// One colour stop of a gradient fill, at a position from 0 to 1.
struct StageStop {
    double position = 0;
    QColor color;
    bool operator==(const StageStop&) const = default;
};

// One entry of a tour picture's display list, in the stage's points: what
// to draw, where, and how. The list of a frame is worked out whole from
// the stage's scene, narration and time; the view only paints it.
struct StageItem {
    using Kind = StageItemKinds::Kind;

    // Names the entry for tests and for the view's delegates.
    QString name;
    Kind kind = Kind::Box;
    // The entry's box before scaling.
    QRectF frame;
    // Follows the clock at once.
    double opacity = 1;
    // The row's own opacity in the reading script, which glides on the
    // script's spring with the row's place and size.
    double fade = 1;
    // The fill of a box, the ink of a text or the tint of a symbol.
    QColor color;
    double radius = 0;
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
    // A gradient fill in place of `color` when not empty (two or three
    // stops), top to bottom or leading to trailing; a diagonal entry's
    // runs from the top leading corner to the bottom trailing one.
    QList<StageStop> stops;
    bool horizontal = false;
    QString text;
    QFont font;
    // Scaled by `scale` about `origin`, given from the frame's top left.
    double scale = 1;
    QPointF origin;
    // Only what lies inside this rectangle of the stage shows; none when
    // empty.
    QRectF clip;
    // The place, size and fade of the entry glide to new values on the
    // reading script's spring instead of taking them at once.
    bool springs = false;

    bool operator==(const StageItem&) const = default;
};

using StageItems = QList<StageItem>;
