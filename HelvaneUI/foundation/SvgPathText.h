#pragma once

#include <QPainterPath>
#include <QString>

// A painter path as SVG path data ("M x y L x y C ... Z"), the form the QML
// shape items draw, with coordinates in the C locale.
QString svgPathText(const QPainterPath& path);
