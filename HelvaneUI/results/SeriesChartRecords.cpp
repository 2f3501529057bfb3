/*
 * Copies a finished chart geometry into nested variant maps and lists, adding the fixed sizes from
 * SeriesChartGeometry. Positions pass through unchanged; only the corner radius of a bar is worked
 * out here.
 */
#include "SeriesChartRecords.h"

#include <QVariantList>

#include <algorithm>

using namespace Qt::StringLiterals;

QVariantMap seriesChartRecord(const SeriesChartGeometry& geometry, bool dots) {
    QVariantList ticks;
    for (const SeriesChartGeometry::Tick& tick : geometry.ticks) {
        ticks << QVariantMap{{u"y"_s, tick.y}, {u"label"_s, tick.label}};
    }
    QVariantList labels;
    for (const SeriesChartGeometry::Label& label : geometry.labels) {
        labels << QVariantMap{{u"x"_s, label.centreX}, {u"text"_s, label.text}};
    }
    QVariantList bars;
    for (const QRectF& bar : geometry.bars) {
        // The radius is capped at half the shorter side so that the corners never overlap: a bar
        // 20 wide and 4 high gets 2 instead of 3, and one of height 0 gets 0.
        bars << QVariantMap{
            {u"x"_s, bar.x()},
            {u"y"_s, bar.y()},
            {u"width"_s, bar.width()},
            {u"height"_s, bar.height()},
            {u"radius"_s, std::min(SeriesChartGeometry::barRadius, std::min(bar.width(), bar.height()) / 2)}};
    }
    QVariantList annotations;
    for (const SeriesChartGeometry::Annotation& annotation : geometry.annotations) {
        annotations << QVariantMap{
            {u"x"_s, annotation.centreX}, {u"bottom"_s, annotation.bottom}, {u"text"_s, annotation.text}};
    }
    QVariantList points;
    // Without dots the list stays empty, but its key is still in the record.
    if (dots) {
        for (const QPointF& point : geometry.linePoints) {
            points << QVariantMap{{u"x"_s, point.x()}, {u"y"_s, point.y()}};
        }
    }
    // Each key is set whatever the chart's style, so a bar chart carries an empty `linePath` and a
    // line chart empty `bars`.
    return {{u"plotX"_s, geometry.plot.x()},
            {u"plotY"_s, geometry.plot.y()},
            {u"plotWidth"_s, geometry.plot.width()},
            {u"plotHeight"_s, geometry.plot.height()},
            {u"gridWidth"_s, 1.0},
            {u"lineWidth"_s, SeriesChartGeometry::lineWidth},
            {u"dotSide"_s, SeriesChartGeometry::dotSide},
            {u"labelGap"_s, SeriesChartGeometry::labelGap},
            {u"ticks"_s, ticks},
            {u"labels"_s, labels},
            {u"bars"_s, bars},
            {u"annotations"_s, annotations},
            {u"linePath"_s, geometry.linePath},
            {u"dots"_s, points}};
}
