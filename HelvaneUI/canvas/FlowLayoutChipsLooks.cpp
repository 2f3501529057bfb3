/*
 * Cuts the chip texts into nested lists, one per line: nine texts give lines of 4, 4 and 1.
 */
#include "FlowLayoutChipsLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QVariantList FlowLayoutChipsLooks::lines(const QStringList& items) {
    QVariantList lines;
    for (qsizetype start = 0; start < items.size(); start += chipsPerLine) {
        lines.append(items.mid(start, chipsPerLine));
    }
    return lines;
}

QFont FlowLayoutChipsLooks::textFont() {
    return Fonts::font(11);
}
