#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

// The desktop's clipboard, for pasting text straight into an operation
// without showing it.
class Pasteboard {
public:
    // The clipboard's text; nothing when it holds none.
    static std::optional<QString> text();
    static void setText(const QString& text);

    // Everything the clipboard holds: each format it offers with its data
    // (formats without data are left out).
    using Contents = QList<std::pair<QString, QByteArray>>;
    static Contents contents();
    // Puts the contents back, every format at once; empty contents clear
    // the clipboard. On X11 the program then serves them, and hands them to
    // the desktop's clipboard manager when it ends in order.
    static void setContents(const Contents& contents);
};

}  // namespace platform
