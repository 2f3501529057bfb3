/*
 * Gives each drawing surface its wire text and its block limit, leaving reading, listing and
 * writing to WrappedWireEnum.
 */
#include "HelvaneKit/results/RenderSurface.h"

#include "HelvaneKit/results/WrappedWireEnum.h"

#include <limits>

// Stands ahead of the members below, since C++ requires an explicit specialisation to be declared
// before its first use.
template <>
struct WireNames<RenderSurface::Value> {
    static constexpr std::array<WireName<RenderSurface::Value>, 3> table{{
        {RenderSurface::notch, u"notch"},
        {RenderSurface::phone, u"phone"},
        {RenderSurface::desktop, u"desktop"},
    }};
};

std::optional<RenderSurface> RenderSurface::fromRawValue(QStringView raw) {
    return WrappedWireEnum<RenderSurface>::fromRawValue(raw);
}

const std::array<RenderSurface, 3>& RenderSurface::allCases() {
    static constexpr std::array<RenderSurface, 3> cases = WrappedWireEnum<RenderSurface>::allCases();
    return cases;
}

QString RenderSurface::rawValue() const {
    return WrappedWireEnum<RenderSurface>::rawValue(value_);
}

qint64 RenderSurface::blockBudget() const {
    switch (value_) {
    case notch:
        return 1;
    case phone:
        return 4;
    case desktop:
        break;
    }
    // Desktop leaves the switch to end here, so a value outside the three cases also gets an
    // answer.
    return std::numeric_limits<qint64>::max();
}
