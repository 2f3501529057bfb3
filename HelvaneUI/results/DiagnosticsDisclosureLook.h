#pragma once

#include "HelvaneKit/results/DiagnosticsData.h"

#include <QColor>
#include <QString>

#include <optional>

// The technical details of a result kept out of the way: a quiet toggle with
// a chevron and, while open, the lines on a near-black panel with a note
// when they were cut short. The lines are one plain text, one line per line
// feed, so a long log is one text layout.
struct DiagnosticsDisclosureLook {
    static constexpr double spacing = 6;
    static constexpr double labelSpacing = 4;
    static constexpr double lineGap = 2;
    static constexpr double inset = 10;
    static constexpr double radius = 10;
    static constexpr double chevronSize = 9;
    static constexpr double openTurn = 90;

    QString title;
    QString chevron;
    // The chevron's turn in degrees: down while open.
    double turn = 0;
    // The lines joined by line feeds; absent when there are none.
    std::optional<QString> lines;
    // "… truncated", when the lines are not all the output there was.
    std::optional<QString> truncatedNote;

    static DiagnosticsDisclosureLook of(const DiagnosticsData& data, bool open);
    // The panel's fixed fill, near-black under both palettes.
    static QColor panelFill();
};
