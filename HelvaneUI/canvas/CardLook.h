#pragma once

#include "HelvaneKit/canvas/CanvasCard.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <utility>

// How one card of a cards block looks: a tile with the state's dot, the
// title (two lines at most), a badge at the trailing edge and a subtitle
// (three lines at most) under them. The tile takes the width it is given;
// its surfaces are fixed translucent whites, only its texts take the
// palette.
struct CardLook {
    static constexpr double padding = 10;
    static constexpr double spacing = 4;
    static constexpr double headerSpacing = 6;
    static constexpr double dotSize = 6;
    static constexpr double badgePaddingH = 6;
    static constexpr double badgePaddingV = 2;
    static constexpr double radius = 11;
    static constexpr double borderWidth = 0.6;
    static constexpr int titleLines = 2;
    static constexpr int subtitleLines = 3;

    static QFont titleFont();
    static QFont badgeFont();
    static QFont subtitleFont();
    static QColor fill();
    static QColor border();
    static QColor badgeFill();

    QColor dot;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> badge;

    static CardLook of(const CanvasCard& card);

    // The widths the header row of a tile `width` wide gives the title and
    // the badge (its padding included; none without a badge), from the
    // natural widths of their texts. The row holds the dot, the title, a
    // spacer of no least length and the badge, spaced evenly.
    static std::pair<double, double> headerWidths(double title, std::optional<double> badge, double width);

    // How a row of `available` width is shared by two texts that each want
    // their natural width: both get it when they fit; otherwise the narrower
    // keeps its own when that is under half, and the other takes the rest;
    // else each takes half. So a long badge pushes the title.
    static std::pair<double, double> shareRow(double first, double second, double available);
};
