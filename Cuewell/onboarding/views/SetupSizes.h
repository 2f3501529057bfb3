/*
 * Puts the setup window's measurements within reach of both QML and C++. The numbers are static
 * constexpr members that moc exposes through MEMBER properties, while the colours and the motion
 * are read through static functions defined in the .cpp. Nothing here depends on an instance, so
 * C++ code such as SetupWindow::size() reads a value straight from the class, and the QML
 * singleton is only a door to the same values. The properties are CONSTANT, so bindings don't
 * listen for changes. A new size needs two entries, the member and its Q_PROPERTY; without the
 * second, QML reads undefined.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes, fills and motions of the setup window: the page and its
// footer, the step header, the welcome page's glowing mark and fact cards,
// the permission rows, and the ready page's menu bar picture, tips and box
// of things for later.
class SetupSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double sidePadding MEMBER sidePadding CONSTANT)
    Q_PROPERTY(double topPadding MEMBER topPadding CONSTANT)
    Q_PROPERTY(double bottomPadding MEMBER bottomPadding CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing CONSTANT)
    Q_PROPERTY(double footerHeight MEMBER footerHeight CONSTANT)
    Q_PROPERTY(double footerPadding MEMBER footerPadding CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(double progressSpacing MEMBER progressSpacing CONSTANT)
    Q_PROPERTY(double dotSpacing MEMBER dotSpacing CONSTANT)
    Q_PROPERTY(double dotHeight MEMBER dotHeight CONSTANT)
    Q_PROPERTY(double counterSize MEMBER counterSize CONSTANT)
    Q_PROPERTY(double buttonSpacing MEMBER buttonSpacing CONSTANT)
    Q_PROPERTY(double mainMinimum MEMBER mainMinimum CONSTANT)
    Q_PROPERTY(double skipTrailing MEMBER skipTrailing CONSTANT)
    Q_PROPERTY(double mainSpacing MEMBER mainSpacing CONSTANT)
    Q_PROPERTY(double mainSymbolSize MEMBER mainSymbolSize CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerTitleSize MEMBER headerTitleSize CONSTANT)
    Q_PROPERTY(double headerDetailSize MEMBER headerDetailSize CONSTANT)
    Q_PROPERTY(double welcomeSpacing MEMBER welcomeSpacing CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize CONSTANT)
    Q_PROPERTY(double markAbove MEMBER markAbove CONSTANT)
    Q_PROPERTY(QColor glow READ glow CONSTANT)
    Q_PROPERTY(double glowDimOpacity MEMBER glowDimOpacity CONSTANT)
    Q_PROPERTY(double glowDimRadius MEMBER glowDimRadius CONSTANT)
    Q_PROPERTY(double glowBrightOpacity MEMBER glowBrightOpacity CONSTANT)
    Q_PROPERTY(double glowBrightRadius MEMBER glowBrightRadius CONSTANT)
    Q_PROPERTY(Motion breath READ breath CONSTANT)
    Q_PROPERTY(double nameSpacing MEMBER nameSpacing CONSTANT)
    Q_PROPERTY(double nameSize MEMBER nameSize CONSTANT)
    Q_PROPERTY(double promiseSize MEMBER promiseSize CONSTANT)
    Q_PROPERTY(double gridSpacing MEMBER gridSpacing CONSTANT)
    Q_PROPERTY(double factWidth MEMBER factWidth CONSTANT)
    Q_PROPERTY(double factHeight MEMBER factHeight CONSTANT)
    Q_PROPERTY(double factPadding MEMBER factPadding CONSTANT)
    Q_PROPERTY(double factSpacing MEMBER factSpacing CONSTANT)
    Q_PROPERTY(double factRadius MEMBER factRadius CONSTANT)
    Q_PROPERTY(double factSymbolFrame MEMBER factSymbolFrame CONSTANT)
    Q_PROPERTY(double factSymbolSize MEMBER factSymbolSize CONSTANT)
    Q_PROPERTY(double factTitleSize MEMBER factTitleSize CONSTANT)
    Q_PROPERTY(double factDetailSize MEMBER factDetailSize CONSTANT)
    Q_PROPERTY(QColor symbolDisc READ symbolDisc CONSTANT)
    Q_PROPERTY(double connectBelow MEMBER connectBelow CONSTANT)
    Q_PROPERTY(double rowsSpacing MEMBER rowsSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowSymbolFrame MEMBER rowSymbolFrame CONSTANT)
    Q_PROPERTY(double rowSymbolSize MEMBER rowSymbolSize CONSTANT)
    Q_PROPERTY(double rowTextSpacing MEMBER rowTextSpacing CONSTANT)
    Q_PROPERTY(double rowTitleSize MEMBER rowTitleSize CONSTANT)
    Q_PROPERTY(double rowPurposeSize MEMBER rowPurposeSize CONSTANT)
    Q_PROPERTY(double rowWarningSize MEMBER rowWarningSize CONSTANT)
    Q_PROPERTY(double rowGap MEMBER rowGap CONSTANT)
    Q_PROPERTY(double noteSpacing MEMBER noteSpacing CONSTANT)
    Q_PROPERTY(double noteSymbolSize MEMBER noteSymbolSize CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(double readySpacing MEMBER readySpacing CONSTANT)
    Q_PROPERTY(double menuRowSpacing MEMBER menuRowSpacing CONSTANT)
    Q_PROPERTY(double menuBarSpacing MEMBER menuBarSpacing CONSTANT)
    Q_PROPERTY(double menuBarPadding MEMBER menuBarPadding CONSTANT)
    Q_PROPERTY(double menuBarHeight MEMBER menuBarHeight CONSTANT)
    Q_PROPERTY(double menuIconWidth MEMBER menuIconWidth CONSTANT)
    Q_PROPERTY(double menuIconHeight MEMBER menuIconHeight CONSTANT)
    Q_PROPERTY(double menuIconRadius MEMBER menuIconRadius CONSTANT)
    Q_PROPERTY(double menuIconSize MEMBER menuIconSize CONSTANT)
    Q_PROPERTY(double wifiSize MEMBER wifiSize CONSTANT)
    Q_PROPERTY(double batterySize MEMBER batterySize CONSTANT)
    Q_PROPERTY(double menuTextSpacing MEMBER menuTextSpacing CONSTANT)
    Q_PROPERTY(double menuTitleSize MEMBER menuTitleSize CONSTANT)
    Q_PROPERTY(double menuDetailSize MEMBER menuDetailSize CONSTANT)
    Q_PROPERTY(double laterSpacing MEMBER laterSpacing CONSTANT)
    Q_PROPERTY(double laterHeadingSize MEMBER laterHeadingSize CONSTANT)
    Q_PROPERTY(double laterRowSpacing MEMBER laterRowSpacing CONSTANT)
    Q_PROPERTY(double laterDot MEMBER laterDot CONSTANT)
    Q_PROPERTY(double laterSize MEMBER laterSize CONSTANT)
    Q_PROPERTY(double laterPadding MEMBER laterPadding CONSTANT)
    Q_PROPERTY(double laterRadius MEMBER laterRadius CONSTANT)
    Q_PROPERTY(double tipSpacing MEMBER tipSpacing CONSTANT)
    Q_PROPERTY(double tipSymbolFrame MEMBER tipSymbolFrame CONSTANT)
    Q_PROPERTY(double tipSymbolSize MEMBER tipSymbolSize CONSTANT)
    Q_PROPERTY(double tipSize MEMBER tipSize CONSTANT)
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(double fieldRadius MEMBER fieldRadius CONSTANT)
    Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT)
    Q_PROPERTY(double fieldPadding MEMBER fieldPadding CONSTANT)
    Q_PROPERTY(double fieldSize MEMBER fieldSize CONSTANT)
    Q_PROPERTY(double fieldTitleSize MEMBER fieldTitleSize CONSTANT)
    Q_PROPERTY(double fieldSpacing MEMBER fieldSpacing CONSTANT)
    Q_PROPERTY(double meSpacing MEMBER meSpacing CONSTANT)
    Q_PROPERTY(double moreHeight MEMBER moreHeight CONSTANT)
    Q_PROPERTY(double morePaddingV MEMBER morePaddingV CONSTANT)
    Q_PROPERTY(double lockSize MEMBER lockSize CONSTANT)

public:
    using QObject::QObject;

    // The page.
    static constexpr double width = 640;
    // SetupWindow::size() casts the width and this height to int, so a fraction would be cut off:
    // 620.5 would still give a window of 620. Keep both whole.
    static constexpr double height = 620;
    // Taken from both sides, 44 leaves 640 - 88 = 552 of the width. Two fact cards and their gap
    // need 254 + 12 + 254 = 520, so a wider card or padding has 32 to use up before such a pair no
    // longer fits.
    static constexpr double sidePadding = 44;
    static constexpr double topPadding = 46;
    // With the footer's 78 and both vertical paddings taken from the window's 620, 620 - 78 - 46 -
    // 18 = 478 is left for a page's content. Raising one of them takes that much from the page.
    static constexpr double bottomPadding = 18;
    static constexpr double stepSpacing = 20;
    // The footer.
    static constexpr double footerHeight = 78;
    static constexpr double footerPadding = 30;
    // White at 6% opacity rather than a fixed grey, so the line's tone follows the background it
    // is drawn over.
    static QColor hairline();
    static constexpr double progressSpacing = 7;
    static constexpr double dotSpacing = 6;
    // Equal to dotSpacing, so round dots of this height stand one dot apart. There is no matching
    // width among these sizes.
    static constexpr double dotHeight = 6;
    // Half sizes survive here because the members are doubles. Qt Quick's font.pixelSize is an
    // int, so a view that binds a half size to it can't show the half.
    static constexpr double counterSize = 11.5;
    static constexpr double buttonSpacing = 10;
    static constexpr double mainMinimum = 96;
    static constexpr double skipTrailing = 4;
    static constexpr double mainSpacing = 6;
    static constexpr double mainSymbolSize = 11;
    // The step header.
    static constexpr double headerSpacing = 8;
    static constexpr double headerTitleSize = 24;
    static constexpr double headerDetailSize = 14;
    // The welcome page.
    static constexpr double welcomeSpacing = 22;
    static constexpr double markSize = 72;
    static constexpr double markAbove = 6;
    // An opaque colour: the alpha comes from glowDimOpacity and glowBrightOpacity below, so an
    // alpha added to the colour would weaken both ends of the glow.
    static QColor glow();
    // The dim and bright values are the two ends of one movement, so opacity and radius belong
    // together: 0.12 with 14, and 0.35 with 26. Halfway between the ends the glow has an opacity
    // of 0.235 and a radius of 20. One way takes the 2.4 s of breath(), so a full cycle back to
    // dim takes 4.8 s.
    static constexpr double glowDimOpacity = 0.12;
    static constexpr double glowDimRadius = 14;
    static constexpr double glowBrightOpacity = 0.35;
    static constexpr double glowBrightRadius = 26;
    // One way of the glow's breath; it runs back and forth for ever.
    static Motion breath();
    static constexpr double nameSpacing = 9;
    static constexpr double nameSize = 30;
    static constexpr double promiseSize = 15;
    static constexpr double gridSpacing = 12;
    // With factPadding on both sides, a card's text has 254 - 28 = 226 across and 114 - 28 = 86
    // down. The size is fixed, so longer fact texts or larger fonts have to be checked against
    // that room.
    static constexpr double factWidth = 254;
    static constexpr double factHeight = 114;
    static constexpr double factPadding = 14;
    static constexpr double factSpacing = 8;
    static constexpr double factRadius = 14;
    // A 13 point symbol centred in this frame keeps 7.5 free on either side.
    static constexpr double factSymbolFrame = 28;
    static constexpr double factSymbolSize = 13;
    static constexpr double factTitleSize = 13.5;
    static constexpr double factDetailSize = 12.5;
    // White at 7% opacity, a touch stronger than the hairline's 6%, and likewise dependent on what
    // lies beneath.
    static QColor symbolDisc();
    // The connect page.
    static constexpr double connectBelow = 8;
    // The permission rows.
    static constexpr double rowsSpacing = 10;
    // One letter away from rowsSpacing, which is 10. Both reach QML as doubles, so a mix-up raises
    // no error and merely shifts the layout by 4.
    static constexpr double rowSpacing = 14;
    // A 15 point symbol centred here has 9.5 free on either side; the symbol's size can change
    // without moving the text beside it as long as the frame stays.
    static constexpr double rowSymbolFrame = 34;
    static constexpr double rowSymbolSize = 15;
    static constexpr double rowTextSpacing = 4;
    static constexpr double rowTitleSize = 14;
    static constexpr double rowPurposeSize = 12.5;
    static constexpr double rowWarningSize = 12;
    static constexpr double rowGap = 8;
    static constexpr double noteSpacing = 8;
    static constexpr double noteSymbolSize = 11;
    static constexpr double noteSize = 12;
    // The ready page.
    static constexpr double readySpacing = 16;
    static constexpr double menuRowSpacing = 14;
    static constexpr double menuBarSpacing = 13;
    static constexpr double menuBarPadding = 10;
    static constexpr double menuBarHeight = 32;
    // In a bar 32 high, an icon 22 high has 5 above and 5 below when centred. Its radius of 6
    // stays under half its height, 11, so the corners are rounded but the ends stay flat instead
    // of turning into a capsule.
    static constexpr double menuIconWidth = 30;
    static constexpr double menuIconHeight = 22;
    static constexpr double menuIconRadius = 6;
    static constexpr double menuIconSize = 14;
    static constexpr double wifiSize = 13;
    static constexpr double batterySize = 14;
    static constexpr double menuTextSpacing = 2;
    // This and menuDetailSize hold the same 13.5 and 12.5 as the fact cards' title and detail, but
    // as separate constants: changing one pair leaves the other as it was.
    static constexpr double menuTitleSize = 13.5;
    static constexpr double menuDetailSize = 12.5;
    static constexpr double laterSpacing = 5;
    static constexpr double laterHeadingSize = 12;
    static constexpr double laterRowSpacing = 8;
    static constexpr double laterDot = 5;
    static constexpr double laterSize = 12.5;
    // Equal to laterRadius, which keeps the content clear of the rounded corners; a radius larger
    // than the padding would let the curve reach into the content's corner.
    static constexpr double laterPadding = 12;
    static constexpr double laterRadius = 12;
    static constexpr double tipSpacing = 12;
    // Wider than the 12.5 symbol, leaving 3.75 on either side, so tip texts can line up even where
    // their symbols differ in width.
    static constexpr double tipSymbolFrame = 20;
    static constexpr double tipSymbolSize = 12.5;
    static constexpr double tipSize = 13;
    // The languages page's lists.
    // The profile's fields.
    static constexpr double fieldHeight = 32;
    static constexpr double fieldRadius = 8;
    // Black at 35% opacity, so a field looks sunken by darkening its background rather than by
    // having a colour of its own.
    static QColor fieldFill();
    static constexpr double fieldPadding = 10;
    static constexpr double fieldSize = 13;
    static constexpr double fieldTitleSize = 12.5;
    static constexpr double fieldSpacing = 6;
    static constexpr double meSpacing = 14;
    // Less morePaddingV at top and bottom, 78 - 14 = 64 is left for the text, set against the 32
    // of a whole single-line field. The 78 matches footerHeight in value only; neither is derived
    // from the other.
    static constexpr double moreHeight = 78;
    static constexpr double morePaddingV = 7;
    static constexpr double lockSize = 11.5;
};
