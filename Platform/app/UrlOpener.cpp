/*
 * Passes the address to Qt's desktop services and returns their answer.
 */
#include "Platform/app/UrlOpener.h"

#include <QDesktopServices>

namespace platform {

bool UrlOpener::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
