/*
 * Reads, writes, compares and hashes an action through one table of wire keys and members, so
 * these four operations work from the same list of fields.
 */
#include "HelvaneKit/results/DescriptorAction.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<DescriptorAction>& descriptorActionKeys() {
    // Built on the first call and shared afterwards; C++ makes that first construction safe across
    // threads. A new member needs a row here to take part in the wire form, equality and hash.
    static const WireKeyTable<DescriptorAction> table(QStringLiteral("descriptor action"),
                                                      {
                                                          {u"kind", &DescriptorAction::kind},
                                                          {u"target_ref", &DescriptorAction::targetRef},
                                                      });
    return table;
}

}  // namespace

platform::Result<DescriptorAction> DescriptorAction::fromWire(const WireValue& wire) {
    return descriptorActionKeys().decode(wire);
}

WireValue DescriptorAction::toWire() const {
    return descriptorActionKeys().encode(*this);
}

bool DescriptorAction::operator==(const DescriptorAction& other) const {
    return descriptorActionKeys().equal(*this, other);
}

size_t qHash(const DescriptorAction& action, size_t seed) {
    return descriptorActionKeys().hash(action, seed);
}
