/*
 * Derives the name, badge and hash of a provenance from its case; the base address counts only in
 * the hash.
 */
#include "HelvaneKit/connect/DataProvenance.h"

#include <QHashFunctions>

QString DataProvenance::caseName() const {
    switch (kind) {
    case Case::fixture:
        return QStringLiteral("fixture");
    case Case::connect:
        return QStringLiteral("connect");
    case Case::localRunner:
        return QStringLiteral("localRunner");
    }
    return {};
}

std::optional<QString> DataProvenance::badge() const {
    switch (kind) {
    case Case::fixture:
        return QStringLiteral("Fixture data \u00B7 not connected");
    case Case::localRunner:
        return QStringLiteral("Local");
    case Case::connect:
        break;
    }
    return std::nullopt;
}

// Mixes the same two fields that equality compares, so equal values hash alike, as QHash and QSet
// require.
size_t qHash(const DataProvenance& provenance, size_t seed) {
    return qHashMulti(seed, int(provenance.kind), provenance.baseURL);
}
