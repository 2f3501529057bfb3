/*
 * Builds the medium-weight size 11 font behind the `nameFont` property.
 */
#include "HelvaneUI/bubbles/SentAttachmentsLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QFont SentAttachmentsLooks::nameFont() {
    return Fonts::font(11, QFont::Medium);
}
