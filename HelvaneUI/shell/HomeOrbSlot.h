#pragma once

#include "HelvaneKit/canvas/CanvasLayout.h"
#include <QString>

struct HomeStateLook;

// Where the home's one orb stands in the state the home chose and, in the
// answer, in the placement the living answer uses: on the talk stage's
// orb, on the orb's place in the answer ("right", "left", "below",
// "split" or "focus"), beside the update bar or the pinned blocks, alone
// at rest, or nowhere (the assistant hidden). It takes the size that slot
// gives it and reads the inputs of the part it stands for: the resting
// home's, the assistant header's beside an answer, or the talk's.
struct HomeOrbSlot {
    // The stage's orb at rest, before the talk's level swells it.
    static constexpr double talkScale = 1.25;

    enum class Face {
        none,
        resting,
        answer,
        talk
    };

    // Empty when no orb shows.
    QString name;
    double scale = 1;
    Face face = Face::none;

    bool operator==(const HomeOrbSlot&) const = default;

    static HomeOrbSlot of(const HomeStateLook& look, CanvasLayout placement);
    // The orb glides from slot to slot only where motion runs; in a still
    // render and under reduce motion it jumps.
    static bool glides(bool isStaticRender, bool reduceMotion);
    QString faceName() const;
};
