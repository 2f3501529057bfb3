#pragma once

// The card the typed result views draw in: content inset on every edge over
// a rounded fill of the palette's surface, with no border, shadow or clip.
struct ResultSurfaceLook {
    static constexpr double inset = 14;
    static constexpr double radius = 16;
};
