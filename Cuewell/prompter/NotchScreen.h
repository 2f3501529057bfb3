#pragma once

#include "Cuewell/prompter/PanelScreen.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// Where the notch shows of the first run and the tour open: the first
// screen with a camera housing, else the primary one, with the housing's
// height and width and whether the placement choice puts the panel on an
// island there.
struct NotchScreen {
    PanelScreen screen;
    double top = 0;
    double notchWidth = 0;
    bool island = false;

    // None without a screen.
    static std::optional<NotchScreen> choose(const QList<PanelScreen>& screens, const QString& placement);

    // The frame of a panel `width` wide and `height` high, centred at the
    // top of the screen and lowered by `islandDrop` on the island.
    QRectF frame(double width, double height, double islandDrop) const;
};
