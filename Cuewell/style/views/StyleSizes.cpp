#include "Cuewell/style/views/StyleSizes.h"

#include "Cuewell/settings/views/Look.h"

QColor StyleSizes::white(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

QVariantMap StyleSizes::chevronMark() {
    // The icon's chevrons span 14 of its 24 units from the upper tip to the
    // lower, and 8 across.
    const double box = chevronSize * 24 / 14;
    return {{QStringLiteral("size"), chevronSize},
            {QStringLiteral("width"), box * 8 / 24},
            {QStringLiteral("box"), box},
            {QStringLiteral("lineWidth"), chevronLineWidth}};
}

QColor StyleSizes::pathLitFill() const {
    QColor fill = Look::good();
    fill.setAlphaF(0.16F);
    return fill;
}

QColor StyleSizes::measuredFill() const {
    QColor fill = Look::good();
    fill.setAlphaF(0.10F);
    return fill;
}
