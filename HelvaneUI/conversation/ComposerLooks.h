/*
 * Gathers the fixed looks of the composer, its chips and the scope pill with its popover in one
 * QML singleton. Plain numbers and colours live in private members exposed through MEMBER, while
 * fonts, symbols and the motion come from static getters that build them by a call. All properties
 * are CONSTANT, so QML reads them without being able to write them and gets no signal of a change.
 * The members have no setters, so the initial values below are the values in use. Adding one takes
 * both a field and a property line that names it.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The colours, fonts, sizes and symbols of the composer's standard layout,
// its blocked line and voice line, the scope and AI chips and the scope
// pill with its popover.
class ComposerLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The composer.
    Q_PROPERTY(double stackSpacing MEMBER stackSpacing_ CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double capsuleSpacing MEMBER capsuleSpacing_ CONSTANT)
    Q_PROPERTY(double capsuleLeading MEMBER capsuleLeading_ CONSTANT)
    Q_PROPERTY(double capsuleTrailing MEMBER capsuleTrailing_ CONSTANT)
    Q_PROPERTY(double capsuleVertical MEMBER capsuleVertical_ CONSTANT)
    Q_PROPERTY(double capsuleStrength MEMBER capsuleStrength_ CONSTANT)
    Q_PROPERTY(QColor iconLight MEMBER iconLight_ CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning_ CONSTANT)
    Q_PROPERTY(QColor lightFace MEMBER lightFace_ CONSTANT)
    Q_PROPERTY(QColor darkSymbol MEMBER darkSymbol_ CONSTANT)
    Q_PROPERTY(QColor emptySendFill MEMBER emptySendFill_ CONSTANT)
    Q_PROPERTY(double sendSide MEMBER sendSide_ CONSTANT)
    Q_PROPERTY(double sendSymbolSize MEMBER sendSymbolSize_ CONSTANT)
    Q_PROPERTY(QString sendSymbol READ sendSymbol CONSTANT)
    Q_PROPERTY(QString warningSymbol READ warningSymbol CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(double lineSymbolSize MEMBER lineSymbolSize_ CONSTANT)
    Q_PROPERTY(double voiceSpacing MEMBER voiceSpacing_ CONSTANT)
    Q_PROPERTY(double blockedSpacing MEMBER blockedSpacing_ CONSTANT)
    Q_PROPERTY(double linePadding MEMBER linePadding_ CONSTANT)
    // The chips.
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(double chipPadding MEMBER chipPadding_ CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius_ CONSTANT)
    Q_PROPERTY(double chipStrength MEMBER chipStrength_ CONSTANT)
    Q_PROPERTY(double scopeChipSpacing MEMBER scopeChipSpacing_ CONSTANT)
    Q_PROPERTY(double aiChipSpacing MEMBER aiChipSpacing_ CONSTANT)
    Q_PROPERTY(double scopeChipMostWidth MEMBER scopeChipMostWidth_ CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize_ CONSTANT)
    Q_PROPERTY(QString chevronSymbol READ chevronSymbol CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize_ CONSTANT)
    Q_PROPERTY(QColor menuFill MEMBER menuFill_ CONSTANT)
    Q_PROPERTY(QColor menuStroke MEMBER menuStroke_ CONSTANT)
    // The scope pill and its popover.
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing_ CONSTANT)
    Q_PROPERTY(double pillPaddingH MEMBER pillPaddingH_ CONSTANT)
    Q_PROPERTY(double pillPaddingV MEMBER pillPaddingV_ CONSTANT)
    Q_PROPERTY(double pillMostWidth MEMBER pillMostWidth_ CONSTANT)
    Q_PROPERTY(double pillAvatar MEMBER pillAvatar_ CONSTANT)
    Q_PROPERTY(double pillStackSize MEMBER pillStackSize_ CONSTANT)
    Q_PROPERTY(QColor pillProjectFill MEMBER pillProjectFill_ CONSTANT)
    Q_PROPERTY(QColor pillAutoFill MEMBER pillAutoFill_ CONSTANT)
    Q_PROPERTY(QString stackSymbol READ stackSymbol CONSTANT)
    Q_PROPERTY(QString clearSymbol READ clearSymbol CONSTANT)
    Q_PROPERTY(double clearSide MEMBER clearSide_ CONSTANT)
    Q_PROPERTY(double clearSymbolSize MEMBER clearSymbolSize_ CONSTANT)
    Q_PROPERTY(QColor clearFill MEMBER clearFill_ CONSTANT)
    Q_PROPERTY(Motion clearMotion READ clearMotion CONSTANT)
    Q_PROPERTY(double popoverWidth MEMBER popoverWidth_ CONSTANT)
    Q_PROPERTY(double popoverPadding MEMBER popoverPadding_ CONSTANT)
    Q_PROPERTY(double popoverSpacing MEMBER popoverSpacing_ CONSTANT)
    Q_PROPERTY(double popoverGap MEMBER popoverGap_ CONSTANT)
    Q_PROPERTY(double popoverRadius MEMBER popoverRadius_ CONSTANT)
    Q_PROPERTY(QFont searchFont READ searchFont CONSTANT)
    Q_PROPERTY(double searchPadding MEMBER searchPadding_ CONSTANT)
    Q_PROPERTY(double searchHeight MEMBER searchHeight_ CONSTANT)
    Q_PROPERTY(double searchRadius MEMBER searchRadius_ CONSTANT)
    Q_PROPERTY(QColor searchFill MEMBER searchFill_ CONSTANT)
    Q_PROPERTY(double dividerOpacity MEMBER dividerOpacity_ CONSTANT)
    Q_PROPERTY(double listMostHeight MEMBER listMostHeight_ CONSTANT)
    Q_PROPERTY(double rowSpacingInside MEMBER rowSpacingInside_ CONSTANT)
    Q_PROPERTY(double rowAvatar MEMBER rowAvatar_ CONSTANT)
    Q_PROPERTY(QFont rowFont READ rowFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(double checkSize MEMBER checkSize_ CONSTANT)
    Q_PROPERTY(QString checkSymbol READ checkSymbol CONSTANT)
    Q_PROPERTY(double rowPaddingH MEMBER rowPaddingH_ CONSTANT)
    Q_PROPERTY(double rowPaddingV MEMBER rowPaddingV_ CONSTANT)

public:
    // QML creates the singleton without arguments, which the default parent allows.
    explicit ComposerLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QString sendSymbol();
    static QString warningSymbol();
    static QFont lineFont();
    static QFont chipFont();
    static QString chevronSymbol();
    static QFont pillFont();
    static QString stackSymbol();
    static QString clearSymbol();
    static Motion clearMotion();
    static QFont searchFont();
    static QFont rowFont();
    static QFont noteFont();
    static QString checkSymbol();

private:
    double stackSpacing_ = 6;
    // Belongs to the composer; the rows of the popover use rowSpacingInside_, as both names share
    // one set of properties.
    double rowSpacing_ = 7;
    double capsuleSpacing_ = 8;
    // The capsule's padding is uneven, 14 at the leading side and 6 at the trailing one, so the
    // two cannot be merged into one value.
    double capsuleLeading_ = 14;
    double capsuleTrailing_ = 6;
    double capsuleVertical_ = 6;
    // Lies above 1, so it cannot stand in for an opacity; chipStrength_ is the weaker counterpart
    // at 0.9.
    double capsuleStrength_ = 1.1;
    QColor iconLight_{221, 230, 245};
    // The same colour as TimelineLook::amber(), written out again here, so a change to one leaves
    // the other as it was.
    QColor warning_{255, 179, 64};
    // Nearly white, and darkSymbol_ below nearly black, so a symbol in one stands out clearly on
    // the other. Changing only one of them can cost that contrast.
    QColor lightFace_{242, 242, 244};
    QColor darkSymbol_{11, 11, 12};
    // White at 7 % opacity, in contrast to the opaque lightFace_; over black it gives about 18 in
    // each channel.
    QColor emptySendFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double sendSide_ = 26;
    // Centred in the 26 of sendSide_, a symbol of 12 leaves 7 on each side.
    double sendSymbolSize_ = 12;
    // Matches the size of 11 in lineFont, so a change to that font's size may call for the same
    // change here.
    double lineSymbolSize_ = 11;
    double voiceSpacing_ = 6;
    double blockedSpacing_ = 7;
    double linePadding_ = 4;
    double chipPadding_ = 9;
    double chipRadius_ = 12;
    double chipStrength_ = 0.9;
    double scopeChipSpacing_ = 6;
    double aiChipSpacing_ = 5;
    // An upper bound and not a fixed width. The pill has its own, slightly lower one in
    // pillMostWidth_.
    double scopeChipMostWidth_ = 150;
    double chevronSize_ = 7.5;
    double markSize_ = 14;
    // The same opaque colour as the slash menu's menuFace_ in AttachmentLooks, held separately.
    QColor menuFill_{28, 28, 31};
    // Stronger than the slash menu's stroke, 0.12 against 0.08. Over menuFill_ it comes out near
    // 55, 55, 58.
    QColor menuStroke_ = QColor::fromRgbF(1, 1, 1, 0.12F);
    double pillSpacing_ = 5;
    double pillPaddingH_ = 8;
    double pillPaddingV_ = 4;
    double pillMostWidth_ = 140;
    // Smaller than the 20 of rowAvatar_, so the same avatar is needed at two sizes, one for the
    // pill and one for the popover's rows.
    double pillAvatar_ = 15;
    double pillStackSize_ = 10;
    QColor pillProjectFill_ = QColor::fromRgbF(1, 1, 1, 0.06F);
    // Fully transparent but still white in its colour channels. A blend between this and
    // pillProjectFill_ therefore changes only the opacity, from 0 to 0.06, and does not pass
    // through grey as one from transparent black would.
    QColor pillAutoFill_ = QColor::fromRgbF(1, 1, 1, 0);
    double clearSide_ = 14;
    // Centred in the 14 of clearSide_, it leaves 3.25 on each side.
    double clearSymbolSize_ = 7.5;
    QColor clearFill_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    // With popoverPadding_ taken off inside both edges, 250 less 2 times 10 leaves 230 for the
    // content.
    double popoverWidth_ = 250;
    double popoverPadding_ = 10;
    double popoverSpacing_ = 6;
    double popoverGap_ = 6;
    double popoverRadius_ = 12;
    double searchPadding_ = 9;
    // Fixed apart from searchFont, so a larger font there needs a check that its line still fits
    // in 28.
    double searchHeight_ = 28;
    double searchRadius_ = 8;
    QColor searchFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    // An opacity multiplies with the alpha of the colour it is applied to: a line at alpha 0.5
    // would show at 0.2.
    double dividerOpacity_ = 0.4;
    // A ceiling for the list. Taking a row as rowAvatar_ plus rowPaddingV_ above and below, 20 + 5
    // + 5 = 30, it shows eight whole rows and part of a ninth, so more rows than that need
    // scrolling.
    double listMostHeight_ = 260;
    double rowSpacingInside_ = 8;
    double rowAvatar_ = 20;
    double checkSize_ = 10;
    double rowPaddingH_ = 6;
    // Counts twice in a row's height, so raising it by 1 adds 2 to each row and fewer rows fit
    // into listMostHeight_.
    double rowPaddingV_ = 5;
};
