/*
 * Supplies the medium-weight font, size 10.5, for the names.
 */
#include "HelvaneUI/projects/FileStripLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QFont FileStripLooks::nameFont() {
    return Fonts::font(10.5, QFont::Medium);
}
