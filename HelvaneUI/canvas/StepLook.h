#pragma once

#include "HelvaneKit/canvas/CanvasItem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// How one row of a steps flow looks: a round marker in the colour of the
// step's effective state with its inner mark, a connector down to the next
// row (every row but the last), and the step's text, quiet while waiting.
struct StepLook {
    static constexpr double markerSize = 16;
    static constexpr double markerOpacity = 0.18;
    static constexpr double rowSpacing = 10;
    static constexpr double connectorWidth = 1.5;
    static constexpr double connectorLeast = 14;
    static constexpr double textTop = 0.5;
    static constexpr double textBottom = 8;
    static constexpr double spinnerScale = 0.55;
    // The inner symbols are bold: lines at least this wide.
    static constexpr double markLineWidth = 1.6;

    static QFont textFont();

    QString text;
    // The item's state when it has one (whatever it says), else "done" when
    // it is done, else "waiting".
    QString state;
    QColor colour;
    // The marker's disc: the state's colour at 18 % of its own opacity.
    QColor markerFill;
    // A turning spinner for a working step, otherwise a symbol in the
    // state's colour at `symbolSize`.
    bool spinner = false;
    QString symbol;
    double symbolSize = 0;
    bool quietText = false;
    // Green at 50 % below a done or ok step, white at 12 % below any other;
    // none on the last row.
    std::optional<QColor> connector;

    static QString effectiveState(const CanvasItem& item);
    static QList<StepLook> of(const std::vector<CanvasItem>& items);
};
