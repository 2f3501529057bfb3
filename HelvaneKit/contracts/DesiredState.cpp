/*
 * Converts the three desired states to and from their wire names by searching one shared list, so
 * a state missing from that list cannot be read back.
 */
#include "HelvaneKit/contracts/DesiredState.h"

#include <QHashFunctions>

std::optional<DesiredState> DesiredState::fromRawValue(QStringView raw) {
    // The match is exact: "PAUSED" is found, while "paused" gives nothing.
    for (DesiredState state : allCases()) {
        if (state.rawValue() == raw) {
            return state;
        }
    }
    return std::nullopt;
}

const std::array<DesiredState, 3>& DesiredState::allCases() {
    static constexpr std::array<DesiredState, 3> cases = {running, paused, cancelled};
    return cases;
}

QString DesiredState::rawValue() const {
    switch (value_) {
    case running:
        return QStringLiteral("RUNNING");
    case paused:
        return QStringLiteral("PAUSED");
    case cancelled:
        return QStringLiteral("CANCELLED");
    }
    return {};
}

size_t qHash(DesiredState state, size_t seed) {
    return qHash(int(DesiredState::Value(state)), seed);
}
