#include "HelvaneUI/foundation/FileDrops.h"

#include <algorithm>

bool FileDrops::carriesOnlyFiles(const QList<QUrl>& urls) {
    return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}
