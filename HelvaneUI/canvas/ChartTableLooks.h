#pragma once

#include "HelvaneUI/canvas/ChartGeometry.h"
#include "HelvaneUI/canvas/TableLayout.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the chart and table blocks for their QML files
// (`CanvasChart.qml`, `CanvasTable.qml`), from the records of
// `blockrecords`.
class ChartTableLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double chartHeight MEMBER chartHeight CONSTANT)
    Q_PROPERTY(double chartLineWidth MEMBER chartLineWidth CONSTANT)
    Q_PROPERTY(double chartLabelGap MEMBER chartLabelGap CONSTANT)
    Q_PROPERTY(QFont chartLabelFont READ chartLabelFont CONSTANT)
    Q_PROPERTY(QColor chartBlue READ chartBlue CONSTANT)
    Q_PROPERTY(QColor chartAreaTop READ chartAreaTop CONSTANT)
    Q_PROPERTY(QColor chartBarTop READ chartBarTop CONSTANT)
    Q_PROPERTY(Motion chartRise READ chartRise CONSTANT)
    Q_PROPERTY(double tableColumnSpacing MEMBER tableColumnSpacing CONSTANT)
    Q_PROPERTY(double tableRowSpacing MEMBER tableRowSpacing CONSTANT)
    Q_PROPERTY(double tablePadding MEMBER tablePadding CONSTANT)
    Q_PROPERTY(double tableRadius MEMBER tableRadius CONSTANT)
    Q_PROPERTY(double tableDividerHeight MEMBER tableDividerHeight CONSTANT)
    Q_PROPERTY(int tableCellLines MEMBER tableCellLines CONSTANT)
    Q_PROPERTY(QFont tableHeaderFont READ tableHeaderFont CONSTANT)
    Q_PROPERTY(QFont tableCellFont READ tableCellFont CONSTANT)
    Q_PROPERTY(QColor tableFill READ tableFill CONSTANT)
    Q_PROPERTY(QColor tableDivider READ tableDivider CONSTANT)

public:
    using QObject::QObject;

    static constexpr double chartHeight = ChartGeometry::height;
    static constexpr double chartLineWidth = ChartGeometry::lineWidth;
    static constexpr double chartLabelGap = ChartGeometry::labelGap;
    static constexpr double tableColumnSpacing = TableLayout::columnSpacing;
    static constexpr double tableRowSpacing = TableLayout::rowSpacing;
    static constexpr double tablePadding = TableLayout::padding;
    static constexpr double tableRadius = TableLayout::radius;
    static constexpr double tableDividerHeight = TableLayout::dividerHeight;
    static constexpr int tableCellLines = TableLayout::cellLines;

    static QFont chartLabelFont();
    static QColor chartBlue();
    static QColor chartAreaTop();
    static QColor chartBarTop();
    // The axes' grid lines and labels in the window's scheme.
    Q_INVOKABLE static QColor chartGridLine(const Palette& palette);
    Q_INVOKABLE static QColor chartYLabel(const Palette& palette);
    Q_INVOKABLE static QColor chartXLabel(const Palette& palette);
    // The rise of the values when the chart comes on screen: the spring of
    // response 0.6 s and damping 0.85, after 0.1 s.
    static Motion chartRise();
    static QFont tableHeaderFont();
    static QFont tableCellFont();
    static QColor tableFill();
    static QColor tableDivider();

    // {series, isLine, plotX, plotY, plotWidth, plotHeight, low, high,
    // ticks: [{y, label}], labels: [{x, text}]} of a chart `width` wide and
    // `height` tall.
    Q_INVOKABLE static QVariantMap chartAxes(const QString& style, const QVariant& unit, const QVariantList& points,
                                             double width, double height = chartHeight);
    // {line, area, areaTop, areaBottom, bars: [{x, y, width, height,
    // radius}]} over the chart's axes at `rise` of the values; all of them
    // in a static render.
    Q_INVOKABLE static QVariantMap chartMarks(const QString& style, const QVariantList& points, const QVariantMap& axes,
                                              double rise, bool isStaticRender);
    // {columns, widths, width, hasHeader}
    Q_INVOKABLE static QVariantMap table(const QStringList& columns, const QVariantList& rows, double width);
};
