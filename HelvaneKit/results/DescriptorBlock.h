#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/results/BlockKind.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>
#include <vector>

// One block of a presentation descriptor, as an agent wrote it: its id, its
// kind text (kept as received, known or not), an optional style variant, a
// reference into the result's payloads, a compact limit for renderers, its
// own text and, for a container, its child blocks in display order.
//
// A block tree is read, written, compared and copied recursively. Trees from
// outside arrive through the wire reader, whose nesting limit (256 JSON
// levels, two per block level) bounds their depth; the validator draws no
// more than 8 levels of it.
struct DescriptorBlock {
    DescriptorBlock() = default;
    DescriptorBlock(QString id, QString kind, std::optional<QString> variant = std::nullopt,
                    std::optional<QString> dataRef = std::nullopt, std::optional<qint64> compactLimit = std::nullopt,
                    std::optional<QString> text = std::nullopt,
                    std::optional<std::vector<DescriptorBlock>> children = std::nullopt);

    QString id;
    QString kind;
    std::optional<QString> variant;
    std::optional<QString> dataRef;
    std::optional<qint64> compactLimit;
    std::optional<QString> text;
    // None and an empty list are different values, written differently.
    std::optional<std::vector<DescriptorBlock>> children;

    // The block kind whose raw value equals kind, if any.
    std::optional<BlockKind> known() const { return BlockKind::fromRawValue(kind); }

    static platform::Result<DescriptorBlock> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const DescriptorBlock& other) const;
};

size_t qHash(const DescriptorBlock& block, size_t seed = 0);
