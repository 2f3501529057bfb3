/*
 * Picks a screen in two passes, so a top safe area anywhere in the list beats the main flag, and
 * takes the housing's size and the island choice from PrompterPlacement; frame() then works from
 * the stored copy.
 */
#include "Cuewell/prompter/NotchScreen.h"

#include "Cuewell/prompter/PrompterPlacement.h"

std::optional<NotchScreen> NotchScreen::choose(const QList<PanelScreen>& screens, const QString& placement) {
    const PanelScreen* chosen = nullptr;
    for (const PanelScreen& screen : screens) {
        if (screen.safeAreaTop > 0) {
            chosen = &screen;
            break;
        }
    }
    if (chosen == nullptr) {
        for (const PanelScreen& screen : screens) {
            if (screen.main) {
                chosen = &screen;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        return std::nullopt;
    }
    NotchScreen placed;
    placed.screen = *chosen;
    placed.top = PrompterPlacement::housingHeight(*chosen);
    placed.notchWidth = PrompterPlacement::housingWidth(*chosen);
    placed.island = PrompterPlacement::choose(placement, *chosen) == PrompterPlacement::island;
    return placed;
}

// On a screen 1440 wide from x 0, a panel 400 wide starts at 720 - 200 = 520.
QRectF NotchScreen::frame(double width, double height, double islandDrop) const {
    const double y = screen.frame.top() + (island ? islandDrop : 0);
    return {screen.frame.center().x() - width / 2, y, width, height};
}
