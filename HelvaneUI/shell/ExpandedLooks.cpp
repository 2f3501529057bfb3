/*
 * Builds the fonts and colours that `ExpandedLooks` hands to QML as constant properties. The
 * values are literals and no state is kept, so two calls with the same scheme differ only if the
 * font or colour helpers do.
 */
#include "HelvaneUI/shell/ExpandedLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"

using namespace Qt::StringLiterals;

// QML finds a font by its key in this map, so a key renamed here reads as undefined wherever the
// old name is still used.
QVariantMap ExpandedLooks::fonts() {
    return {{u"title"_s, Fonts::font(16, QFont::DemiBold)},
            {u"subtitle"_s, Fonts::font(11.5)},
            {u"connection"_s, Fonts::font(11.5)},
            {u"pin"_s, Fonts::font(10)},
            {u"collapse"_s, Fonts::font(11, QFont::DemiBold)},
            {u"cover"_s, Fonts::font(12, QFont::Medium)},
            {u"coverShow"_s, Fonts::font(11.5, QFont::DemiBold)},
            {u"prompterSymbol"_s, Fonts::font(10.5, QFont::DemiBold)},
            {u"prompter"_s, Fonts::font(11, QFont::Medium)},
            {u"stripText"_s, Fonts::font(12)},
            {u"stripStatus"_s, Fonts::font(10.5)},
            {u"stripAnswer"_s, Fonts::font(12)},
            {u"stripExpand"_s, Fonts::font(9.5, QFont::DemiBold)}};
}

QColor ExpandedLooks::amber() {
    return hexColor(0xFFB340, 1);
}

QColor ExpandedLooks::stripFill() {
    return lookcolour::white(0.06);
}

QColor ExpandedLooks::coverFill() {
    return lookcolour::white(0.07);
}

QColor ExpandedLooks::pillFill() {
    return lookcolour::white(0.07);
}
