/*
 * Supplies the fonts, symbol and label that AttachmentLooks gets through calls and not from its
 * stored members.
 */
#include "HelvaneUI/conversation/AttachmentLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QFont AttachmentLooks::titleFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QString AttachmentLooks::removeSymbol() {
    return symbolName("xmark");
}

QString AttachmentLooks::removeLabel() {
    return QStringLiteral("Remove");
}

QFont AttachmentLooks::readerFont() {
    QFont font = Fonts::mono();
    // Changes this copy of the shared monospaced font only, and gives the size in pixels.
    font.setPixelSize(12);
    return font;
}

QFont AttachmentLooks::commandFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    // Differs from readerFont in weight alone.
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont AttachmentLooks::aboutFont() {
    return Fonts::font(11);
}
