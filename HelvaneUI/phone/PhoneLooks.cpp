/*
 * Hands QML its layout numbers and colours as maps keyed by name, building a fresh map on each
 * call. The functions are static and hold no state, so a result depends only on the arguments and
 * on the constants in PhoneTokens and PhoneRowLook. The keys are the contract with the QML files:
 * a misspelt key reads as undefined there instead of failing to compile.
 */
#include "HelvaneUI/phone/PhoneLooks.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/phone/PhoneRowLook.h"
#include "HelvaneUI/phone/PhoneTokens.h"

#include <QColor>

QVariantMap PhoneLooks::screen() {
    return {{QStringLiteral("headerHeight"), 44},
            {QStringLiteral("headerSpacing"), PhoneTokens::stackSpacing},
            {QStringLiteral("backSymbol"), symbolName("chevron.left")},
            {QStringLiteral("backSymbolSize"), 17},
            {QStringLiteral("backTextSize"), 17},
            {QStringLiteral("backSpacing"), 3},
            {QStringLiteral("backPadding"), 12},
            {QStringLiteral("backHeight"), 40},
            {QStringLiteral("trailingSpacing"), 10},
            {QStringLiteral("titleSize"), 34},
            {QStringLiteral("titleTop"), 6},
            {QStringLiteral("subtitleSize"), 15},
            {QStringLiteral("subtitleTop"), 1},
            {QStringLiteral("contentTop"), 14},
            {QStringLiteral("background"), QColor(Qt::black)}};
}

// With a bottom inset of 34, a static screen gets 34 and a scrolling one 54.
double PhoneLooks::screenBottomPadding(bool isStatic, double bottomInset) {
    return isStatic ? bottomInset : bottomInset + 20;
}

QVariantMap PhoneLooks::section() {
    return {{QStringLiteral("top"), 24},          {QStringLiteral("spacing"), 7}, {QStringLiteral("headerSize"), 20},
            {QStringLiteral("headerLeading"), 2}, {QStringLiteral("radius"), 24}, {QStringLiteral("footerSize"), 13},
            {QStringLiteral("footerPadding"), 4}};
}

// The check on the subtitle keeps a row without one from being read with a trailing comma.
QString PhoneLooks::rowLabel(const QString& title, const QString& subtitle) {
    return subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle;
}

QVariantMap PhoneLooks::row(bool hasIcon, bool hasSubtitle) {
    // The measures are chosen by PhoneRowLook::of and only copied here by hand, so a field added
    // to that type reaches QML once it also has an entry in this map.
    const PhoneRowLook look = PhoneRowLook::of(hasIcon, hasSubtitle);
    return {{QStringLiteral("paddingH"), look.paddingH},
            {QStringLiteral("paddingV"), look.paddingV},
            {QStringLiteral("minHeight"), look.minHeight},
            {QStringLiteral("spacing"), look.spacing},
            {QStringLiteral("leastGap"), look.leastGap},
            {QStringLiteral("lineSpacing"), look.lineSpacing},
            {QStringLiteral("titleSize"), look.titleSize},
            {QStringLiteral("subtitleSize"), look.subtitleSize},
            {QStringLiteral("separatorInset"), look.separatorInset},
            {QStringLiteral("separatorHeight"), look.separatorHeight}};
}

// Some of these numbers fit together: a height of 46 less a sendSide of 34 leaves 12, or 6 above
// and below a centred button, which equals pillPaddingRight. Changing one of the three alone makes
// those gaps uneven.
QVariantMap PhoneLooks::composer() {
    return {{QStringLiteral("height"), 46},
            {QStringLiteral("paddingH"), 14},
            {QStringLiteral("spacing"), 10},
            {QStringLiteral("plusSize"), 19},
            {QStringLiteral("pillPaddingLeft"), 18},
            {QStringLiteral("pillPaddingRight"), 6},
            {QStringLiteral("pillSpacing"), 8},
            {QStringLiteral("fieldSize"), 17},
            {QStringLiteral("markSize"), 16},
            {QStringLiteral("chipSize"), 12},
            {QStringLiteral("chipPaddingH"), 8},
            {QStringLiteral("chipPaddingV"), 4},
            {QStringLiteral("chipFill"), QColor::fromRgbF(1, 1, 1, 0.1f)},
            {QStringLiteral("sendSide"), 34},
            {QStringLiteral("sendSymbolSize"), 15},
            {QStringLiteral("sendFill"), QColor(Qt::white)},
            {QStringLiteral("sendSymbolColour"), QColor(Qt::black)}};
}
