#pragma once

#include "HelvaneUI/canvas/SpeechBubblePath.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QString>

// The speech bubble block's look: its tone's accent, mark and outline, and
// which way the block lines up and pops in from its tail.
struct BubbleLook {
    QColor accent;
    // A symbol name, empty for none.
    QString icon;
    QColor outline;

    // Compared exactly: "idea", "warning" and "success" have their own
    // accent and mark; "answer" and any other word are blue without a mark,
    // "answer" alone without a visible outline.
    static BubbleLook ofTone(const QString& tone);

    // The block lines up at the trailing edge only under a trailing tail.
    static bool alignsTrailing(BubbleTail tail) { return tail == BubbleTail::trailing; }
    // The pop-in's anchor as a fraction of the bubble's width (at its top).
    static double popAnchor(BubbleTail tail);

    static constexpr double radius = 14;
    static constexpr double spacing = 8;
    static constexpr double iconSize = 12;
    static constexpr double iconTop = 2;
    static constexpr double textSize = 13.5;
    static constexpr double paddingH = 13;
    static constexpr double paddingV = 10;
    static constexpr double outlineWidth = 0.8;
    static constexpr double hiddenScale = 0.92;
    static QColor fill();
    // The pop-in when the block first appears.
    static Motion pop();
};
