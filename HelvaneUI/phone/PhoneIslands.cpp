/*
 * Builds island values for QML, each starting from the idle default and setting only what its kind
 * uses.
 */
#include "HelvaneUI/phone/PhoneIslands.h"

#include "HelvaneKit/following/ProviderKind.h"

PhoneIsland PhoneIslands::idle() {
    return {};
}

PhoneIsland PhoneIslands::live(const QString& provider, const QString& text) {
    PhoneIsland island;
    island.kind = PhoneIsland::Kind::live;
    // The round trip through ProviderKind means the island always holds a known kind's raw value.
    island.provider = ProviderKind::fromRawValue(provider).value_or(ProviderKind::custom).rawValue();
    island.text = text;
    return island;
}

PhoneIsland PhoneIslands::alert(const QString& text) {
    PhoneIsland island;
    island.kind = PhoneIsland::Kind::alert;
    island.text = text;
    return island;
}
