#pragma once

#include <QString>

#include <optional>

namespace platform {

// The desktop's clipboard, for pasting text straight into an operation
// without showing it.
class Pasteboard {
public:
    // The clipboard's text; nothing when it holds none.
    static std::optional<QString> text();
    static void setText(const QString& text);
};

}  // namespace platform
