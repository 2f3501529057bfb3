#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The six state words that cards, checklist items and timeline moments
// carry. A word outside the six has no state (and stays in its record as
// written).
enum class CanvasState {
    ok,
    working,
    waiting,
    failed,
    attention,
    done
};

class CanvasStates {
public:
    CanvasStates() = delete;

    // Exact and case-sensitive: no synonyms, no folding, no trimming.
    static std::optional<CanvasState> fromRawValue(QStringView word);
    static QString rawValue(CanvasState state);
};

size_t qHash(CanvasState state, size_t seed = 0);
