/*
 * Builds each outline in a rectangle at the origin and converts it to text, so the coordinates are
 * local to the item that draws it.
 */
#include "HelvaneUI/foundation/ShellPaths.h"

#include "HelvaneUI/foundation/ShellRim.h"
#include "HelvaneUI/foundation/ShellShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"

QString ShellPaths::shape(double width, double height, double shoulder, double corner) {
    return svgPathText(ShellShape{shoulder, corner}.path(QRectF(0, 0, width, height)));
}

QString ShellPaths::rim(double width, double height, double shoulder, double corner) {
    return svgPathText(ShellRim{shoulder, corner}.path(QRectF(0, 0, width, height)));
}
