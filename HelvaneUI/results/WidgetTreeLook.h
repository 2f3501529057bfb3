#pragma once

// The sizes of a drawn widget tree: the space under the provenance badge,
// the fallback card, the layout and text nodes, and the notes of nodes that
// cannot be drawn.
struct WidgetTreeLook {
    static constexpr double spacing = 8;
    static constexpr double cardPadding = 12;
    static constexpr double cardRadius = 12;
    static constexpr double cardSpacing = 6;
    static constexpr double layoutSpacing = 12;
    static constexpr double textSpacing = 3;
    static constexpr double notePadding = 10;
    static constexpr double noteRadius = 10;
};
