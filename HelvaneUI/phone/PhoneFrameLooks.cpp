/*
 * Builds the look maps for the phone frame, its island and the activity banner, mixing fixed
 * numbers with the shared phone tokens. Each call returns a fresh map made only from its arguments
 * and constants, so there is no state to keep in step. The banner's spoken label is drawn from the
 * same map as its visible texts.
 */
#include "HelvaneUI/phone/PhoneFrameLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/phone/PhoneTokens.h"

#include <QColor>
#include <QStringList>

namespace {

// Shared by the frame and island maps, so the room the frame reports and the pill's own height
// cannot drift apart.
constexpr double islandHeight = 37;

}  // namespace

// The content height is the full height less the status bar, worked out here from the same tokens
// so that the three values always add up.
QVariantMap PhoneFrameLooks::frame() {
    const QSizeF size = PhoneTokens::size();
    return {{QStringLiteral("width"), size.width()},
            {QStringLiteral("height"), size.height()},
            {QStringLiteral("statusBar"), PhoneTokens::statusBar},
            {QStringLiteral("contentHeight"), size.height() - PhoneTokens::statusBar},
            {QStringLiteral("radius"), 55},
            {QStringLiteral("bezel"), hexColor(0x2A2A2D, 1)},
            {QStringLiteral("bezelWidth"), 1},
            {QStringLiteral("homeWidth"), 139},
            {QStringLiteral("homeHeight"), 5},
            {QStringLiteral("homeBottom"), 8},
            {QStringLiteral("home"), lookcolour::white(0.75)},
            {QStringLiteral("statusPadding"), 22},
            {QStringLiteral("timeSize"), 17},
            {QStringLiteral("timeWidth"), 90},
            {QStringLiteral("symbolSize"), 15},
            {QStringLiteral("symbolSpacing"), 6},
            {QStringLiteral("symbols"),
             QStringList{symbolName("cellularbars"), symbolName("wifi"), symbolName("battery.100percent")}},
            {QStringLiteral("fill"), QColor(Qt::black)},
            {QStringLiteral("ink"), QColor(Qt::white)},
            {QStringLiteral("statusSpacing"), PhoneTokens::stackSpacing},
            {QStringLiteral("islandTop"), 11},
            {QStringLiteral("islandHeight"), islandHeight}};
}

// Only the width, padding and spacing depend on the island passed in. An alert gets wider padding,
// 14 against 10, and its own spacing. The symbol and colours for both looks are always present,
// whichever kind is shown.
QVariantMap PhoneFrameLooks::island(const PhoneIsland& island) {
    return {{QStringLiteral("width"), island.fixedWidth()},
            {QStringLiteral("height"), islandHeight},
            {QStringLiteral("maxWidth"), PhoneTokens::size().width()},
            {QStringLiteral("padding"), island.isAlert() ? 14 : 10},
            {QStringLiteral("spacing"), island.isAlert() ? 8 : PhoneTokens::stackSpacing},
            {QStringLiteral("markSize"), 20},
            {QStringLiteral("dotColor"), hexColor(0x8ABD9C, 1)},
            {QStringLiteral("dotSize"), 6},
            {QStringLiteral("dotSpacing"), 4},
            {QStringLiteral("textSize"), 13},
            {QStringLiteral("alertSymbol"), symbolName("hand.raised.fill")},
            {QStringLiteral("alertColor"), hexColor(0xC9AA84, 1)},
            {QStringLiteral("pill"), QColor(Qt::black)},
            {QStringLiteral("ink"), QColor(Qt::white)}};
}

// The counts affect just three entries: the two texts and the dot, which is active only above
// zero. For 2 working and 3 ready the texts are "2" and "3 ready".
QVariantMap PhoneFrameLooks::banner(qint64 working, qint64 ready) {
    return {{QStringLiteral("workingText"), QString::number(working)},
            {QStringLiteral("readyText"), QStringLiteral("%1 ready").arg(ready)},
            {QStringLiteral("dotActive"), working > 0},
            {QStringLiteral("markSize"), 34},
            {QStringLiteral("spacing"), 14},
            {QStringLiteral("lineSpacing"), 3},
            {QStringLiteral("titleSize"), 16},
            {QStringLiteral("detailSize"), 14},
            {QStringLiteral("detailColor"), lookcolour::white(0.65)},
            {QStringLiteral("workingSize"), 22},
            {QStringLiteral("dotSize"), 7},
            {QStringLiteral("dotSpacing"), 5},
            {QStringLiteral("readySize"), 12},
            {QStringLiteral("leastGap"), 6},
            {QStringLiteral("padding"), 16},
            {QStringLiteral("radius"), 26},
            {QStringLiteral("fill"), lookcolour::withOpacity(PhoneTokens::rowFill(), 0.92)},
            {QStringLiteral("ink"), QColor(Qt::white)}};
}

QString PhoneFrameLooks::bannerLabel(const QString& title, const QString& detail, qint64 working, qint64 ready) {
    // Reading the texts back from the banner's map keeps speech and screen the same if the wording
    // changes. A title "Build" with detail "Tests", 2 working and 3 ready reads "Build, Tests, 2,
    // 3 ready".
    const QVariantMap look = banner(working, ready);
    return QStringList{title, detail, look.value(QStringLiteral("workingText")).toString(),
                       look.value(QStringLiteral("readyText")).toString()}
        .join(QStringLiteral(", "));
}
