/*
 * Supplies the measures of each further screen as a map and picks state colours from a flag and
 * the caller's palette. Nothing is stored, so QML has to call a colour function again when the
 * flag or the palette changes. Values used by several screens come from tileFill, PhoneTokens or
 * PhoneRowLook, while the rest are literals that stand on their own.
 */
#include "HelvaneUI/phone/PhoneMoreLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/phone/PhoneRowLook.h"
#include "HelvaneUI/phone/PhoneTokens.h"

namespace {

// The fill of the dark tiles behind brand marks and symbols.
QColor tileFill() {
    // The share, payment, night shift and team maps take their dark fill from here, so a change
    // recolours all four. The payment card's fill repeats the same hex at 0.6 opacity and does not
    // follow.
    return hexColor(0x2C2C2E, 1);
}

}  // namespace

QVariantMap PhoneMoreLooks::connections() {
    return {{QStringLiteral("dotSize"), 7},
            {QStringLiteral("statusSize"), 14},
            {QStringLiteral("trailingSpacing"), 6},
            {QStringLiteral("buttonTop"), 28}};
}

QColor PhoneMoreLooks::statusDot(bool healthy, const Palette& palette) {
    return healthy ? palette.success : palette.warning;
}

QVariantMap PhoneMoreLooks::share() {
    // A tileFrame of 56 around a tileLogo of 34 leaves 11 on each side when the logo is centred.
    return {{QStringLiteral("headSpacing"), 14},       {QStringLiteral("tileFrame"), 56},
            {QStringLiteral("tileLogo"), 34},          {QStringLiteral("tileRadius"), 16},
            {QStringLiteral("tileFill"), tileFill()},  {QStringLiteral("headTextSpacing"), 3},
            {QStringLiteral("directSize"), 20},        {QStringLiteral("approvalSize"), 15},
            {QStringLiteral("ownerMarkSize"), 22},     {QStringLiteral("delegationSpacing"), 8},
            {QStringLiteral("noteSize"), 16},          {QStringLiteral("termsSize"), 14},
            {QStringLiteral("delegationPadding"), 16}, {QStringLiteral("buttonTop"), 24}};
}

// Takes one flag for all owners, so the caller must have reduced their approvals to a single
// answer before calling.
QColor PhoneMoreLooks::approvalColour(bool allApproved, const Palette& palette) {
    return allApproved ? palette.success : palette.warning;
}

QColor PhoneMoreLooks::ownerMarkColour(bool approved, const Palette& palette) {
    // The white is fixed at 30 percent opacity, so the unapproved mark looks the same under any
    // palette; only the approved one follows it.
    return approved ? palette.success : hexColor(0xFFFFFF, 0.3);
}

QVariantMap PhoneMoreLooks::payment() {
    // detailSize is read from a default PhoneRowLook, so the sheet's detail text keeps pace with
    // the title size of ordinary rows. The other sizes are independent of the rows.
    return {{QStringLiteral("paddingH"), 24},
            {QStringLiteral("paddingTop"), 24},
            {QStringLiteral("paddingBottom"), 20},
            {QStringLiteral("needsYouSize"), 15},
            {QStringLiteral("tileTop"), 18},
            {QStringLiteral("tileFrame"), 64},
            {QStringLiteral("tileLogo"), 40},
            {QStringLiteral("tileRadius"), 18},
            {QStringLiteral("tileFill"), tileFill()},
            {QStringLiteral("merchantTop"), 12},
            {QStringLiteral("merchantSize"), 17},
            {QStringLiteral("amountSize"), 52},
            {QStringLiteral("noteTop"), 2},
            {QStringLiteral("noteSize"), 14},
            {QStringLiteral("cardTop"), 20},
            {QStringLiteral("cardRadius"), 22},
            {QStringLiteral("cardFill"), hexColor(0x2C2C2E, 0.6)},
            {QStringLiteral("leastSpacer"), 16},
            {QStringLiteral("declineTop"), 10},
            {QStringLiteral("detailSize"), PhoneRowLook().titleSize}};
}

