#pragma once

#include "HelvaneKit/results/BlockKind.h"

#include <QString>

// The one-line notice shown in place of a block whose payload is missing.
struct MissingDataBlockLook {
    static constexpr double spacing = 8;
    static constexpr double verticalPadding = 4;
    static constexpr double symbolSize = 12;

    QString symbol;
    QString text;

    static MissingDataBlockLook of(BlockKind kind);
    // The same from a kind's wire name.
    static MissingDataBlockLook of(const QString& rawValue);

    // A wire name in words: "_" as spaces, then every word with its first
    // letter in upper case and the rest in lower case ("metric_group" gives
    // "Metric Group").
    static QString titleWords(const QString& rawValue);
};
