/*
 * Prepares every text, size and colour of the small chart block from one series, without drawing
 * anything. The points are walked once for the gaps, which decide the footer's text and colour,
 * and once for the table and the spoken summary, so all of them agree on which points lack data.
 */
#include "ChartBlockLook.h"

#include "HelvaneUI/results/WholeNumber.h"

#include <QCoreApplication>

QStringList ChartBlockLook::gaps(const SeriesData& data) {
    QStringList missing;
    for (const SeriesData::Point& point : data.points) {
        // Tests whether a value is present, not its size: a point at 0 is data and no gap.
        if (!point.y) {
            missing << point.x;
        }
    }
    return missing;
}

// With the unit "EUR", an empty label gives "EUR", "eur" stays "eur", and "Revenue" gives "Revenue
// (EUR)".
QString ChartBlockLook::axisTitleOf(const SeriesData& data) {
    if (data.yLabel.isEmpty()) {
        return data.unit;
    }
    if (data.yLabel.compare(data.unit, Qt::CaseInsensitive) == 0) {
        return data.yLabel;
    }
    return data.yLabel + QStringLiteral(" (") + data.unit + u')';
}

QColor ChartBlockLook::markColour() {
    return QColor(169, 169, 177);
}

ChartBlockLook ChartBlockLook::of(const SeriesData& data, bool compact) {
    ChartBlockLook look;
    look.title = data.title;
    QStringList trailing;
    if (data.dateRange) {
        trailing << *data.dateRange;
    }
    trailing << data.unit;
    look.trailing = trailing.join(QStringLiteral(" · "));
    look.axisTitle = axisTitleOf(data);
    look.chartHeight = compact ? compactHeight : height;
    look.annotations = !compact;
    const QStringList missing = gaps(data);
    // With the source "Ledger" and no values for Feb and Apr, the footer is "Ledger · no data:
    // Feb, Apr" in the warning colour.
    look.footer = missing.isEmpty() ? data.source
                                    : data.source + QStringLiteral(" · no data: ") + missing.join(QStringLiteral(", "));
    look.footerColour = missing.isEmpty() ? ResultColour::muted : ResultColour::warning;
    look.showsToggle = !compact;
    look.showTable = QCoreApplication::translate("ResultBlocks", "Show as table");
    look.hideTable = QCoreApplication::translate("ResultBlocks", "Hide table");
    const QString noData = QCoreApplication::translate("ResultBlocks", "no data");
    QStringList entries;
    for (const SeriesData::Point& point : data.points) {
        // Table and summary share this text; the table adds the unit to each value, while the
        // summary names it once, as in "Sales, EUR. Jan: 12, Feb: no data".
        const QString whole = point.y ? wholeNumber(*point.y) : QString();
        look.table.append(
            {point.x, point.y ? QCoreApplication::translate("ResultBlocks", "%1 %2").arg(whole, data.unit) : noData});
        entries << point.x + QStringLiteral(": ") + (point.y ? whole : noData);
    }
    look.summary =
        data.title + QStringLiteral(", ") + data.unit + QStringLiteral(". ") + entries.join(QStringLiteral(", "));
    return look;
}
