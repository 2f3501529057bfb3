#pragma once

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/Flow.h"

#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

// The small slide stage beside the flow editor's lines: drawn from the
// deck's PDF, opened once, and moved to the line being previewed or read.
// The program's is a stage model on the GUI side; tests record the calls.
class FlowPreview {
public:
    // The size of the preview in points, and its scale.
    static constexpr QSizeF screen{560, 315};
    static constexpr double scale = 2;

    virtual ~FlowPreview() = default;

    // Opens the deck's PDF; false when it does not open.
    virtual bool open(const QString& pdf) = 0;
    // Draws the deck's slides for the flow from the open PDF and shows
    // slide 0 with its first line.
    virtual void load(const Deck& deck, const Flow& flow) = 0;
    // Shows a line: its slide, the pieces earlier lines of that slide
    // brought in, the line and how the slide comes in.
    virtual void go(int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) = 0;
};
