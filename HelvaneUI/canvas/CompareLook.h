#pragma once

#include "HelvaneKit/canvas/CanvasOption.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QString>

#include <optional>

// One column of a compare block: whether it is the AI's pick, what its
// button reads and sends, and its frame, which lights up once when the
// block appears (`glow` from 0 to 1) on the picked column alone.
struct CompareLook {
    bool picked = false;
    QString buttonLabel;
    QColor buttonFill;
    // Black on the picked column's white button; else the palette's primary.
    bool buttonInk = false;
    QString choiceText;

    static CompareLook of(const CanvasOption& option, bool picked);
    // The picked column's place: only a pick inside the list counts.
    static std::optional<qsizetype> pickedAt(qsizetype count, std::optional<qint64> pick);
    // "Go with " + the title exactly as stored + ".".
    static QString choiceTextOf(const QString& title);

    static QColor fill(bool picked);
    static QColor border(bool picked, double glow);
    static double borderWidth(bool picked) { return picked ? 1.1 : 0.6; }
    static QColor shadow(bool picked, double glow);

    static QColor blue() { return {110, 168, 254}; }
    static QColor green() { return {74, 222, 128}; }
    static QColor red() { return {255, 105, 97}; }
    // The glow: 1.1 s in and out, 0.4 s after the block appears.
    static Motion glowMotion();
};
