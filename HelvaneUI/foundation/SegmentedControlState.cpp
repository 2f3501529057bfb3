/*
 * Both pointer handlers write one hover index through a single setter, which signals only a real
 * change; the label looks depend on their arguments alone.
 */
#include "HelvaneUI/foundation/SegmentedControlState.h"

#include "HelvaneUI/foundation/Palette.h"

#include <QFont>

void SegmentedControlState::enter(bool half) {
    setHovered(half ? 1 : 0);
}

void SegmentedControlState::leave(bool half) {
    // After enter(true) has set 1, a late leave(false) compares with 0 and changes nothing.
    if (hovered_ == (half ? 1 : 0)) {
        setHovered(-1);
    }
}

QColor SegmentedControlState::labelColor(bool selected, bool hovered) {
    return selected || hovered ? Palette::dark().primary : Palette::dark().secondary;
}

int SegmentedControlState::labelWeight(bool selected) {
    return selected ? QFont::DemiBold : QFont::Medium;
}

void SegmentedControlState::setHovered(int hovered) {
    if (hovered_ != hovered) {
        hovered_ = hovered;
        emit hoveredChanged();
    }
}
