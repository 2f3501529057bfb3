/*
 * Turns HTML source into one short paragraph by pattern, without parsing it: elements that hold
 * code go first, then the remaining tags, and the words left are collected and joined.
 */
#include "HelvaneUI/canvas/HTMLStaticPreview.h"

#include "HelvaneKit/text/Graphemes.h"

#include <QRegularExpression>

QString HTMLStaticPreview::text(QStringView html) {
    static const QRegularExpression scriptsAndStyles(
        QStringLiteral("<script[\\s\\S]*?</script>|<style[\\s\\S]*?</style>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    QString visible = html.toString();
    // Runs before the tag pattern, which would remove only the markers and leave the script's code
    // in the text.
    visible.replace(scriptsAndStyles, QStringLiteral(" "));
    visible.replace(tags, QStringLiteral(" "));
    // Any Unicode white space separates, line breaks included.
    QStringList pieces;
    QString piece;
    for (const QChar c : std::as_const(visible)) {
        if (c.isSpace()) {
            if (!piece.isEmpty()) {
                pieces.append(piece);
                piece.clear();
            }
        } else {
            piece.append(c);
        }
    }
    // The last word may have no space after it, so the loop leaves it here.
    if (!piece.isEmpty()) {
        pieces.append(piece);
    }
    const QString joined = pieces.join(QLatin1Char(' '));
    if (joined.isEmpty()) {
        return QStringLiteral("Interactive page");
    }
    return Graphemes::left(joined, mostCharacters);
}
