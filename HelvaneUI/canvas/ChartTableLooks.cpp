/*
 * Passes the chart and table geometry on to QML as plain maps and lists. A chart takes two calls:
 * `chartAxes` lays out the plot, ticks and labels, and its map goes back into `chartMarks`, which
 * gives the shapes for one moment of the rise. That way the labels are not measured again for each
 * frame. Tables need the one call to `table`, and the remaining functions forward fonts and
 * colours or describe the rise. No state is held here, so QML has to keep the axes map.
 */
#include "ChartTableLooks.h"

#include "HelvaneUI/canvas/BlockRecords.h"

#include <algorithm>

QFont ChartTableLooks::chartLabelFont() {
    return ChartGeometry::labelFont();
}
QColor ChartTableLooks::chartBlue() {
    return ChartGeometry::blue();
}
QColor ChartTableLooks::chartAreaTop() {
    return ChartGeometry::areaTop();
}
QColor ChartTableLooks::chartBarTop() {
    return ChartGeometry::barTop();
}
// The scheme is found by comparing with the dark palette, so any palette that differs from it gets
// the light window's colours.
QColor ChartTableLooks::chartGridLine(const Palette& palette) {
    return ChartGeometry::gridLine(palette == Palette::dark());
}
QColor ChartTableLooks::chartYLabel(const Palette& palette) {
    return ChartGeometry::yLabel(palette == Palette::dark());
}
QColor ChartTableLooks::chartXLabel(const Palette& palette) {
    return ChartGeometry::xLabel(palette == Palette::dark());
}
Motion ChartTableLooks::chartRise() {
    Motion rise = Motion::spring(0.6, 0.85);
    rise.delayMs = 100;
    return rise;
}
QFont ChartTableLooks::tableHeaderFont() {
    return TableLayout::headerFont();
}
QFont ChartTableLooks::tableCellFont() {
    return TableLayout::cellFont();
}
QColor ChartTableLooks::tableFill() {
    return TableLayout::fill();
}
QColor ChartTableLooks::tableDivider() {
    return TableLayout::divider();
}

QVariantMap ChartTableLooks::chartAxes(const QString& style, const QVariant& unit, const QVariantList& points,
                                       double width, double height) {
    const ChartGeometry::Axes axes = ChartGeometry::axes(blockrecords::pointsFrom(points), width, height);
    QVariantList ticks;
    for (const ChartGeometry::Tick& tick : axes.ticks) {
        ticks << QVariantMap{{QStringLiteral("y"), tick.y}, {QStringLiteral("label"), tick.label}};
    }
    QVariantList labels;
    for (const ChartGeometry::Label& label : axes.labels) {
        labels << QVariantMap{{QStringLiteral("x"), label.centreX}, {QStringLiteral("text"), label.text}};
    }
    // QML's undefined arrives as an invalid variant and null as a null one; both count as no unit,
    // and the series is then called "value".
    const bool hasUnit = unit.isValid() && !unit.isNull();
    return {
        {QStringLiteral("series"), ChartGeometry::seriesName(hasUnit ? std::optional(unit.toString()) : std::nullopt)},
        {QStringLiteral("isLine"), ChartGeometry::drawsLine(style)},
        {QStringLiteral("plotX"), axes.plot.x()},
        {QStringLiteral("plotY"), axes.plot.y()},
        {QStringLiteral("plotWidth"), axes.plot.width()},
        {QStringLiteral("plotHeight"), axes.plot.height()},
        {QStringLiteral("low"), axes.low},
        {QStringLiteral("high"), axes.high},
        {QStringLiteral("ticks"), ticks},
        {QStringLiteral("labels"), labels}};
}

// `points` must be the list that `chartAxes` was given, because the bands are worked out again
// from its size.
QVariantMap ChartTableLooks::chartMarks(const QString& style, const QVariantList& points, const QVariantMap& axes,
                                        double rise, bool isStaticRender) {
    // Only the plot and its domain: the marks follow every frame of the
    // rise, the labels do not.
    ChartGeometry::Axes plot;
    // The keys are those written by `chartAxes`, and a misspelt one would read as 0 without an
    // error, so rename them in both places.
    plot.plot =
        QRectF(axes.value(QStringLiteral("plotX")).toDouble(), axes.value(QStringLiteral("plotY")).toDouble(),
               axes.value(QStringLiteral("plotWidth")).toDouble(), axes.value(QStringLiteral("plotHeight")).toDouble());
    plot.low = axes.value(QStringLiteral("low"), 0.0).toDouble();
    plot.high = axes.value(QStringLiteral("high"), 1.0).toDouble();
    // `chartValueY` divides by `high - low`, so an empty domain is widened by 1: 5 to 5 becomes 5
    // to 6.
    if (plot.high <= plot.low) {
        plot.high = plot.low + 1;
    }
    const ChartGeometry::Marks marks =
        ChartGeometry::marks(style, blockrecords::pointsFrom(points), plot, isStaticRender ? 1 : rise);
    QVariantList bars;
    // The corner radius is capped at half the bar's shorter side, so the corners cannot overlap
    // while a bar is still low: a bar 30 wide and 3 high gets 1.5 instead of 4.
    for (const QRectF& bar : marks.bars) {
        bars << QVariantMap{
            {QStringLiteral("x"), bar.x()},
            {QStringLiteral("y"), bar.y()},
            {QStringLiteral("width"), bar.width()},
            {QStringLiteral("height"), bar.height()},
            {QStringLiteral("radius"), std::min(ChartGeometry::barRadius, std::min(bar.width(), bar.height()) / 2)}};
    }
    return {{QStringLiteral("line"), marks.line},
            {QStringLiteral("area"), marks.area},
            {QStringLiteral("areaTop"), marks.areaTop},
            {QStringLiteral("areaBottom"), marks.areaBottom},
            {QStringLiteral("bars"), bars}};
}

QVariantMap ChartTableLooks::table(const QStringList& columns, const QVariantList& rows, double width) {
    const TableLayout layout = TableLayout::of(columns, blockrecords::rowsFrom(rows), width);
    QVariantList widths;
    for (const double column : layout.widths) {
        widths << column;
    }
    // `hasHeader` depends on the columns passed in, not on `layout.columns`.
    return {{QStringLiteral("columns"), layout.columns},
            {QStringLiteral("widths"), widths},
            {QStringLiteral("width"), layout.width},
            {QStringLiteral("hasHeader"), !columns.isEmpty()}};
}
