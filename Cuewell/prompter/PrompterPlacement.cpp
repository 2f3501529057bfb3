/*
 * Decides whether the panel sits at the camera housing or floats as an island, and supplies the
 * measures that go with it. A housing counts only when the screen has a top inset and both areas
 * beside it.
 */
#include "Cuewell/prompter/PrompterPlacement.h"

#include "Cuewell/prompter/PanelScreen.h"

#include <algorithm>
#include <cmath>

namespace {

// Must hold before measuredWidth is called, which dereferences both areas unchecked.
bool hasHousing(const PanelScreen& screen) {
    return screen.safeAreaTop > 0 && screen.auxiliaryTopLeft && screen.auxiliaryTopRight;
}

// The gap between the two areas: one ending at 650 and the other starting at 850 give 200.
// Overlapping areas give 0, not a negative width.
double measuredWidth(const PanelScreen& screen) {
    return std::max(0.0, screen.auxiliaryTopRight->left() - screen.auxiliaryTopLeft->right());
}

}  // namespace

std::optional<PrompterPlacement> PrompterPlacement::fromRawValue(const QString& raw) {
    for (const PrompterPlacement placement : allCases()) {
        if (placement.rawValue() == raw) {
            return placement;
        }
    }
    return std::nullopt;
}

const std::array<PrompterPlacement, 2>& PrompterPlacement::allCases() {
    static const std::array<PrompterPlacement, 2> cases{notch, island};
    return cases;
}

PrompterPlacement PrompterPlacement::choose(const QString& choice, const PanelScreen& screen) {
    // A recognised word wins even on a screen without a housing.
    if (const auto chosen = fromRawValue(choice)) {
        return *chosen;
    }
    constexpr double narrowestHousing = 150;
    return hasHousing(screen) && measuredWidth(screen) >= narrowestHousing ? notch : island;
}

QString PrompterPlacement::describe(const PanelScreen& screen) {
    if (!hasHousing(screen)) {
        return QStringLiteral("no camera housing");
    }
    return QStringLiteral("camera housing %1 pt").arg(static_cast<long long>(std::trunc(measuredWidth(screen))));
}

double PrompterPlacement::housingWidth(const PanelScreen& screen) {
    return hasHousing(screen) ? measuredWidth(screen) : screen.simulatedNotchWidth;
}

double PrompterPlacement::housingHeight(const PanelScreen& screen) {
    // Needs the inset alone, not the areas beside it.
    return screen.safeAreaTop > 0 ? screen.safeAreaTop : screen.statusBarThickness;
}

QString PrompterPlacement::rawValue() const {
    switch (value_) {
    case notch:
        return QStringLiteral("notch");
    case island:
        return QStringLiteral("island");
    }
    return {};
}
