/*
 * Decides what a paste field submits, typed text before the clipboard, and words the message for
 * when there is nothing to submit.
 */
#include "Cuewell/settings/views/PasteFields.h"

#include "Platform/app/Pasteboard.h"

#include <QColor>

using namespace Qt::StringLiterals;

QColor PasteFields::fill() {
    static const QColor color = [] {
        QColor black(0, 0, 0);
        // Alpha 0.35 lets about two thirds of what lies beneath show through.
        black.setAlphaF(0.35f);
        return black;
    }();
    return color;
}

QString PasteFields::title(const QString& text, const QString& button) {
    return text.isEmpty() ? u"Paste"_s : button;
}

QString PasteFields::buttonHandsOn(const QString& text) {
    if (!text.isEmpty()) {
        return text;
    }
    // No clipboard text and text of spaces alone both end as an empty string, the sign that there
    // is nothing to submit.
    return platform::Pasteboard::text().value_or(QString()).trimmed();
}

QString PasteFields::returnHandsOn(const QString& text) {
    return text;
}

namespace {

// The hint as it reads inside a sentence: "your Claude key".
QString inSentence(const QString& hint) {
    if (hint.isEmpty()) {
        return u"it"_s;
    }
    return hint.left(1).toLower() + hint.mid(1);
}

}  // namespace

QString PasteFields::nothingTyped(const QString& hint) {
    return u"Paste "_s + inSentence(hint) + u" here first."_s;
}

QString PasteFields::nothingOnClipboard(const QString& hint) {
    return u"The clipboard holds no text: copy "_s + inSentence(hint) + u" first, then press Paste."_s;
}
