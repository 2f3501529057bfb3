/*
 * Forwards clipboard and link calls straight to the platform layer, keeping no state; the
 * completion callback is moved along with its receiver, not called here.
 */
#include "Cuewell/style/views/DesktopTalkDesk.h"

#include "Platform/app/Pasteboard.h"
#include "Platform/workspace/Workspace.h"

std::optional<QString> DesktopTalkDesk::clipboardText() {
    return platform::Pasteboard::text();
}

void DesktopTalkDesk::setClipboardText(const QString& text) {
    platform::Pasteboard::setText(text);
}

void DesktopTalkDesk::openUrl(const QUrl& url, QObject* receiver, std::function<void(bool opened)> done) {
    platform::Workspace::open(url, receiver, std::move(done));
}