QVariantMap PhoneMoreLooks::nightShift() {
    // hairlineInset is the sum of paddingH, markSize and spacing, 16 + 23 + 13 = 52, which starts
    // the hairline where the title starts. It is written as a literal, so it must be changed along
    // with any of the three. The equal itemMinHeight is a separate measure. For the switch, a
    // trackHeight of 31 less a knobInset of 2 at top and bottom leaves 27 for the knob.
    return {{QStringLiteral("markSize"), 23},
            {QStringLiteral("spacing"), 13},
            {QStringLiteral("titleSize"), 17},
            {QStringLiteral("paddingH"), 16},
            {QStringLiteral("itemMinHeight"), 52},
            {QStringLiteral("hairlineInset"), 52},
            {QStringLiteral("hairlineHeight"), 0.5},
            {QStringLiteral("hairline"), PhoneTokens::separator()},
            {QStringLiteral("tileFrame"), 32},
            {QStringLiteral("tileSymbol"), 17},
            {QStringLiteral("tileRadius"), 9},
            {QStringLiteral("tileFill"), tileFill()},
            {QStringLiteral("textSpacing"), 2},
            {QStringLiteral("windowSize"), 14},
            {QStringLiteral("settingMinHeight"), 60},
            {QStringLiteral("trackWidth"), 51},
            {QStringLiteral("trackHeight"), 31},
            {QStringLiteral("knobInset"), 2},
            {QStringLiteral("knobFill"), QColor(Qt::white)},
            {QStringLiteral("knobShadow"), hexColor(0x000000, 0.33)},
            {QStringLiteral("knobShadowRadius"), 1}};
}

// The open mark is white at 35 percent, slightly stronger than the 30 percent of an owner's mark,
// so the two are not interchangeable.
QColor PhoneMoreLooks::todoMarkColour(bool done, const Palette& palette) {
    return done ? palette.success : hexColor(0xFFFFFF, 0.35);
}

QColor PhoneMoreLooks::todoTitleColour(bool done, const Palette& palette) {
    // Done dims the title here, since what remains open matters most in a list of things to do.
    // checkpointTextColour goes the other way.
    return done ? palette.secondary : palette.primary;
}

// Takes no palette: both track colours are fixed and stay the same whatever palette the screen
// uses.
QColor PhoneMoreLooks::switchTrack(bool enabled) {
    return enabled ? hexColor(0x30D158, 1) : hexColor(0x39393D, 1);
}

QVariantMap PhoneMoreLooks::memory() {
    return {{QStringLiteral("cardSpacing"), 10}, {QStringLiteral("timeSize"), 13},
            {QStringLiteral("titleSize"), 22},   {QStringLiteral("itemSize"), 16},
            {QStringLiteral("itemSpacing"), 10}, {QStringLiteral("cardPadding"), 18},
            {QStringLiteral("cardRadius"), 24},  {QStringLiteral("cardFill"), PhoneTokens::rowFill()}};
}

QColor PhoneMoreLooks::checkpointMarkColour(bool done, const Palette& palette) {
    return done ? palette.success : palette.secondary;
}

QColor PhoneMoreLooks::checkpointTextColour(bool done, const Palette& palette) {
    return done ? palette.primary : palette.secondary;
}

// A negative providerSpacing makes neighbouring logos overlap by 5. The rim has the same colour as
// the row fill, so on such a row it reads as a gap between the overlapping logos. A logoSize of 15
// with a logoPadding of 3 on each side comes to 21 before the rim.
QVariantMap PhoneMoreLooks::team() {
    return {{QStringLiteral("searchTop"), 16},        {QStringLiteral("searchHeight"), 44},
            {QStringLiteral("searchPaddingH"), 14},   {QStringLiteral("searchSpacing"), 8},
            {QStringLiteral("searchSize"), 17},       {QStringLiteral("searchFill"), PhoneTokens::rowFill()},
            {QStringLiteral("trailingSpacing"), 8},   {QStringLiteral("providerSpacing"), -5},
            {QStringLiteral("logoSize"), 15},         {QStringLiteral("logoPadding"), 3},
            {QStringLiteral("logoFill"), tileFill()}, {QStringLiteral("logoRim"), PhoneTokens::rowFill()},
            {QStringLiteral("logoRimWidth"), 2}};
}
