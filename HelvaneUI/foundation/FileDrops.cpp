/*
 * Copies the local file addresses into a new list; with none, the list is empty.
 */
#include "HelvaneUI/foundation/FileDrops.h"

#include <algorithm>
#include <iterator>

QList<QUrl> FileDrops::filesAmong(const QList<QUrl>& urls) {
    QList<QUrl> files;
    std::copy_if(urls.begin(), urls.end(), std::back_inserter(files),
                 [](const QUrl& url) { return url.isLocalFile(); });
    return files;
}
