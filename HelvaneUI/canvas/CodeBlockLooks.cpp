/*
 * Builds the code view's fonts, its header label and the copy button's content for QML.
 */
#include "CodeBlockLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>
#include <QVariantMap>

QFont CodeBlockLooks::labelFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    return font;
}
QFont CodeBlockLooks::copyFont() {
    return Fonts::font(10.5);
}
QFont CodeBlockLooks::codeFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    return font;
}

QString CodeBlockLooks::label(const QVariant& language) {
    // Both undefined and null from QML count as no language.
    if (!language.isValid() || language.isNull()) {
        return QStringLiteral("code");
    }
    return language.toString();
}

// The title is translated on each call, and `copied` comes in as an argument so that a QML binding
// runs again when it changes.
QVariantMap CodeBlockLooks::copyButton(bool copied) {
    if (copied) {
        return {{QStringLiteral("title"), QCoreApplication::translate("CodeBlock", "Copied")},
                {QStringLiteral("symbol"), symbolName("checkmark")}};
    }
    return {{QStringLiteral("title"), QCoreApplication::translate("CodeBlock", "Copy")},
            {QStringLiteral("symbol"), symbolName("doc.on.doc")}};
}
