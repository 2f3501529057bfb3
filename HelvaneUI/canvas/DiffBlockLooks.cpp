/*
 * Supplies the diff block's fonts, fills and texts, and maps the kind of a cell or line to its
 * colours. The texts come from diffcontent, which keeps their wording in one place. Kinds are
 * matched as exact strings, and an unlisted kind falls through to a neutral result instead of
 * failing.
 */
#include "DiffBlockLooks.h"

#include "HelvaneUI/canvas/DiffContent.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

namespace {

QFont monoAt(double pixelSize, QFont::Weight weight) {
    QFont font = Fonts::mono();
    // Pixel sizes are whole numbers, so 12.5 becomes 13 and 10.5 becomes 11, which gives
    // folderFont() the same size as lineFont().
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    return font;
}

}  // namespace

QFont DiffBlockLooks::messageFont() {
    return Fonts::font(12);
}

QFont DiffBlockLooks::noteFont() {
    return Fonts::font(10.5);
}

QFont DiffBlockLooks::branchFont() {
    return monoAt(12.5, QFont::DemiBold);
}

QFont DiffBlockLooks::baseFont() {
    return monoAt(12, QFont::Normal);
}

QFont DiffBlockLooks::totalsFont() {
    return Fonts::tabular(11.5, QFont::DemiBold);
}

QFont DiffBlockLooks::filesFont() {
    return Fonts::font(11);
}

QFont DiffBlockLooks::nameFont() {
    return monoAt(12, QFont::Medium);
}

QFont DiffBlockLooks::folderFont() {
    return monoAt(10.5, QFont::Normal);
}

QFont DiffBlockLooks::binaryFont() {
    return Fonts::font(10);
}

QFont DiffBlockLooks::barFont() {
    return Fonts::tabular(10.5, QFont::DemiBold);
}

QFont DiffBlockLooks::lineFont() {
    return monoAt(11, QFont::Normal);
}

QFont DiffBlockLooks::buttonFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QColor DiffBlockLooks::listFill() {
    return lookcolour::white(0.04);
}

QColor DiffBlockLooks::dividerFill() {
    return lookcolour::white(0.05);
}

QColor DiffBlockLooks::linesFill() {
    return lookcolour::withOpacity(Qt::black, 0.25);
}

QColor DiffBlockLooks::primaryButtonFill() {
    return lookcolour::white(0.92);
}

QColor DiffBlockLooks::buttonFill() {
    return lookcolour::white(0.07);
}

QString DiffBlockLooks::readingText() {
    return diffcontent::readingText();
}

QString DiffBlockLooks::goneText() {
    return diffcontent::goneText();
}

QString DiffBlockLooks::noChangesText() {
    return diffcontent::noChangesText();
}

QString DiffBlockLooks::truncatedText() {
    return diffcontent::truncatedText();
}

QString DiffBlockLooks::uncommittedText() {
    return diffcontent::uncommittedText();
}

QString DiffBlockLooks::binaryText() {
    return diffcontent::binaryText();
}

QColor DiffBlockLooks::cellColor(const QString& kind) {
    if (kind == u"add") {
        return green();
    }
    if (kind == u"del") {
        return red();
    }
    // A "none" cell stays faintly visible, so the bar keeps its full length.
    return lookcolour::white(0.12);
}

QColor DiffBlockLooks::prefixColor(const QString& kind) {
    if (kind == u"add") {
        return green();
    }
    if (kind == u"del") {
        return red();
    }
    // Hunk and context lines have nothing to mark, so a prefix drawn in this colour is invisible.
    return Qt::transparent;
}

QColor DiffBlockLooks::lineTextColor(const QString& kind, const QColor& primary) {
    if (kind == u"hunk") {
        return lookcolour::withOpacity(blue(), 0.8);
    }
    // Added and deleted text both take 0.95; their difference shows in the prefix and the row's
    // fill instead.
    return lookcolour::withOpacity(primary, kind == u"context" ? 0.6 : 0.95);
}

QColor DiffBlockLooks::lineFill(const QString& kind) {
    // The kind is tested first because cellColor() answers white for other kinds, which would tint
    // hunk and context rows as well.
    if (kind == u"add" || kind == u"del") {
        return lookcolour::withOpacity(cellColor(kind), 0.09);
    }
    return Qt::transparent;
}
