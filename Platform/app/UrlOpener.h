#pragma once

#include <QUrl>

namespace platform {

// Opens a web address in the user's browser (the desktop's handler of its
// scheme); false when none took it.
class UrlOpener {
public:
    static bool open(const QUrl& url);
};

}  // namespace platform
