#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// What the speaking-style model reaches of the desktop: the clipboard's
// plain text and the opening of a web address in the default browser. The
// application gives the desktop's own; tests give their own.
class TalkDesk {
public:
    virtual ~TalkDesk() = default;
    // The clipboard's text; none when it holds none.
    virtual std::optional<QString> clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Whether the address was handed to a browser.
    virtual bool openUrl(const QUrl& url) = 0;
};
