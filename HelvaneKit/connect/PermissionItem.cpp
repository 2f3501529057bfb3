/*
 * Hashes the five fields that equality compares, the status through its WireEnum hash.
 */
#include "HelvaneKit/connect/PermissionItem.h"

#include <QHashFunctions>

size_t qHash(const PermissionItem& item, size_t seed) {
    seed = qHashMulti(seed, item.id, item.title, item.detail, item.optional);
    return WireEnum<PermissionStatus>::hash(item.status, seed);
}
