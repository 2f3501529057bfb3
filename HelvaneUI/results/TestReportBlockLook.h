#pragma once

#include "HelvaneKit/results/TestReportData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QList>
#include <QString>

#include <optional>

// A test report: the title with a tally of passed checks, then one line per
// check with a mark for passed, failed or no result yet.
struct TestReportBlockLook {
    static constexpr double spacing = 6;
    static constexpr double rowSpacing = 8;
    static constexpr double markWidth = 14;
    static constexpr double markSize = 10;

    struct Check {
        QString symbol;
        ResultColour colour = ResultColour::muted;
        QString name;
        std::optional<QString> note;
    };

    QString title;
    // "passed/total passed"; a check without a result is not passed.
    QString tally;
    QList<Check> checks;

    static TestReportBlockLook of(const TestReportData& data);
};
