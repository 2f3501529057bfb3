/*
 * Gives each of the two preview kinds its profile name, user agent and folder.
 */
#include "Platform/web/PreviewStore.h"

#include "Platform/places/Places.h"

namespace platform {

// The name is also the last part of the folder's path, so changing it leaves the cookies already
// stored there behind.
QString PreviewStore::name(bool mobile) {
    return mobile ? QStringLiteral("preview-mobile") : QStringLiteral("preview");
}

QString PreviewStore::userAgent(bool mobile) {
    if (!mobile) {
        return {};
    }
    return QStringLiteral("Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
                          "Gecko) Version/18.0 Mobile/15E148 Safari/604.1");
}

Result<QString> PreviewStore::folder(bool mobile) {
    const Result<QString> data = Places::data();
    if (!data.ok()) {
        return data.error();
    }
    return Places::ensurePrivateDir(*data + u'/' + name(mobile));
}

}  // namespace platform
