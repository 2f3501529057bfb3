/*
 * Hashes the three fields equality compares, so equal references hash alike.
 */
#include "HelvaneUI/shell/ProjectIconRef.h"

#include <QHashFunctions>

size_t qHash(const ProjectIconRef& icon, size_t seed) {
    return qHashMulti(seed, icon.path, icon.fill, icon.darkInk);
}
