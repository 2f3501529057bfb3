#pragma once

#include "HelvaneKit/results/ResultRecord.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QList>
#include <QString>

#include <optional>

// The pills that tell a result's verification (always), a failed or
// partial state, an availability other than available (with its help
// text) and the archive mark, in that order.
struct ResultBadgesLook {
    static constexpr double spacing = 6;

    struct Pill {
        QString text;
        QString symbol;
        ResultColour tint = ResultColour::secondary;
        std::optional<QString> help;

        bool operator==(const Pill&) const = default;
    };

    static QList<Pill> of(const ResultRecord& record);
};
