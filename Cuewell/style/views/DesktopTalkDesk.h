#pragma once

#include "Cuewell/style/TalkDesk.h"

// The desktop's own clipboard and default browser.
class DesktopTalkDesk final : public TalkDesk {
public:
    std::optional<QString> clipboardText() override;
    void setClipboardText(const QString& text) override;
    bool openUrl(const QUrl& url) override;
};
