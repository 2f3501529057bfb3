#include "Platform/app/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

std::optional<QString> Pasteboard::text() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return std::nullopt;
    }
    const QString text = clipboard->text();
    if (text.isNull()) {
        return std::nullopt;
    }
    return text;
}

void Pasteboard::setText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

}  // namespace platform
