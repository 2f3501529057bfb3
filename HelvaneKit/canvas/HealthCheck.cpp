/*
 * Converts, compares and hashes a health check through one table that pairs each JSON key with the
 * member it belongs to. All four operations go through that table, so a field added to the struct
 * but not to the table is neither read, written, compared nor hashed.
 */
#include "HelvaneKit/canvas/HealthCheck.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

// The enum value is the index, so the names in WireNames must stand in the enum's order: `state`
// has the value 3 and finds the fourth entry, "state".
constexpr QStringView key(HealthCheck::CodingKey codingKey) {
    return WireNames<HealthCheck::CodingKey>::table[size_t(codingKey)].name;
}

const WireKeyTable<HealthCheck>& healthCheckKeys() {
    using Key = HealthCheck::CodingKey;
    // Built on the first call and shared by the later ones.
    static const WireKeyTable<HealthCheck> table(QStringLiteral("health"),
                                                 {
                                                     {key(Key::id), &HealthCheck::id},
                                                     {key(Key::area), &HealthCheck::area},
                                                     {key(Key::title), &HealthCheck::title},
                                                     {key(Key::state), &HealthCheck::state},
                                                     {key(Key::cause), &HealthCheck::cause},
                                                     {key(Key::effect), &HealthCheck::effect},
                                                     {key(Key::fixLabel), &HealthCheck::fixLabel},
                                                     {key(Key::fixID), &HealthCheck::fixID},
                                                 });
    return table;
}

}  // namespace

platform::Result<HealthCheck> HealthCheck::fromWire(const WireValue& wire) {
    return healthCheckKeys().decode(wire);
}

WireValue HealthCheck::toWire() const {
    return healthCheckKeys().encode(*this);
}

bool HealthCheck::operator==(const HealthCheck& other) const {
    return healthCheckKeys().equal(*this, other);
}

size_t qHash(const HealthCheck& check, size_t seed) {
    return healthCheckKeys().hash(check, seed);
}
