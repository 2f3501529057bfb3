#include "HelvaneUI/shell/FileItem.h"

#include <QHashFunctions>

size_t qHash(const FileItem& item, size_t seed) {
    // An absent date and a present one hash apart; a date hashes as its
    // instant, as two equal dates are the same instant.
    const qint64 modified = item.modified ? item.modified->toMSecsSinceEpoch() : 0;
    return qHashMulti(seed, item.path, item.name, item.isDirectory, item.modified.has_value(), modified);
}
