/*
 * Hashes the same fields that the defaulted equality compares, so equal values always get equal
 * hashes for the same seed.
 */
#include "HelvaneUI/phone/PhoneConnection.h"

#include <QHashFunctions>

size_t qHash(const PhoneConnection& connection, size_t seed) {
    return qHashMulti(seed, connection.id, connection.brand, connection.name, connection.detail, connection.status,
                      connection.healthy);
}

size_t qHash(const PhoneSkill& skill, size_t seed) {
    return qHashMulti(seed, skill.id, skill.name, skill.detail, skill.symbol);
}
