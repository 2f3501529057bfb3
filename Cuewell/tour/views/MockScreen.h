#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

class TourDrawing;
class TourStage;

// A small mock screen with its caption: a desktop with a window, the notch
// hanging from its top edge (open from 0 to 1, its strip's three lines
// showing in the second half of the opening), and the pointer when asked.
class MockScreen {
public:
    static constexpr double screenWidth = 200;
    static constexpr double screenHeight = 126;

    // The notch at an openness: 40 × 8 closed, 128 × 42 open.
    static QSizeF notch(double open) { return {40 + 88 * open, 8 + 34 * open}; }
    // The opacity of the strip's lines in the notch.
    static double linesOpacity(double open);
    // The screen and its caption, from the column's top centre.
    static void draw(TourDrawing& drawing, const QString& name, QPointF topCentre, const QString& title, double open,
                     bool pointer, double pointerTravel, double opacity);
    static double height();
};
