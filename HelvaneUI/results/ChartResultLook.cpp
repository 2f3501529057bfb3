/*
 * Fills the result card's texts from a series and folds its points into one spoken sentence, such
 * as "Sales: Jan 12, Feb no data". Points without a value are named rather than skipped, and the
 * unit is not spoken.
 */
#include "ChartResultLook.h"

#include "HelvaneUI/results/WholeNumber.h"

#include <QCoreApplication>
#include <QStringList>

QColor ChartResultLook::markColour() {
    return QColor(170, 170, 178);
}

ChartResultLook ChartResultLook::of(const SeriesData& data) {
    ChartResultLook look;
    look.title = data.title;
    look.confidence = data.confidence;
    look.source = data.source;
    const QString noData = QCoreApplication::translate("ResultViews", "no data");
    QStringList entries;
    for (const SeriesData::Point& point : data.points) {
        entries << point.x + u' ' + (point.y ? wholeNumber(*point.y) : noData);
    }
    look.summary = data.title + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
    return look;
}
