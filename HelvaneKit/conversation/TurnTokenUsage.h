/*
 * Two token counts, zero until set, compared field by field and hashed over the same two fields.
 */
#pragma once

#include <QHashFunctions>
#include <QtGlobal>

// Token counts of one turn.
struct TurnTokenUsage {
    qint64 input = 0;
    qint64 output = 0;

    bool operator==(const TurnTokenUsage& other) const = default;
};

inline size_t qHash(const TurnTokenUsage& usage, size_t seed = 0) {
    return qHashMulti(seed, usage.input, usage.output);
}
