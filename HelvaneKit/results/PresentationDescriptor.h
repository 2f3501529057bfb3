#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/results/DescriptorAction.h"
#include "HelvaneKit/results/DescriptorBlock.h"
#include "Platform/result/Result.h"

#include <QString>

#include <vector>

// An agent's proposal of how one revision of one result is shown: a tree of
// typed blocks and the actions offered beside them. Every key is required on
// reading (an empty tree is an empty "blocks" list); a missing key or a value
// of the wrong JSON type anywhere in the tree fails the whole descriptor. It
// is never drawn as it stands, only after the presentation validator.
struct PresentationDescriptor {
    PresentationDescriptor() = default;
    PresentationDescriptor(qint64 schemaVersion, QString resultId, qint64 revision, QString layout,
                           std::vector<DescriptorBlock> blocks, std::vector<DescriptorAction> actions);

    qint64 schemaVersion = 0;
    QString resultId;
    qint64 revision = 0;
    // A layout name for the renderer.
    QString layout;
    std::vector<DescriptorBlock> blocks;
    std::vector<DescriptorAction> actions;

    static platform::Result<PresentationDescriptor> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const PresentationDescriptor& other) const;
};

size_t qHash(const PresentationDescriptor& descriptor, size_t seed = 0);
