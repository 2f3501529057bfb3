#include "Platform/app/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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

Pasteboard::Contents Pasteboard::contents() {
    Contents saved;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) {
        return saved;
    }
    for (const QString& format : data->formats()) {
        const QByteArray bytes = data->data(format);
        if (!bytes.isEmpty()) {
            saved.append({format, bytes});
        }
    }
    return saved;
}

void Pasteboard::setContents(const Contents& contents) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return;
    }
    if (contents.isEmpty()) {
        clipboard->clear();
        return;
    }
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : contents) {
        data->setData(format, bytes);
    }
    // The clipboard owns the data from here on.
    clipboard->setMimeData(data);
}

}  // namespace platform
