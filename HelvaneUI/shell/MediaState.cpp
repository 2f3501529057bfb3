/*
 * Hashes the four fields equality compares, so equal states hash alike.
 */
#include "HelvaneUI/shell/MediaState.h"

#include <QHashFunctions>

size_t qHash(const MediaState& media, size_t seed) {
    return qHashMulti(seed, media.title, media.source, media.isPlaying, media.provenance);
}
