#pragma once

#include "HelvaneKit/results/BeforeAfterData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QColor>
#include <QString>

#include <optional>

// A visual check of a change: the header with the check count, the area
// comparing the Before and After panels at a split the user moves, and the
// footer naming device, viewport and commit.
struct BeforeAfterLook {
    static constexpr double spacing = 10;
    static constexpr double areaHeight = 170;
    static constexpr double panelRadius = 10;
    static constexpr double captionPadding = 10;
    static constexpr double captionSpacing = 2;
    static constexpr double dividerWidth = 1.5;
    static constexpr double handleSide = 22;
    static constexpr double handleSymbolSize = 9;
    static constexpr qsizetype commitCut = 7;
    static constexpr qsizetype artifactCut = 8;
    static constexpr double step = 0.1;
    static constexpr double initialSplit = 0.5;

    struct Panel {
        QString label;
        QString caption;
        QColor fill;
        // Whether the caption sits at the leading corner (Before) or the
        // trailing one (After).
        bool leading = false;
    };

    QString title;
    QString checks;
    ResultColour checksColour = ResultColour::success;
    Panel before;
    Panel after;
    QString footer;
    QString areaName;

    static BeforeAfterLook of(const BeforeAfterData& data);
    // One panel: "Before" (compared exactly) or the After kind.
    static Panel panel(const QString& label, const std::optional<QString>& artifactId);

    // The split where the pointer is: x over the area's width (1 at the
    // least), clamped to 0…1.
    static double splitAt(double x, double width);
    // The split after one step of assistive technology, clamped.
    static double stepped(double split, bool increase);
    // The spoken value: the share showing Before, as whole percent.
    static QString spokenValue(double split);
};
