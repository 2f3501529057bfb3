/*
 * Hashes the five fields that equality compares, so equal items hash alike.
 */
#include "HelvaneKit/connect/ReadyItem.h"

#include <QHashFunctions>

size_t qHash(const ReadyItem& item, size_t seed) {
    return qHashMulti(seed, item.id, item.title, item.detail, item.glyph, item.needsYou);
}
