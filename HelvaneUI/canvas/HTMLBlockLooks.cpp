/*
 * Supplies the HTML block's caption, fonts and height rules to QML and passes enlarge requests on
 * to the host's hook. Page reports go through measuredAfter() first, and contentHeight() then
 * picks the height to use.
 */
#include "HelvaneUI/canvas/HTMLBlockLooks.h"

#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneUI/canvas/HTMLBlock.h"
#include "HelvaneUI/canvas/HTMLStaticPreview.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QStringList>

#include <algorithm>

QFont HTMLBlockLooks::titleFont() {
    return Fonts::font(10, QFont::DemiBold);
}

QFont HTMLBlockLooks::noteFont() {
    return Fonts::font(10);
}

QFont HTMLBlockLooks::staticFont() {
    return Fonts::font(12);
}

QVariantMap HTMLBlockLooks::caption(const QString& html) {
    const bool diagram = html.contains(Diagram::marker);
    QStringList notes;
    if (!diagram) {
        notes.append(QStringLiteral("· sandboxed, offline"));
    }
    notes.append(QStringLiteral("· pinch to zoom"));
    return {{QStringLiteral("title"), diagram ? QStringLiteral("Diagram") : QStringLiteral("Interactive")},
            {QStringLiteral("notes"), notes}};
}

double HTMLBlockLooks::measuredAfter(const QVariant& fixedHeight, double measured, double report) {
    // An invalid or null variant means that the block has no fixed height.
    if (fixedHeight.isValid() && !fixedHeight.isNull()) {
        return measured;
    }
    // A report of 900 becomes 560 and one of 20 becomes 80.
    return std::clamp(report, leastMeasured(), mostMeasured());
}

double HTMLBlockLooks::contentHeight(bool isStatic, const QVariant& fixedHeight, double measured, double natural) {
    if (isStatic) {
        return natural;
    }
    if (fixedHeight.isValid() && !fixedHeight.isNull()) {
        // A fixed height is used as given, outside the 80 to 560 range too.
        return fixedHeight.toDouble();
    }
    return measured;
}

bool HTMLBlockLooks::canExpand() {
    // The optional can hold an empty function, and calling that would throw, so both levels are
    // checked.
    return HTMLBlock::expand.has_value() && bool(*HTMLBlock::expand);
}

void HTMLBlockLooks::expand(const QString& html) {
    if (canExpand()) {
        (*HTMLBlock::expand)(html);
    }
}

QString HTMLBlockLooks::staticText(const QString& html) {
    return HTMLStaticPreview::text(html);
}
