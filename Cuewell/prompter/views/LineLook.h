#pragma once

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/SpokenText.h"

#include <QString>
#include <QVariantMap>

// How one line of the live strip is drawn, by its kind: the exact words to
// read, a cue or comment with its symbol, or the answer to a private
// question under its header.
struct LineLook {
    PanelKinds::LineDrawing drawing = PanelKinds::LineDrawing::Reading;
    // The symbol before a cue or comment, at 12 points semibold in pale blue.
    QString symbol;
    double textSize = 22;
    int textWeight = 600;
    int maxLines = 2;
    double lineSpacing = 0;
    // A new line enters growing from this scale, anchored at its top
    // leading corner (1: it only fades in).
    double entryScale = 1;
    // The reply's header, one line at 10.5 points medium.
    QString header;
    SpokenText spoken;

    static constexpr double symbolSize = 12;
    static constexpr double headerSize = 10.5;
    static constexpr double markSpacing = 7;
    static constexpr double replySpacing = 2;
    // A new line of exact words grows in from this scale.
    static constexpr double readingEntryScale = 0.94;
    // Stepped back, the line is dimmed; a narrowed panel may shrink it.
    static constexpr double steppedBackOpacity = 0.85;
    static constexpr double narrowedScale = 0.7;

    // `back`: how far the user has stepped back (a reading line shows whole
    // then, not windowed).
    static LineLook of(const Prompter::Line& line, int back);

    QVariantMap toVariant() const;

    bool operator==(const LineLook&) const = default;
};
