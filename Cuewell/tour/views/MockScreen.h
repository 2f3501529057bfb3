#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class TourDrawing;
class TourStage;

// A small mock screen with its caption: the top of a Linux desktop, its
// panel along the top edge, with a window; the prompter's strip coming down
// from the top edge when the screen shows it (open from 0 to 1, its three
// lines showing in the second half of the way), and the pointer when asked.
class MockScreen {
public:
    static constexpr double screenWidth = 200;
    static constexpr double screenHeight = 126;
    // The desktop's panel along the top edge.
    static constexpr double panelHeight = 9;
    static constexpr QSizeF stripSize{128, 42};

    // The strip at an openness, from the screen's top edge: wholly above
    // it closed, coming down until its top meets the edge open.
    static QRectF strip(double open) {
        return {-stripSize.width() / 2, stripSize.height() * (open - 1), stripSize.width(), stripSize.height()};
    }
    // The opacity of the strip's lines.
    static double linesOpacity(double open);
    // The screen and its caption, from the column's top centre; `strip` is
    // how far the strip is open, none on a screen that never shows it.
    static void draw(TourDrawing& drawing, const QString& name, QPointF topCentre, const QString& title,
                     std::optional<double> strip, bool pointer, double pointerTravel, double opacity);
    static double height();
};
