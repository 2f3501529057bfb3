/*
 * Hashes the same three fields that equality compares, so equal members hash alike.
 */
#include "HelvaneKit/connect/Member.h"

#include <QHashFunctions>

size_t qHash(const Member& member, size_t seed) {
    return qHashMulti(seed, member.id, member.name, member.devices);
}
