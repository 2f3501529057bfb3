#include "HelvaneKit/results/Facet.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<Facet>& keyTable() {
    static const WireKeyTable<Facet> table(QStringLiteral("facet"), {
                                                                        {u"dimension", &Facet::dimension},
                                                                        {u"value_id", &Facet::valueId},
                                                                        {u"label", &Facet::label},
                                                                    });
    return table;
}

}  // namespace

platform::Result<Facet> Facet::fromWire(const WireValue& wire) {
    return keyTable().decode(wire);
}

WireValue Facet::toWire() const {
    return keyTable().encode(*this);
}

bool Facet::operator==(const Facet& other) const {
    return keyTable().equal(*this, other);
}

size_t qHash(const Facet& facet, size_t seed) {
    return keyTable().hash(facet, seed);
}
