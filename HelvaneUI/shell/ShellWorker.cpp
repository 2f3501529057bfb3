/*
 * Hashes the six fields that the defaulted equality compares, so equal workers hash alike.
 */
#include "HelvaneUI/shell/ShellWorker.h"

#include <QHashFunctions>

size_t qHash(const ShellWorker& worker, size_t seed) {
    return qHashMulti(seed, worker.id, worker.provider.rawValue(), worker.title, worker.owner, worker.phase,
                      worker.active);
}
