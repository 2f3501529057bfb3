#pragma once

#include "HelvaneKit/results/ResultContent.h"

#include <QList>
#include <QString>

#include <optional>

// What a result's thumbnail shows, chosen from its payloads in key order:
// a trend line for a data series of more than two points, a ring of passed
// checks for a test report or a before-and-after comparison with checks,
// the headline of a metric, and otherwise a symbol for the kind of work.
// Only the first payload of each kind is considered.
struct ResultThumbLook {
    enum class Visual {
        sparkline,
        checkRing,
        metric,
        symbol
    };

    Visual visual = Visual::symbol;
    QList<std::optional<double>> values;
    int passed = 0;
    int total = 0;
    QString text;
    // The metric's or the symbol's size.
    double fontSize = 0;
    QString symbol;

    static ResultThumbLook of(const std::optional<ResultContent>& content, const QString& kind, double size);
    // The symbol of a kind word, compared exactly; "sparkle" for any other.
    static QString symbolFor(const QString& kind);

    bool operator==(const ResultThumbLook&) const = default;
};
