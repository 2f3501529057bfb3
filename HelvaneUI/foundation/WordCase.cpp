/*
 * Walks the text once, copying separators unchanged and tracking whether the next character opens
 * a word.
 */
#include "HelvaneUI/foundation/WordCase.h"

namespace wordcase {

QString capitalised(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            result.append(c);
            wordStart = true;
            continue;
        }
        result.append(wordStart ? c.toUpper() : c.toLower());
        // A digit or mark uses up the word start too, so "3D" becomes "3d".
        wordStart = false;
    }
    return result;
}

}  // namespace wordcase
