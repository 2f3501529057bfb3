#pragma once

#include "HelvaneUI/results/SeriesChartGeometry.h"

#include <QVariantMap>

// A chart's geometry as the maps and lists `SeriesChart.qml` draws:
// {plotX, plotY, plotWidth, plotHeight, gridWidth, lineWidth, dotSide,
// labelGap, ticks: [{y, label}], labels: [{x, text}], bars: [{x, y, width,
// height, radius}], annotations: [{x, bottom, text}], linePath, dots:
// [{x, y}]}.
QVariantMap seriesChartRecord(const SeriesChartGeometry& geometry, bool dots);
