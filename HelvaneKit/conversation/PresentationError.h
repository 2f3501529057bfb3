#pragma once

#include <QtGlobal>

// The failures of the conversation store. They carry no text: the surfaces
// that call the store say what went wrong in their own words.
struct PresentationError {
    enum Kind {
        stalePlan,
        emptyDraft,
        unknownPlan
    };

    Kind kind = emptyDraft;
    // For stalePlan: the revision asked for and the plan's current revision.
    qint64 expected = 0;
    qint64 current = 0;

    static PresentationError stale(qint64 expected, qint64 current) { return {stalePlan, expected, current}; }

    bool operator==(const PresentationError& other) const = default;
};
