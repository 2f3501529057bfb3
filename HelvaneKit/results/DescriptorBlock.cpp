/*
 * Passes a block's decoding, encoding, equality and hash to a single key table. Since a block's
 * children are blocks too, each of these operations descends through the whole tree, and its cost
 * and stack depth grow with the nesting.
 */
#include "HelvaneKit/results/DescriptorBlock.h"

#include "HelvaneKit/results/DescriptorWireFields.h"

namespace {

const WireKeyTable<DescriptorBlock>& descriptorBlockKeys() {
    // Each row pairs a wire key with its member, and the two may be spelled differently, as
    // data_ref and dataRef are. The table is a function-local static, so it is made once, on first
    // use, and nested blocks use the same one.
    static const WireKeyTable<DescriptorBlock> table(QStringLiteral("descriptor block"),
                                                     {
                                                         {u"id", &DescriptorBlock::id},
                                                         {u"kind", &DescriptorBlock::kind},
                                                         {u"variant", &DescriptorBlock::variant},
                                                         {u"text", &DescriptorBlock::text},
                                                         {u"children", &DescriptorBlock::children},
                                                         {u"data_ref", &DescriptorBlock::dataRef},
                                                         {u"compact_limit", &DescriptorBlock::compactLimit},
                                                     });
    return table;
}

}  // namespace

// Variant, dataRef and text have the same optional type, so arguments passed in the wrong order
// still compile. The order here is that of the members, not of the table, where text and children
// come before data_ref.
DescriptorBlock::DescriptorBlock(QString id, QString kind, std::optional<QString> variant,
                                 std::optional<QString> dataRef, std::optional<qint64> compactLimit,
                                 std::optional<QString> text, std::optional<std::vector<DescriptorBlock>> children)
    : id(std::move(id)),
      kind(std::move(kind)),
      variant(std::move(variant)),
      dataRef(std::move(dataRef)),
      compactLimit(compactLimit),
      text(std::move(text)),
      children(std::move(children)) {}

// The kind is taken as plain text, so an unknown kind is no reason to fail here; known() answers
// none for it later.
platform::Result<DescriptorBlock> DescriptorBlock::fromWire(const WireValue& wire) {
    return descriptorBlockKeys().decode(wire);
}

WireValue DescriptorBlock::toWire() const {
    return descriptorBlockKeys().encode(*this);
}

bool DescriptorBlock::operator==(const DescriptorBlock& other) const {
    return descriptorBlockKeys().equal(*this, other);
}

size_t qHash(const DescriptorBlock& block, size_t seed) {
    // Uses the table that equality uses, so a member added there enters both together and equal
    // blocks keep equal hashes.
    return descriptorBlockKeys().hash(block, seed);
}
