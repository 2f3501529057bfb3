/*
 * Converts a presentation descriptor to and from its wire form, and compares and hashes it, all
 * through one table that ties each key to a member. Reading goes down into the blocks and actions
 * through the list fields of DescriptorWireFields.h, so one unsound item fails the whole
 * descriptor.
 */
#include "HelvaneKit/results/PresentationDescriptor.h"

#include "HelvaneKit/results/DescriptorWireFields.h"

namespace {

// Built on first use and then shared. A member added to the struct without a row here would be
// lost when a descriptor is written and read back, and two descriptors differing only in it would
// compare equal.
const WireKeyTable<PresentationDescriptor>& presentationDescriptorKeys() {
    static const WireKeyTable<PresentationDescriptor> table(
        QStringLiteral("presentation descriptor"), {
                                                       {u"revision", &PresentationDescriptor::revision},
                                                       {u"layout", &PresentationDescriptor::layout},
                                                       {u"blocks", &PresentationDescriptor::blocks},
                                                       {u"actions", &PresentationDescriptor::actions},
                                                       {u"schema_version", &PresentationDescriptor::schemaVersion},
                                                       {u"result_id", &PresentationDescriptor::resultId},
                                                   });
    return table;
}

}  // namespace

PresentationDescriptor::PresentationDescriptor(qint64 schemaVersion, QString resultId, qint64 revision, QString layout,
                                               std::vector<DescriptorBlock> blocks,
                                               std::vector<DescriptorAction> actions)
    : schemaVersion(schemaVersion),
      resultId(std::move(resultId)),
      revision(revision),
      layout(std::move(layout)),
      blocks(std::move(blocks)),
      actions(std::move(actions)) {}

platform::Result<PresentationDescriptor> PresentationDescriptor::fromWire(const WireValue& wire) {
    return presentationDescriptorKeys().decode(wire);
}

WireValue PresentationDescriptor::toWire() const {
    return presentationDescriptorKeys().encode(*this);
}

bool PresentationDescriptor::operator==(const PresentationDescriptor& other) const {
    return presentationDescriptorKeys().equal(*this, other);
}

// Takes its fields from the same table as equality, so the two keep covering the same members when
// a row is added.
size_t qHash(const PresentationDescriptor& descriptor, size_t seed) {
    return presentationDescriptorKeys().hash(descriptor, seed);
}
