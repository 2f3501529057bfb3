#pragma once

#include "HelvaneKit/results/NarrativeData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The written part of a result: an optional heading, the paragraphs, the
// numbered findings (the first 3 when compact, else 20) and the points the
// agent is unsure of.
struct NarrativeBlockLook {
    static constexpr qsizetype fullFindings = 20;
    static constexpr qsizetype compactFindings = 3;
    static constexpr double spacing = 8;
    static constexpr double paragraphLineGap = 3;
    static constexpr double findingSpacing = 6;
    static constexpr double findingRowSpacing = 8;
    static constexpr double badgeSide = 16;
    static constexpr double uncertaintySpacing = 3;

    struct Finding {
        QString number;
        QString text;
    };

    // Present, even empty, when the payload has one.
    std::optional<QString> heading;
    // Every paragraph, equal ones too (they are told apart by position).
    QStringList paragraphs;
    QList<Finding> findings;
    // "Uncertain", shown only above uncertainties.
    QString uncertainHeading;
    // Each uncertainty after "· ".
    QStringList uncertainties;

    static NarrativeBlockLook of(const NarrativeData& data, bool compact);
};
