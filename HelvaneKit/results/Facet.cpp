/*
 * Reads, writes, compares and hashes a facet through one shared table of keys, so all four
 * operations cover the same three members.
 */
#include "HelvaneKit/results/Facet.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

// Built on the first call and reused afterwards. A member added to Facet needs a row here, or it
// is neither read nor written and ignored in comparisons.
const WireKeyTable<Facet>& facetKeys() {
    static const WireKeyTable<Facet> table(QStringLiteral("facet"), {
                                                                        {u"dimension", &Facet::dimension},
                                                                        {u"value_id", &Facet::valueId},
                                                                        {u"label", &Facet::label},
                                                                    });
    return table;
}

}  // namespace

platform::Result<Facet> Facet::fromWire(const WireValue& wire) {
    return facetKeys().decode(wire);
}

WireValue Facet::toWire() const {
    return facetKeys().encode(*this);
}

bool Facet::operator==(const Facet& other) const {
    return facetKeys().equal(*this, other);
}

size_t qHash(const Facet& facet, size_t seed) {
    return facetKeys().hash(facet, seed);
}
