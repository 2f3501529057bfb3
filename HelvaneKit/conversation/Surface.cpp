/*
 * Maps each surface to its text name and back, for the wire form and for hashing. One table serves
 * both directions: rawValue indexes it, fromRawValue searches it, and toWire, fromWire and qHash
 * build on these two.
 */
#include "HelvaneKit/conversation/Surface.h"

#include <QHashFunctions>

#include <array>
#include <utility>

namespace {

// Entries must stand in the order of the enum values, since rawValue uses the value as index; a
// swapped pair would give wrong names.
constexpr std::array<std::pair<Surface, QStringView>, 4> surfaceNames{{
    {Surface::notch, u"notch"},
    {Surface::menuBar, u"menuBar"},
    {Surface::workspace, u"workspace"},
    {Surface::phone, u"phone"},
}};

}  // namespace

namespace surfaces {

QString rawValue(Surface surface) {
    return surfaceNames[static_cast<size_t>(surface)].second.toString();
}

// The match is exact, including case: "menuBar" is found, "menubar" is not.
std::optional<Surface> fromRawValue(QStringView raw) {
    for (const auto& [surface, name] : surfaceNames) {
        if (name == raw) {
            return surface;
        }
    }
    return std::nullopt;
}

WireValue toWire(Surface surface) {
    return WireValue::string(rawValue(surface));
}

platform::Result<Surface> fromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::string) {
        return platform::fail(QStringLiteral("A surface must be a JSON string."));
    }
    if (const auto surface = fromRawValue(wire.toString())) {
        return *surface;
    }
    return platform::fail(
        QStringLiteral("Cannot initialize Surface from invalid String value %1").arg(wire.toString()));
}

}  // namespace surfaces

size_t qHash(Surface surface, size_t seed) {
    return qHash(surfaces::rawValue(surface), seed);
}
