#pragma once

#include "HelvaneKit/results/PlanData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QColor>
#include <QList>
#include <QString>

// A plan on the result card: its title, one row per step on a timeline of
// state dots joined by a line down to the next step, and a footer of the
// cost note and "Approve plan".
struct PlanTimelineLook {
    static constexpr double titleBottom = 10;
    static constexpr double rowSpacing = 12;
    static constexpr double railWidth = 10;
    static constexpr double dotSide = 10;
    static constexpr double dotOutline = 1.5;
    static constexpr double dotTop = 4;
    static constexpr double connectorWidth = 1;
    static constexpr double detailSpacing = 2;
    static constexpr double detailBottom = 12;
    static constexpr double firstLineSpacing = 6;
    static constexpr double secondLineSpacing = 5;

    struct Row {
        QString id;
        QString title;
        QString when;
        // The provider's glyph, drawn in its accent colour.
        QString mark;
        QColor markColour;
        // The owner, the provider (none for the test provider) and the
        // state's label, joined by " · ".
        QString ownerLine;
        // The dot's outline; filled only for an active step.
        ResultColour outline = ResultColour::secondary;
        bool filled = false;
        // Every row but the last joins the next one.
        bool joinsNext = false;
        QString accessibleName;
    };

    QString title;
    QList<Row> rows;
    QString costNote;
    QString approveTitle;

    static PlanTimelineLook of(const PlanData& data);
    static QString ownerLine(const PlanData::Step& step);
};
