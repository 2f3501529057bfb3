/*
 * Turns path text into a painter path in two stages: `tokens` cuts the text up, and `path` walks
 * the pieces with one shared index. A command stays in force until the next letter, so coordinates
 * may repeat without it. Each pass of the loop consumes at least one token, which is what makes it
 * end.
 */
#include "HelvaneUI/foundation/SvgPathShape.h"

#include <QRegularExpression>

namespace {

bool beginsWithLetter(const QString& token) {
    // Two UTF-16 units are taken because a character outside the basic plane needs both to form
    // one code point.
    const QList<uint> scalars = token.left(2).toUcs4();
    return !scalars.isEmpty() && QChar::isLetter(char32_t(scalars.front()));
}

}  // namespace

QStringList SvgPathShape::tokens(const QString& text) {
    QString spaced;
    spaced.reserve(text.size() * 2);
    for (const uint code : text.toUcs4()) {
        const char32_t scalar = code;
        const QString character = QString::fromUcs4(&scalar, 1);
        if (QChar::isLetter(scalar)) {
            // Spaces on both sides free a letter from its numbers: "M10,20L30 40" gives M, 10, 20,
            // L, 30, 40. An exponent is split too, so "1e5" becomes three tokens.
            spaced += QLatin1Char(' ') + character + QLatin1Char(' ');
        } else if (scalar == U',') {
            spaced += QLatin1Char(' ');
        } else {
            spaced += character;
        }
    }
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

double SvgPathShape::number(const QString& token) {
    static const QRegularExpression plainDecimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!plainDecimal.match(token).hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double value = token.toDouble(&ok);
    return ok ? value : 0;
}

QPainterPath SvgPathShape::path(const QRectF& rect) const {
    const QStringList list = tokens(text_);
    const double sx = rect.width() / designWidth;
    const double sy = rect.height() / designHeight;
    qsizetype index = 0;
    // Past the end this reads an empty string, hence 0, so "M 5" moves to (5, 0) in design units.
    const auto next = [&] { return number(index < list.size() ? list[index++] : (++index, QString())); };
    const auto point = [&] {
        // Named locals fix the order of reading; as two arguments of one call, y could be read
        // before x.
        const double x = next();
        const double y = next();
        return QPointF(rect.left() + x * sx, rect.top() + y * sy);
    };

    QPainterPath path;
    QChar command = QLatin1Char('M');
    while (index < list.size()) {
        if (beginsWithLetter(list[index])) {
            command = list[index].front();
            ++index;
        }
        if (command == QLatin1Char('M')) {
            path.moveTo(point());
            // Further pairs after a move are lines, so "M 0 0 10 10" draws one segment.
            command = QLatin1Char('L');
        } else if (command == QLatin1Char('L')) {
            path.lineTo(point());
        } else if (command == QLatin1Char('C')) {
            const QPointF first = point();
            const QPointF second = point();
            path.cubicTo(first, second, point());
        } else if (command == QLatin1Char('Q')) {
            const QPointF control = point();
            path.quadTo(control, point());
        } else {
            ++index;
        }
    }
    return path;
}
