#include "Cuewell/style/views/DesktopTalkDesk.h"

#include "Platform/app/Pasteboard.h"

#include <QDesktopServices>

std::optional<QString> DesktopTalkDesk::clipboardText() {
    return platform::Pasteboard::text();
}

void DesktopTalkDesk::setClipboardText(const QString& text) {
    platform::Pasteboard::setText(text);
}

bool DesktopTalkDesk::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
