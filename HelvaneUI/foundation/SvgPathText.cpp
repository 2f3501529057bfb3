/*
 * Writes a painter path out element by element as absolute commands joined by spaces. Moves and
 * lines take one element each, whereas a cubic curve takes three. The start of the current subpath
 * is remembered so that a final line back to it can become a close.
 */
#include "HelvaneUI/foundation/SvgPathText.h"

namespace {

QString number(double value) {
    // Ten significant digits drop binary rounding noise: 0.1 + 0.2 prints as 0.3.
    return QString::number(value, 'g', 10);
}

QString point(const QPainterPath::Element& element) {
    return number(element.x) + QLatin1Char(' ') + number(element.y);
}

}  // namespace

QString svgPathText(const QPainterPath& path) {
    QStringList parts;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M ") + point(element);
            subpathStart = element;
            break;
        case QPainterPath::LineToElement:
            // A closed subpath ends with a line back to its start: write Z.
            if (QPointF(element) == subpathStart && i + 1 == path.elementCount()) {
                parts << QStringLiteral("Z");
            } else {
                // A line back to the start that is not the path's last element is also written out
                // here.
                parts << QStringLiteral("L ") + point(element);
            }
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C ") + point(element) + QLatin1Char(' ') + point(path.elementAt(i + 1)) +
                         QLatin1Char(' ') + point(path.elementAt(i + 2));
            // Skips the two data elements just read as the second control point and the end point.
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}
