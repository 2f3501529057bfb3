/*
 * Derives the marks' measures from their side length, with lower limits for small marks, and
 * chooses their texts.
 */
#include "HelvaneUI/foundation/IdentityMarks.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/HexColor.h"

#include <algorithm>

double IdentityMarks::fallbackGlyphSize(const QString& glyph, double size) {
    return size * (Graphemes::count(glyph) < 2 ? 0.9 : 0.45);
}

QColor IdentityMarks::accentColour(const BrandAsset& asset) {
    return hexColor(asset.accentHex, 1);
}

// The limit takes over below a side of about 19.2: at 16, 0.26 * 16 = 4.16 becomes 5.
double IdentityMarks::badgeDiameter(double size) {
    return std::max(0.26 * size, 5.0);
}

QPointF IdentityMarks::badgeOffset(double size) {
    return {0.1 * size, 0.08 * size};
}

double IdentityMarks::attentionOutlineWidth(double size) {
    return std::max(0.05 * size, 1.0);
}

QString IdentityMarks::assistantLabel(AssistantActivity activity) {
    // With no default case, a compiler can warn about an activity added later but not handled
    // here.
    switch (activity) {
    case AssistantActivity::working:
        return QStringLiteral("Your AI, working");
    case AssistantActivity::attention:
        return QStringLiteral("Your AI, needs you");
    case AssistantActivity::idle:
        break;
    }
    return QStringLiteral("Your AI");
}

QString IdentityMarks::memberInitial(const QString& name) {
    for (const QString& character : Graphemes::split(name)) {
        const QList<uint> scalars = character.toUcs4();
        // The first code point decides, but the whole grapheme is returned, so combining accents
        // stay with their letter. "7 ana" skips the digit and the space and gives "A".
        if (!scalars.isEmpty() && QChar::isLetter(char32_t(scalars.front()))) {
            return character.toUpper();
        }
    }
    return QStringLiteral("?");
}
