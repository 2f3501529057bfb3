#include "HelvaneKit/results/DescriptorAction.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<DescriptorAction>& keyTable() {
    static const WireKeyTable<DescriptorAction> table(QStringLiteral("descriptor action"),
                                                      {
                                                          {u"kind", &DescriptorAction::kind},
                                                          {u"target_ref", &DescriptorAction::targetRef},
                                                      });
    return table;
}

}  // namespace

platform::Result<DescriptorAction> DescriptorAction::fromWire(const WireValue& wire) {
    return keyTable().decode(wire);
}

WireValue DescriptorAction::toWire() const {
    return keyTable().encode(*this);
}

bool DescriptorAction::operator==(const DescriptorAction& other) const {
    return keyTable().equal(*this, other);
}

size_t qHash(const DescriptorAction& action, size_t seed) {
    return keyTable().hash(action, seed);
}
