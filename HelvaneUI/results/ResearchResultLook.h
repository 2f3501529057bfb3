#pragma once

#include "HelvaneKit/results/ResearchData.h"
#include "HelvaneUI/results/SourceRowLook.h"

#include <QList>
#include <QString>

#include <optional>

// A whole research answer: how it came, the question, the summary, the
// findings each marked with a source number, and every source.
struct ResearchResultLook {
    static constexpr double spacing = 8;
    static constexpr double summaryLineGap = 3;
    static constexpr double findingSpacing = 6;

    struct Finding {
        QString bullet;
        QString text;
        // "[n]": the finding's position from 1, capped at the number of
        // sources (0 with none).
        QString marker;
    };

    std::optional<QString> deliveredVia;
    QString question;
    QString summary;
    QList<Finding> findings;
    QList<SourceRowLook> sources;

    static ResearchResultLook of(const ResearchData& data);
};
