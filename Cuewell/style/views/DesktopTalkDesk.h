#pragma once

#include "Cuewell/style/TalkDesk.h"

// The desktop's own clipboard and default browser, reached through the
// desktop's opener, whose end says whether a browser took the address.
class DesktopTalkDesk final : public TalkDesk {
public:
    std::optional<QString> clipboardText() override;
    void setClipboardText(const QString& text) override;
    void openUrl(const QUrl& url, QObject* receiver, std::function<void(bool opened)> done) override;
};
