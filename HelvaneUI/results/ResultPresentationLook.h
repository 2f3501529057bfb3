#pragma once

#include "HelvaneKit/results/RenderSurface.h"

#include <QString>

// How a presentation is laid out on each surface: the space between its
// blocks, the headline's size, the space inside layout blocks, and the note
// that stands for a rejected presentation.
struct ResultPresentationLook {
    static constexpr double layoutSpacing = 12;

    // 6 on the notch, 14 on the phone and the desktop.
    static double spacing(RenderSurface surface);
    // 14 on the notch, 22 on the phone and the desktop.
    static double headlineSize(RenderSurface surface);
    // The unsupported block drawn instead of a rejected presentation.
    static QString rejectedKind();
    static QString rejectedReason();
};
