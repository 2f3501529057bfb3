#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/results/ActionKind.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// One action a descriptor offers: its kind text (kept as received, known or
// not) and what it acts on, a reference in the form of a block's data
// reference.
struct DescriptorAction {
    DescriptorAction() = default;
    DescriptorAction(QString kind, QString targetRef) : kind(std::move(kind)), targetRef(std::move(targetRef)) {}

    QString kind;
    QString targetRef;

    // The action kind whose raw value equals kind, if any.
    std::optional<ActionKind> known() const { return ActionKind::fromRawValue(kind); }

    static platform::Result<DescriptorAction> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const DescriptorAction& other) const;
};

size_t qHash(const DescriptorAction& action, size_t seed = 0);
