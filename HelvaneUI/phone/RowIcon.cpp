/*
 * Derives a row tile's text, font and shape from its kind and value. The getters compute on each
 * read, so changing a field is enough.
 */
#include "HelvaneUI/phone/RowIcon.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/HexColor.h"

#include <QFont>

#include <unicode/uchar.h>

RowIcon RowIcon::of(Kind kind, const QString& value) {
    RowIcon icon;
    icon.kind = kind;
    icon.value = value;
    return icon;
}

QString RowIcon::text() const {
    switch (kind) {
    case Kind::glyph:
        return value;
    case Kind::initial:
        return initialLetter(value);
    default:
        return {};
    }
}

double RowIcon::fontSize() const {
    return kind == Kind::glyph ? 16 : 15;
}

int RowIcon::fontWeight() const {
    return kind == Kind::symbol ? QFont::Medium : QFont::DemiBold;
}

QColor RowIcon::tileColor() const {
    return kind == Kind::initial ? hexColor(0x3A3A3C, 1) : hexColor(0x2C2C2E, 1);
}

// An initial's tile gets 32 / 2 = 16, a full circle; the others are rounded squares.
double RowIcon::tileRadius() const {
    return kind == Kind::initial ? side() / 2 : 9;
}

QString RowIcon::initialLetter(const QString& name) {
    QString letter;
    Graphemes::forEach(name, [&](qsizetype start, qsizetype end) {
        // The walk visits every character, so this test keeps the first letter found.
        if (!letter.isEmpty()) {
            return;
        }
        const QStringView character = QStringView(name).mid(start, end - start);
        // Only the first code point is tested, but the whole character is kept with its accents:
        // "42 élan" gives "É".
        if (u_isalpha(UChar32(Graphemes::firstScalar(character)))) {
            letter = Folding::upper(character).normalized(QString::NormalizationForm_C);
        }
    });
    return letter.isEmpty() ? QStringLiteral("?") : letter;
}
