#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

// What the speaking-style model reaches of the desktop: the clipboard's
// plain text and the opening of a web address in the default browser. The
// application gives the desktop's own; tests give their own.
class TalkDesk {
public:
    virtual ~TalkDesk() = default;
    // The clipboard's text; none when it holds none.
    virtual std::optional<QString> clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Hands the address to a browser and tells `done` whether one took it;
    // `done` is not called once `receiver` is gone.
    virtual void openUrl(const QUrl& url, QObject* receiver, std::function<void(bool opened)> done) = 0;
};
