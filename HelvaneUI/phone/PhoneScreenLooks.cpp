/*
 * Hands QML the layout numbers and colours of the phone screens as string-keyed maps, one static
 * function per screen. Each call builds a new map from constants and the kit's shared measures and
 * keeps no state, so the calls need no order. The keys are the contract with QML: a renamed key
 * still compiles here, while a lookup by the old name gives undefined.
 */
#include "HelvaneUI/phone/PhoneScreenLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/phone/PhoneRowLook.h"
#include "HelvaneUI/phone/PhoneTokens.h"

#include <QColor>

namespace {

// The room the composer takes along the bottom of the home and project
// screens.
constexpr double composerRoom = 70;

}  // namespace

// The bottom inset is composerRoom, which project() shares, so a change there moves both screens.
// Black and white are wrapped in QColor so that the variant holds a colour, not a Qt enum value.
// logoRim follows the row fill.
QVariantMap PhoneScreenLooks::home() {
    return {{QStringLiteral("bottomInset"), composerRoom},
            {QStringLiteral("headerSpacing"), 10},
            {QStringLiteral("markSize"), 24},
            {QStringLiteral("countsSize"), 14},
            {QStringLiteral("countersTop"), 16},
            {QStringLiteral("reviewSize"), 15},
            {QStringLiteral("reviewPaddingH"), 14},
            {QStringLiteral("reviewPaddingV"), 7},
            {QStringLiteral("reviewText"), QColor(Qt::black)},
            {QStringLiteral("reviewFill"), QColor(Qt::white)},
            {QStringLiteral("trailingSpacing"), 8},
            {QStringLiteral("providerSpacing"), -6},
            {QStringLiteral("logoSize"), 16},
            {QStringLiteral("logoPadding"), 3},
            {QStringLiteral("logoFill"), hexColor(0x2C2C2E, 1)},
            {QStringLiteral("logoRim"), PhoneTokens::rowFill()},
            {QStringLiteral("logoRimWidth"), 2}};
}

// toggleColour follows the kit's blue instead of holding a literal of its own.
QVariantMap PhoneScreenLooks::project() {
    return {{QStringLiteral("bottomInset"), composerRoom},
            {QStringLiteral("pickerTop"), 16},
            {QStringLiteral("noticeTop"), 20},
            {QStringLiteral("toggleSize"), 17},
            {QStringLiteral("togglePaddingH"), 16},
            {QStringLiteral("toggleHeight"), 48},
            {QStringLiteral("toggleColour"), PhoneTokens::blue()}};
}

// valueSize is read from a default PhoneRowLook, 17 now, so it keeps step with the rows' title
// size.
QVariantMap PhoneScreenLooks::agent() {
    return {{QStringLiteral("headerSpacing"), 14},
            {QStringLiteral("tileSize"), 56},
            {QStringLiteral("nameSpacing"), 4},
            {QStringLiteral("nameSize"), 20},
            {QStringLiteral("controlsSpacing"), 12},
            {QStringLiteral("controlsTop"), 28},
            {QStringLiteral("valueSize"), PhoneRowLook().titleSize}};
}

// stepsFill has the hex value of logoFill in home() but passes 0.6 where that passes 1; the two
// literals change separately.
QVariantMap PhoneScreenLooks::planSheet() {
    return {{QStringLiteral("paddingH"), 24},       {QStringLiteral("paddingTop"), 28},
            {QStringLiteral("paddingBottom"), 20},  {QStringLiteral("needsYouSize"), 15},
            {QStringLiteral("needsYouSpacing"), 6}, {QStringLiteral("summaryTop"), 8},
            {QStringLiteral("summarySize"), 22},    {QStringLiteral("costTop"), 4},
            {QStringLiteral("costSize"), 15},       {QStringLiteral("stepsTop"), 20},
            {QStringLiteral("stepsRadius"), 24},    {QStringLiteral("stepsFill"), hexColor(0x2C2C2E, 0.6)},
            {QStringLiteral("leastSpacer"), 24},    {QStringLiteral("approvedSize"), 17},
            {QStringLiteral("approvedHeight"), 52}, {QStringLiteral("reviewTop"), 10}};
}

// The inset is written out here, so changing composerRoom leaves this screen at 70.
QVariantMap PhoneScreenLooks::conversation() {
    return {{QStringLiteral("bottomInset"), 70}, {QStringLiteral("spacing"), 16}};
}

QVariantMap PhoneScreenLooks::root() {
    return {{QStringLiteral("background"), QColor(Qt::black)},
            {QStringLiteral("barHeight"), 44},
            {QStringLiteral("barPadding"), 8},
            {QStringLiteral("backSide"), 44},
            {QStringLiteral("backSymbolSize"), 22},
            {QStringLiteral("titleSize"), 17},
            {QStringLiteral("tint"), QColor(Qt::white)},
            {QStringLiteral("trailingSpacing"), 10},
            {QStringLiteral("composerBottom"), 4},
            {QStringLiteral("composerSpacing"), 8},
            {QStringLiteral("readyOutset"), 19},
            {QStringLiteral("sheetTop"), 10},
            {QStringLiteral("sheetRadius"), 12},
            {QStringLiteral("sheetDismissDrag"), 120},
            {QStringLiteral("sheetEdge"), 28}};
}
