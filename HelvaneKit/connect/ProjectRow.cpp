/*
 * Hashes every field that equality compares, in three steps that each seed the next.
 */
#include "HelvaneKit/connect/ProjectRow.h"

#include <QHashFunctions>

size_t qHash(const ProjectRow& project, size_t seed) {
    seed =
        qHashMulti(seed, project.id, project.name, project.summary, project.glyph, project.shared, project.memberCount);
    // Depends on the order of the providers, as list equality does.
    seed = qHashRange(project.activeProviders.begin(), project.activeProviders.end(), seed);
    return qHashMulti(seed, project.activeProviders.size(), project.activeCount, project.needsYou, project.lastUpdate);
}
