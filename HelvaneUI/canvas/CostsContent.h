#pragma once

#include "HelvaneKit/canvas/CostSummary.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// What the costs block draws of a month's summary: the empty text, or the
// totals largest first with the month, the main currency's weeks as bars,
// one card per cost line and the token line.
struct CostsContent {
    bool empty = false;
    QString emptyText;
    QStringList totals;
    QString monthLabel;
    // The week chart's series, absent without a main currency.
    std::optional<QString> chartUnit;
    // [{label, value}] for the chart.
    QVariantList weeks;
    // [{title, subtitle, badge, state}] for the cards.
    QVariantList cards;
    std::optional<QString> tokenLine;

    static CostsContent of(const CostSummary& summary, const QString& locale = {});
    QVariantMap record() const;
};
