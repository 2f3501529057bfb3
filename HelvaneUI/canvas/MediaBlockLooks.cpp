/*
 * Supplies the media looks that draw on other code: fonts, the tile gap, the shared labels and the
 * hover set.
 */
#include "HelvaneUI/canvas/MediaBlockLooks.h"

#include "HelvaneUI/canvas/MediaLayout.h"
#include "HelvaneUI/canvas/MediaTile.h"
#include "HelvaneUI/foundation/Fonts.h"

// Must stay the layout's own value, because MediaLayout::tileWidth() subtracts exactly this gap
// when it divides a row.
double MediaBlockLooks::spacing() {
    return MediaLayout::spacing;
}

QFont MediaBlockLooks::captionFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont MediaBlockLooks::placeholderFont() {
    return Fonts::font(11);
}

QFont MediaBlockLooks::videoProblemFont() {
    return Fonts::font(11.5);
}

QString MediaBlockLooks::notFoundLabel() {
    return MediaTile::notFoundLabel();
}

QString MediaBlockLooks::failedLabel() {
    return MediaTile::failedLabel();
}

// The resting values are the same getters the properties use, so a tile returns exactly to its
// normal look.
QVariantMap MediaBlockLooks::hoverLook(bool hover) {
    return {{QStringLiteral("border"), hover ? hoverBorder() : border()},
            {QStringLiteral("scale"), hover ? hoverScale() : 1.0},
            {QStringLiteral("lifted"), hover ? 1.0 : 0.0}};
}
