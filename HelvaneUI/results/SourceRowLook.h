#pragma once

#include "HelvaneKit/results/ResearchData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QFont>
#include <QList>
#include <QString>

// One consulted source as a row: its number in a badge, the title over the
// publisher and date, and whether it was verified. The citations block and
// the research view draw it with slightly different type and wording.
struct SourceRowLook {
    enum class Variant {
        citations,
        research
    };

    static constexpr double spacing = 8;
    static constexpr double badgeSide = 16;

    QString number;
    QString title;
    QString sourceLine;
    QString verification;
    ResultColour verificationColour = ResultColour::muted;
    QFont titleFont;
    QFont lineFont;
    // Whether the row is read as one item (the citations block).
    bool grouped = false;
    QString accessibleName;

    static SourceRowLook of(const ResearchData::Source& source, qsizetype position, Variant variant);
    static QList<SourceRowLook> rowsOf(const QList<ResearchData::Source>& sources, Variant variant);
};
