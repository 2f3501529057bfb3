#pragma once

#include <QPointF>
#include <QString>

class TourDrawing;

// A two-option mode switch: the pearl highlight sits behind the left
// option at 0 and behind the right one at 1, sliding between them.
class ModePill {
public:
    static constexpr double optionWidth = 62;
    static constexpr double optionHeight = 22;
    static constexpr double padding = 2;
    static double width() { return 2 * optionWidth + 2 * padding; }
    static double height() { return optionHeight + 2 * padding; }

    static void draw(TourDrawing& drawing, QPointF topLeft, const QString& left, const QString& right,
                     double towardsRight, double opacity);
};
