#pragma once

#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/PrompterViewState.h"
#include "Cuewell/prompter/views/StripShape.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QSizeF>
#include <QVariantMap>

#include <optional>

// The frame of the prompter's panel: its size, which edge it hugs, the
// black fill and the rim, where the content sits, the outline it is
// clipped to, the drop highlight and which face it shows.
struct PanelFrame {
    // Panel widths: narrow while the read-along rows show, wide otherwise.
    static constexpr double narrowWidth = 380;
    static constexpr double wideWidth = 820;
    // The fill is see-through while the water shows under the pointer.
    static constexpr double fillOpacity = 1.0;
    static constexpr double fillOpacityWithWater = 0.74;
    static constexpr double rimWidth = 1;
    static constexpr double rimOpacityIsland = 0.12;
    static constexpr double rimOpacityDocked = 0.14;
    static constexpr double sideMarginIsland = 22;
    static constexpr double sideMargin = 32;
    static constexpr double bottomMargin = 12;
    static constexpr double liveSpacing = 10;
    static constexpr double explanationBand = 86;
    static constexpr double roundOpen = 28;
    static constexpr double roundClosed = 18;
    // The drop highlight: a pale blue glow (a wide stroke, blurred) under a
    // white edge.
    static constexpr double glowWidth = 22;
    static constexpr double glowBlur = 12;
    static constexpr double glowOpacity = 0.5;
    static constexpr double edgeWidth = 3;
    static constexpr double edgeOpacity = 0.9;

    double width = wideWidth;
    QSizeF size;
    bool bottomAligned = false;
    double fill = fillOpacity;
    // The white rim, only on the island or docked.
    bool rim = false;
    double rimOpacity = 0;
    double sideMarginNow = sideMargin;
    // The content's height (the open strip's, also while closed) and the
    // room above it for the camera housing or the menu bar.
    double contentHeight = 0;
    double inset = 0;
    double contentWidth = wideWidth;
    double contentShift = 0;
    double contentOpacity = 0;
    // The open side the content is laid out for: when it changes, a
    // picture of the content as it stood fades out as the content, laid out
    // anew, fades in.
    std::optional<Prompter::Side> open;
    bool upsideDown = false;
    StripShape strip;
    PanelKinds::DropEdge dropEdge = PanelKinds::DropEdge::Rim;
    double dropOpacity = 0;
    Motion dropMotion;
    PanelKinds::Face face = PanelKinds::Face::Closed;
    // The face the content holds: the same while the panel is closed, where
    // the content fades out and in again instead of changing.
    PanelKinds::Face contentFace = PanelKinds::Face::Setup;
    bool explanationUnder = false;

    static PanelFrame of(const PrompterViewState& state);

    // The spring of every size change of the panel.
    static Motion sizeMotion();
    // The fades of the content and of its picture when the open side
    // changes.
    static Motion contentIn();
    static Motion contentOut();

    QVariantMap toVariant() const;

    bool operator==(const PanelFrame&) const = default;
};
