/*
 * Builds the costs block's fonts and divides a given width into equal cards with fixed gaps.
 */
#include "CostsLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QFont CostsLooks::readingFont() {
    return Fonts::font(12);
}

QFont CostsLooks::totalFont() {
    QFont font = Fonts::font(26, QFont::DemiBold);
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont CostsLooks::monthFont() {
    return Fonts::font(11.5);
}

QFont CostsLooks::tokenFont() {
    return Fonts::font(11);
}

double CostsLooks::monthDrop() {
    return QFontMetricsF(totalFont()).ascent() - QFontMetricsF(monthFont()).ascent();
}

int CostsLooks::cardColumns(double width) {
    // The added gap makes up for the last card having none after it: width 308 gives 316 / 158 = 2
    // columns, width 307 only one.
    return std::max(1, int(std::floor((width + cardSpacing) / (leastCardWidth + cardSpacing))));
}

double CostsLooks::cardWidth(double width) {
    const int columns = cardColumns(width);
    return std::max(0.0, (width - (columns - 1) * cardSpacing) / columns);
}
