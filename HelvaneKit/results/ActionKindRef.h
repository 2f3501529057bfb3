#pragma once

#include "HelvaneKit/results/ActionKind.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

// An action that passed the validator, as the result screens hand it to their
// host: always a known kind, with a target reference that was found safe.
struct ActionKindRef : FieldwiseValue<ActionKindRef> {
    ActionKindRef(ActionKind kind, QString targetRef) : kind(kind), targetRef(std::move(targetRef)) {}

    ActionKind kind;
    QString targetRef;

    auto fields() const { return std::tie(kind, targetRef); }
};
