/*
 * Computes the section's tints: white at a given opacity, and the app's good colour thinned to a
 * faint fill.
 */
#include "Cuewell/style/views/StyleSizes.h"

#include "Cuewell/settings/views/Look.h"

QColor StyleSizes::white(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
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
