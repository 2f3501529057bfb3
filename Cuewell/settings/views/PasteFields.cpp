#include "Cuewell/settings/views/PasteFields.h"

#include "Platform/app/Pasteboard.h"

#include <QColor>

using namespace Qt::StringLiterals;

QColor PasteFields::fill() {
    static const QColor color = [] {
        QColor black(0, 0, 0);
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
    return platform::Pasteboard::text().value_or(QString()).trimmed();
}

QString PasteFields::returnHandsOn(const QString& text) {
    return text;
}
