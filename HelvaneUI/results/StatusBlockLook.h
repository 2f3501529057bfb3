#pragma once

#include "HelvaneKit/results/StatusData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QString>

#include <optional>

// One status line: a symbol and tint by the block's variant beside a label
// and a detail, spoken as one sentence.
struct StatusBlockLook {
    static constexpr double spacing = 9;
    static constexpr double textSpacing = 2;
    static constexpr double symbolSize = 12;
    static constexpr double symbolTopPadding = 1;

    QString symbol;
    ResultColour tint = ResultColour::success;
    QString label;
    QString detail;
    QString accessibleName;

    static StatusBlockLook of(const StatusData& data, const std::optional<QString>& variant);
    // The tint of a variant: "failed" and "blocker" the error colour,
    // "warning" the warning colour, anything else (compared exactly) and
    // none the success colour.
    static ResultColour tintOf(const std::optional<QString>& variant);
};
