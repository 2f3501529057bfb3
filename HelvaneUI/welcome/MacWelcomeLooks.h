/*
 * Keeps the welcome panel's measures and colours in one QML singleton, so its views can share
 * numbers instead of repeating them. Everything is static and the object holds no state of its
 * own. QML reads the values through constant properties, which never signal a change, while C++
 * can use the static members directly. Colours that depend on the palette go through `tint`, which
 * takes the palette from the caller.
 */
#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed look of the welcome panel and its controls: its size and dark
// colours, the spacings of the header, progress bar, pages and footer, the
// section and field type, the notch introduction's box, the pill switch,
// the steps' cards, rows and ready notch. Text colours and state tints come
// from the palette.
class MacWelcomeLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF panelSize READ panelSize CONSTANT)
    Q_PROPERTY(QColor panelColour READ panelColour CONSTANT)
    Q_PROPERTY(QColor fieldColour READ fieldColour CONSTANT)
    Q_PROPERTY(double paddingSide MEMBER paddingSide CONSTANT)
    Q_PROPERTY(double paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(double paddingBottom MEMBER paddingBottom CONSTANT)
    Q_PROPERTY(double headerFont MEMBER headerFont CONSTANT)
    Q_PROPERTY(double progressTop MEMBER progressTop CONSTANT)
    Q_PROPERTY(double progressSpacing MEMBER progressSpacing CONSTANT)
    Q_PROPERTY(double progressHeight MEMBER progressHeight CONSTANT)
    Q_PROPERTY(double pageTop MEMBER pageTop CONSTANT)
    Q_PROPERTY(double footerSpacing MEMBER footerSpacing CONSTANT)
    Q_PROPERTY(double titleFont MEMBER titleFont CONSTANT)
    Q_PROPERTY(double subtitleFont MEMBER subtitleFont CONSTANT)
    Q_PROPERTY(double subtitleTop MEMBER subtitleTop CONSTANT)
    Q_PROPERTY(double contentTop MEMBER contentTop CONSTANT)
    Q_PROPERTY(double fieldFont MEMBER fieldFont CONSTANT)
    Q_PROPERTY(double fieldPadding MEMBER fieldPadding CONSTANT)
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(double fieldRadius MEMBER fieldRadius CONSTANT)
    Q_PROPERTY(double letteringWidth MEMBER letteringWidth CONSTANT)
    Q_PROPERTY(double letteringTop MEMBER letteringTop CONSTANT)
    Q_PROPERTY(double titleTop MEMBER titleTop CONSTANT)
    Q_PROPERTY(double introductionTop MEMBER introductionTop CONSTANT)
    Q_PROPERTY(QSizeF boxSize READ boxSize CONSTANT)
    Q_PROPERTY(double boxRadius MEMBER boxRadius CONSTANT)
    Q_PROPERTY(QColor boxFill READ boxFill CONSTANT)
    Q_PROPERTY(QColor boxBorder READ boxBorder CONSTANT)
    Q_PROPERTY(QColor menuLine READ menuLine CONSTANT)
    Q_PROPERTY(double menuLineY MEMBER menuLineY CONSTANT)
    Q_PROPERTY(double introductionSpacing MEMBER introductionSpacing CONSTANT)
    Q_PROPERTY(double orbDiameter MEMBER orbDiameter CONSTANT)
    Q_PROPERTY(double orbSpacing MEMBER orbSpacing CONSTANT)
    Q_PROPERTY(double notchTop MEMBER notchTop CONSTANT)
    Q_PROPERTY(double notchShoulder MEMBER notchShoulder CONSTANT)
    Q_PROPERTY(double notchCorner MEMBER notchCorner CONSTANT)
    Q_PROPERTY(double openedFont MEMBER openedFont CONSTANT)
    Q_PROPERTY(double captionFont MEMBER captionFont CONSTANT)
    Q_PROPERTY(double handFont MEMBER handFont CONSTANT)
    Q_PROPERTY(QColor handColour READ handColour CONSTANT)
    Q_PROPERTY(double handX MEMBER handX CONSTANT)
    Q_PROPERTY(double handY MEMBER handY CONSTANT)
    Q_PROPERTY(double handFromX MEMBER handFromX CONSTANT)
    Q_PROPERTY(double handFromY MEMBER handFromY CONSTANT)
    Q_PROPERTY(QSizeF switchSize READ switchSize CONSTANT)
    Q_PROPERTY(double switchInset MEMBER switchInset CONSTANT)
    Q_PROPERTY(QColor switchOn READ switchOn CONSTANT)
    Q_PROPERTY(QColor switchOff READ switchOff CONSTANT)
    Q_PROPERTY(QColor knobShadow READ knobShadow CONSTANT)
    Q_PROPERTY(QColor knobColour READ knobColour CONSTANT)
    Q_PROPERTY(QColor capsuleColour READ capsuleColour CONSTANT)
    Q_PROPERTY(QColor notchColour READ notchColour CONSTANT)
    Q_PROPERTY(QColor cardColour READ cardColour CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor linkColour READ linkColour CONSTANT)
    Q_PROPERTY(QColor readyLabelColour READ readyLabelColour CONSTANT)
    Q_PROPERTY(double disabledOpacity MEMBER disabledOpacity CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double cardSymbolFont MEMBER cardSymbolFont CONSTANT)
    Q_PROPERTY(double cardTitleFont MEMBER cardTitleFont CONSTANT)
    Q_PROPERTY(double cardLineSpacing MEMBER cardLineSpacing CONSTANT)
    Q_PROPERTY(double smallFont MEMBER smallFont CONSTANT)
    Q_PROPERTY(double joinSpacing MEMBER joinSpacing CONSTANT)
    Q_PROPERTY(double statusTop MEMBER statusTop CONSTANT)
    Q_PROPERTY(double workingSpacing MEMBER workingSpacing CONSTANT)
    Q_PROPERTY(double workingFont MEMBER workingFont CONSTANT)
    Q_PROPERTY(double retryTop MEMBER retryTop CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowPaddingSide MEMBER rowPaddingSide CONSTANT)
    Q_PROPERTY(double rowPaddingEnd MEMBER rowPaddingEnd CONSTANT)
    Q_PROPERTY(double rowTitleFont MEMBER rowTitleFont CONSTANT)
    Q_PROPERTY(double rowLineSpacing MEMBER rowLineSpacing CONSTANT)
    Q_PROPERTY(double hairlineHeight MEMBER hairlineHeight CONSTANT)
    Q_PROPERTY(double tileSize MEMBER tileSize CONSTANT)
    Q_PROPERTY(double toolSeparatorInset MEMBER toolSeparatorInset CONSTANT)
    Q_PROPERTY(double markFont MEMBER markFont CONSTANT)
    Q_PROPERTY(double checkPaddingEnd MEMBER checkPaddingEnd CONSTANT)
    Q_PROPERTY(double checkSpacing MEMBER checkSpacing CONSTANT)
    Q_PROPERTY(double installBelow MEMBER installBelow CONSTANT)
    Q_PROPERTY(double linksSpacing MEMBER linksSpacing CONSTANT)
    Q_PROPERTY(double linksBelow MEMBER linksBelow CONSTANT)
    Q_PROPERTY(double permissionSeparatorInset MEMBER permissionSeparatorInset CONSTANT)
    Q_PROPERTY(double allowedFont MEMBER allowedFont CONSTANT)
    Q_PROPERTY(double allowedSpacing MEMBER allowedSpacing CONSTANT)
    Q_PROPERTY(QSizeF readyNotchSize READ readyNotchSize CONSTANT)
    Q_PROPERTY(double readyNotchCorner MEMBER readyNotchCorner CONSTANT)
    Q_PROPERTY(double readyNotchPadding MEMBER readyNotchPadding CONSTANT)
    Q_PROPERTY(double readyNotchSpacing MEMBER readyNotchSpacing CONSTANT)
    Q_PROPERTY(double readyMarkSize MEMBER readyMarkSize CONSTANT)
    Q_PROPERTY(double readyLabelFont MEMBER readyLabelFont CONSTANT)
    Q_PROPERTY(double readyTop MEMBER readyTop CONSTANT)
    Q_PROPERTY(double allSetTop MEMBER allSetTop CONSTANT)
    Q_PROPERTY(double readyLineTop MEMBER readyLineTop CONSTANT)
    Q_PROPERTY(double readyLineFont MEMBER readyLineFont CONSTANT)

public:
    // The palette colour a card's symbol or a mark is tinted with.
    enum class Tint {
        // Counting starts at 0, so Primary is 0 and Error is 5. `tint` takes these numbers as
        // ints, so the order matters to a caller that passes a bare number.
        Primary,
        Secondary,
        Muted,
        Success,
        Warning,
        Error
    };
    // Lets QML write the names instead of the numbers.
    Q_ENUM(Tint)

    using QObject::QObject;

    // Sizes and colours are handed out by functions and bound with READ, while the plain numbers
    // are bound with MEMBER.
    static QSizeF panelSize() { return {460, 510}; }
    static QColor panelColour() { return QColor(17, 17, 19); }
    // The same shade as `cardColour`, but set separately: to keep fields and cards alike, change
    // both.
    static QColor fieldColour() { return QColor(28, 28, 30); }
    // Taken off both sides, this leaves 460 - 2 × 34 = 392 of the panel's width for content. A new
    // measure also needs its own Q_PROPERTY line above, or QML cannot read it.
    static constexpr double paddingSide = 34;
    static constexpr double paddingTop = 26;
    // With the top padding this leaves 510 - 26 - 24 = 460 of the panel's height for header, page
    // and footer together.
    static constexpr double paddingBottom = 24;
    static constexpr double headerFont = 12;
    static constexpr double progressTop = 12;
    // Five steps have four gaps between their capsules, which take 4 × 5 = 20 of the width.
    static constexpr double progressSpacing = 5;
    static constexpr double progressHeight = 2;
    // The fixed gaps above a page add up with the progress bar to 26 + 12 + 2 + 22 = 62, to which
    // the height of the header's text is added. Raising one of them takes that much from the page,
    // as the panel's height is fixed.
    static constexpr double pageTop = 22;
    static constexpr double footerSpacing = 10;
    static constexpr double titleFont = 24;
    static constexpr double subtitleFont = 13;
    static constexpr double subtitleTop = 5;
    static constexpr double contentTop = 18;
    // `rowTitleFont` and `readyLineFont` have the same size but are separate values, so a change
    // here does not carry over to them.
    static constexpr double fieldFont = 13.5;
    static constexpr double fieldPadding = 12;
    static constexpr double fieldHeight = 36;
    // Less than half the field's height of 36, so the sides keep a straight part of 36 - 2 × 10 =
    // 16; a radius of 18 would make the field a full pill.
    static constexpr double fieldRadius = 10;

    static constexpr double letteringWidth = 185;
    static constexpr double letteringTop = 9;
    static constexpr double titleTop = 9;
    static constexpr double introductionTop = 16;
    // Not a number to edit here: the size comes from the introduction model.
    static QSizeF boxSize();
    static constexpr double boxRadius = 11;
    static QColor boxFill();
    static QColor boxBorder();
    static QColor menuLine();
    static constexpr double menuLineY = 19;
    static constexpr double introductionSpacing = 7;
    static constexpr double orbDiameter = 30;
    static constexpr double orbSpacing = 4;
    static constexpr double notchTop = 3;
    static constexpr double notchShoulder = 7;
    static constexpr double notchCorner = 9;
    static constexpr double openedFont = 10;
    // Equal to `smallFont` but independent of it.
    static constexpr double captionFont = 11.5;
    static constexpr double handFont = 12;
    static QColor handColour();
    // The hand stands this far from the box's top centre, and comes in
    // from this much further left and down.
    static constexpr double handX = -45;
    // Y grows downward in Qt, so a positive value puts the hand below the box's top edge.
    static constexpr double handY = 23;
    // Added to the resting place, not used instead of it: the hand starts at -45 - 13 = -58 across
    // and 23 + 8 = 31 down, then moves right and up to -45 and 23. Moving the resting place
    // therefore moves the start along with it.
    static constexpr double handFromX = -13;
    static constexpr double handFromY = 8;

    static QSizeF switchSize() { return {38, 22}; }
    // Taken off all round, it leaves a knob 22 - 2 × 2 = 18 across, with 38 - 4 - 18 = 16 to
    // travel between off and on. A change to the switch's size changes both.
    static constexpr double switchInset = 2;
    // A fixed green, so a palette with another success colour does not change the switch.
    static QColor switchOn() { return QColor(0x30, 0xD1, 0x58); }
    static QColor switchOff();
    static QColor knobShadow();

    static QColor knobColour() { return Qt::white; }
    // Plain white for reached and coming steps alike; what tells them apart is the opacity from
    // `MacWelcomeFrame::capsules`.
    static QColor capsuleColour() { return Qt::white; }
    // Pure black is close to the panel's (17, 17, 19), so a notch drawn straight on the panel
    // stands out only faintly.
    static QColor notchColour() { return Qt::black; }

    // The cards, lists and row dividers of the account, AI tool and
    // permissions steps.
    static QColor cardColour() { return QColor(28, 28, 30); }
    static QColor hairline();
    static QColor linkColour() { return QColor(10, 132, 255); }
    static constexpr double disabledOpacity = 0.35;
    static constexpr double cardRadius = 12;
    // Equal to the card's radius, so content starts just where the curve of the corner ends. A
    // larger radius with the same padding would bring the curve closer to the content.
    static constexpr double cardPadding = 12;
    static constexpr double cardSpacing = 10;
    static constexpr double cardSymbolFont = 15;
    static constexpr double cardTitleFont = 13;
    static constexpr double cardLineSpacing = 2;
    static constexpr double smallFont = 11.5;
    static constexpr double joinSpacing = 8;
    static constexpr double statusTop = 12;
    static constexpr double workingSpacing = 8;
    static constexpr double workingFont = 12.5;
    static constexpr double retryTop = 6;
    // Also part of the tools' divider inset, so a wider gap moves that divider too.
    static constexpr double rowSpacing = 12;
    // Both divider insets are built on this value, so changing it shifts the dividers of the tools
    // and of the permissions together with the rows' content.
    static constexpr double rowPaddingSide = 12;
    // Set apart from the side padding and 2 smaller, and no inset depends on it.
    static constexpr double rowPaddingEnd = 10;
    static constexpr double rowTitleFont = 13.5;
    static constexpr double rowLineSpacing = 1;
    // Half a logical unit is one physical pixel on a display with a scale of 2.
    static constexpr double hairlineHeight = 0.5;
    // Feeds the divider inset below, 12 + 32 + 12 = 56, so a larger tile pushes the divider along
    // with the text. It must stay declared above that line, as the initializer of a static
    // constexpr member can name only members declared before it.
    static constexpr double tileSize = 32;
    // The tools' divider starts under the text: row padding, tile, spacing.
    static constexpr double toolSeparatorInset = rowPaddingSide + tileSize + rowSpacing;
    static constexpr double markFont = 16;
    static constexpr double checkPaddingEnd = 8;
    static constexpr double checkSpacing = 8;
    static constexpr double installBelow = 7;
    static constexpr double linksSpacing = 15;
    static constexpr double linksBelow = 10;
    // Has no tile or spacing in it, so these dividers start at 12, which is 44 further left than
    // those of the tools.
    static constexpr double permissionSeparatorInset = rowPaddingSide;
    static constexpr double allowedFont = 12;
    static constexpr double allowedSpacing = 4;

    // The ready page's small notch.
    static QSizeF readyNotchSize() { return {220, 34}; }
    // Less than half the notch's height of 34, so its sides keep a straight part.
    static constexpr double readyNotchCorner = 14;
    // Taken off both ends, it leaves 220 - 2 × 14 = 192 for what the notch holds.
    static constexpr double readyNotchPadding = 14;
    static constexpr double readyNotchSpacing = 10;
    // Centred in a notch 34 high, the mark has (34 - 18) / 2 = 8 free above and below.
    static constexpr double readyMarkSize = 18;
    static constexpr double readyLabelFont = 12;
    static QColor readyLabelColour() { return Qt::white; }
    static constexpr double readyTop = 40;
    static constexpr double allSetTop = 30;
    static constexpr double readyLineTop = 8;
    static constexpr double readyLineFont = 13.5;

    // The palette is an argument rather than something stored here, so a QML binding that passes
    // its palette property is worked out again when that property changes, which the constant
    // colours above are not.
    Q_INVOKABLE static QColor tint(const Palette& palette, int tint);

    // The switch's spoken value.
    Q_INVOKABLE static QString switchValue(bool isOn);
};
