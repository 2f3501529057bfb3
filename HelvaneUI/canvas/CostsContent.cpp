/*
 * Turns a month's cost summary into ready-made strings and string-keyed maps. The first step
 * formats the amounts and texts through coststext; the second flattens the result into one map for
 * QML, where an absent optional becomes a false flag beside an empty string.
 */
#include "CostsContent.h"

#include "HelvaneUI/canvas/CostsText.h"

#include <algorithm>

CostsContent CostsContent::of(const CostSummary& summary, const QString& locale) {
    CostsContent content;
    content.monthLabel = summary.monthLabel;
    // Both must be empty: a month without costs but with tokens goes on, so that its token line
    // still shows.
    if (summary.totals.isEmpty() && summary.tokens == 0) {
        content.empty = true;
        content.emptyText = coststext::emptyText(summary.project, summary.monthLabel);
        return content;
    }
    std::vector<std::pair<QString, double>> totals;
    for (auto total = summary.totals.cbegin(); total != summary.totals.cend(); ++total) {
        totals.emplace_back(total.key(), total.value());
    }
    // Stable, so equal amounts keep the summary's order: USD 5, EUR 9, GBP 5 becomes EUR, USD,
    // GBP.
    std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [currency, amount] : totals) {
        content.totals << coststext::money(amount, currency, locale);
    }
    // Without a main currency both the unit and the weeks stay unset, and record() reports
    // hasChart as false.
    if (summary.mainCurrency) {
        content.chartUnit = summary.mainCurrency;
        for (const CostSummary::Week& week : summary.weeks) {
            content.weeks << QVariantMap{{QStringLiteral("label"), week.label}, {QStringLiteral("value"), week.amount}};
        }
    }
    for (const CostSummary::Line& line : summary.lines) {
        content.cards << QVariantMap{{QStringLiteral("title"), line.vendor},
                                     {QStringLiteral("subtitle"), coststext::subtitle(line.source, line.note)},
                                     {QStringLiteral("badge"), coststext::money(line.amount, line.currency, locale)},
                                     {QStringLiteral("state"), QStringLiteral("ok")}};
    }
    content.tokenLine = coststext::tokenLine(summary.tokens, locale);
    return content;
}

QVariantMap CostsContent::record() const {
    return {{QStringLiteral("empty"), empty},
            {QStringLiteral("emptyText"), emptyText},
            {QStringLiteral("totals"), totals},
            {QStringLiteral("monthLabel"), monthLabel},
            {QStringLiteral("hasChart"), chartUnit.has_value()},
            {QStringLiteral("unit"), chartUnit.value_or(QString())},
            {QStringLiteral("weeks"), weeks},
            {QStringLiteral("cards"), cards},
            {QStringLiteral("hasTokens"), tokenLine.has_value()},
            {QStringLiteral("tokenLine"), tokenLine.value_or(QString())}};
}
