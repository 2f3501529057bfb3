/*
 * Supplies the NOW card's fonts, built anew on each call from the shared Fonts helper, and the
 * status line's colour. The three fixed colours come from ActivityNowModel::chipColour, so the
 * status line and whatever else uses that function agree.
 */
#include "HelvaneUI/activity/NowLooks.h"

#include "HelvaneUI/activity/ActivityNowModel.h"
#include "HelvaneUI/foundation/Fonts.h"

QFont NowLooks::headingFont() {
    QFont font = Fonts::font(9.5, QFont::DemiBold);
    // Absolute spacing adds 0.6 pixels between letters whatever the font size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont NowLooks::summaryFont() {
    return Fonts::font(10);
}

QFont NowLooks::whoFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont NowLooks::chipFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}

QFont NowLooks::elapsedFont() {
    QFont font = Fonts::font(10);
    // Only the family changes, the size stays 10; digits of equal width keep a running time from
    // shifting sideways.
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont NowLooks::titleFont() {
    return Fonts::font(11);
}

QFont NowLooks::statusFont() {
    return Fonts::font(10.5);
}

QFont NowLooks::moreFont() {
    return Fonts::font(10.5, QFont::Medium);
}

// The name must match exactly, case included: any other string, an empty one too, gets the muted
// colour.
QColor NowLooks::toneColour(const QString& state, const Palette& palette) {
    if (state == u"waitingForYou") {
        return ActivityNowModel::chipColour(NowItem::State::Case::waitingForYou);
    }
    if (state == u"stopped") {
        return ActivityNowModel::chipColour(NowItem::State::Case::stopped);
    }
    if (state == u"silent") {
        return ActivityNowModel::chipColour(NowItem::State::Case::silent);
    }
    return palette.muted;
}
