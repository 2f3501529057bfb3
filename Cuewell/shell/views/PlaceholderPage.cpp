/*
 * Supplies a QML page's source and its initial properties, in the types KeyedWindows::Kind takes;
 * the property names have to match those the page declares.
 */
#include "Cuewell/shell/views/PlaceholderPage.h"

#include "Cuewell/shell/ShellTexts.h"

#include <QColor>

QUrl PlaceholderPage::source() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/shell/views/PlaceholderPage.qml"));
}

QVariantMap PlaceholderPage::properties(const QString& title) {
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("note"), shelltexts::notInThisBuild()},
        {QStringLiteral("titleColor"), QColor(0xF2, 0xF2, 0xF5)},
        {QStringLiteral("noteColor"), QColor(0xA6, 0xA6, 0xB0)},
    };
}
