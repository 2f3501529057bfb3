/*
 * Gives QML the measures, colours and fonts of a project's page from one singleton. Almost all of
 * them are members set by their initialisers when the object is built and read directly through
 * MEMBER properties; the tooltip delay, the fade and the back label come from static getters
 * instead. Every property is CONSTANT, so a value must be right from the start: no signal would
 * carry a later change to the bindings. A new value needs both a member or getter and its property
 * line.
 */
#pragma once

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed look of a project's page: its header, its sections and their
// cards, rows and timeline, the standard blocks, the invite control and the
// sharing settings.
class ProjectPageLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing_ CONSTANT)
    Q_PROPERTY(double pageBodySpacing MEMBER pageBodySpacing_ CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(double labelSpacing MEMBER labelSpacing_ CONSTANT)
    Q_PROPERTY(double backSymbolSize MEMBER backSymbolSize_ CONSTANT)
    Q_PROPERTY(double avatarSize MEMBER avatarSize_ CONSTANT)
    Q_PROPERTY(double badgePaddingH MEMBER badgePaddingH_ CONSTANT)
    Q_PROPERTY(double badgePaddingV MEMBER badgePaddingV_ CONSTANT)
    Q_PROPERTY(double blockChipPaddingV MEMBER blockChipPaddingV_ CONSTANT)
    Q_PROPERTY(double readingMinHeight MEMBER readingMinHeight_ CONSTANT)
    Q_PROPERTY(double sparkleSize MEMBER sparkleSize_ CONSTANT)
    Q_PROPERTY(double chipGap MEMBER chipGap_ CONSTANT)
    Q_PROPERTY(double bodySpacing MEMBER bodySpacing_ CONSTANT)
    Q_PROPERTY(double sectionPadding MEMBER sectionPadding_ CONSTANT)
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing_ CONSTANT)
    Q_PROPERTY(double sectionRadius MEMBER sectionRadius_ CONSTANT)
    Q_PROPERTY(double cardFaceRadius MEMBER cardFaceRadius_ CONSTANT)
    Q_PROPERTY(double sectionSymbolSize MEMBER sectionSymbolSize_ CONSTANT)
    Q_PROPERTY(double nowHorizontalPadding MEMBER nowHorizontalPadding_ CONSTANT)
    Q_PROPERTY(double nowVerticalPadding MEMBER nowVerticalPadding_ CONSTANT)
    Q_PROPERTY(double nowRadius MEMBER nowRadius_ CONSTANT)
    Q_PROPERTY(double nowSpacing MEMBER nowSpacing_ CONSTANT)
    Q_PROPERTY(double nowDotSize MEMBER nowDotSize_ CONSTANT)
    Q_PROPERTY(double nowIdleSymbolSize MEMBER nowIdleSymbolSize_ CONSTANT)
    Q_PROPERTY(double chipHorizontalPadding MEMBER chipHorizontalPadding_ CONSTANT)
    Q_PROPERTY(double chipVerticalPadding MEMBER chipVerticalPadding_ CONSTANT)
    Q_PROPERTY(double chipTileSize MEMBER chipTileSize_ CONSTANT)
    Q_PROPERTY(double cardGap MEMBER cardGap_ CONSTANT)
    Q_PROPERTY(double cardHorizontalPadding MEMBER cardHorizontalPadding_ CONSTANT)
    Q_PROPERTY(double cardVerticalPadding MEMBER cardVerticalPadding_ CONSTANT)
    Q_PROPERTY(double cardLineSpacing MEMBER cardLineSpacing_ CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius_ CONSTANT)
    Q_PROPERTY(double cardSymbolFrame MEMBER cardSymbolFrame_ CONSTANT)
    Q_PROPERTY(double cardSymbolSize MEMBER cardSymbolSize_ CONSTANT)
    Q_PROPERTY(double planSpacing MEMBER planSpacing_ CONSTANT)
    Q_PROPERTY(double planSymbolFrame MEMBER planSymbolFrame_ CONSTANT)
    Q_PROPERTY(double planSymbolSize MEMBER planSymbolSize_ CONSTANT)
    Q_PROPERTY(double textSpacing MEMBER textSpacing_ CONSTANT)
    Q_PROPERTY(double timelineWidth MEMBER timelineWidth_ CONSTANT)
    Q_PROPERTY(double dotTop MEMBER dotTop_ CONSTANT)
    Q_PROPERTY(double logDotSize MEMBER logDotSize_ CONSTANT)
    Q_PROPERTY(double logLineWidth MEMBER logLineWidth_ CONSTANT)
    Q_PROPERTY(double blockSpacing MEMBER blockSpacing_ CONSTANT)
    Q_PROPERTY(double workerTileSize MEMBER workerTileSize_ CONSTANT)
    Q_PROPERTY(double tileSpacing MEMBER tileSpacing_ CONSTANT)
    Q_PROPERTY(double tileWidth MEMBER tileWidth_ CONSTANT)
    Q_PROPERTY(double tileHeight MEMBER tileHeight_ CONSTANT)
    Q_PROPERTY(double connectionDotSize MEMBER connectionDotSize_ CONSTANT)
    Q_PROPERTY(double rolePickerWidth MEMBER rolePickerWidth_ CONSTANT)
    Q_PROPERTY(double rowTitleWidth MEMBER rowTitleWidth_ CONSTANT)
    Q_PROPERTY(double choicePaddingH MEMBER choicePaddingH_ CONSTANT)
    Q_PROPERTY(double choicePaddingV MEMBER choicePaddingV_ CONSTANT)
    Q_PROPERTY(double limitMinWidth MEMBER limitMinWidth_ CONSTANT)
    Q_PROPERTY(double listSpacing MEMBER listSpacing_ CONSTANT)
    Q_PROPERTY(double lineSymbolSize MEMBER lineSymbolSize_ CONSTANT)
    Q_PROPERTY(double fileSymbolSize MEMBER fileSymbolSize_ CONSTANT)
    Q_PROPERTY(double stepSide MEMBER stepSide_ CONSTANT)
    Q_PROPERTY(double stepSymbolSize MEMBER stepSymbolSize_ CONSTANT)
    Q_PROPERTY(double disabledOpacity MEMBER disabledOpacity_ CONSTANT)
    Q_PROPERTY(QColor workBlue MEMBER workBlue_ CONSTANT)
    Q_PROPERTY(QColor cardSymbolBlue MEMBER cardSymbolBlue_ CONSTANT)
    Q_PROPERTY(QColor jobViolet MEMBER jobViolet_ CONSTANT)
    Q_PROPERTY(QColor sectionFill MEMBER sectionFill_ CONSTANT)
    Q_PROPERTY(QColor nowFill MEMBER nowFill_ CONSTANT)
    Q_PROPERTY(QColor cardFill MEMBER cardFill_ CONSTANT)
    Q_PROPERTY(QColor workChipFill MEMBER workChipFill_ CONSTANT)
    Q_PROPERTY(QColor logLineColour MEMBER logLineColour_ CONSTANT)
    Q_PROPERTY(QColor chipFill MEMBER chipFill_ CONSTANT)
    Q_PROPERTY(QColor markedChip MEMBER markedChip_ CONSTANT)
    Q_PROPERTY(QColor markedInk MEMBER markedInk_ CONSTANT)
    Q_PROPERTY(QColor keyColour MEMBER keyColour_ CONSTANT)
    Q_PROPERTY(QColor incomingColour MEMBER incomingColour_ CONSTANT)
    Q_PROPERTY(QFont nameFont MEMBER nameFont_ CONSTANT)
    Q_PROPERTY(QFont badgeFont MEMBER badgeFont_ CONSTANT)
    Q_PROPERTY(QFont sectionTitleFont MEMBER sectionTitleFont_ CONSTANT)
    Q_PROPERTY(QFont trailingFont MEMBER trailingFont_ CONSTANT)
    Q_PROPERTY(QFont chipTitleFont MEMBER chipTitleFont_ CONSTANT)
    Q_PROPERTY(QFont chipPhaseFont MEMBER chipPhaseFont_ CONSTANT)
    Q_PROPERTY(QFont noteFont MEMBER noteFont_ CONSTANT)
    Q_PROPERTY(QFont cardNameFont MEMBER cardNameFont_ CONSTANT)
    Q_PROPERTY(QFont cardCountFont MEMBER cardCountFont_ CONSTANT)
    Q_PROPERTY(QFont cardRecentFont MEMBER cardRecentFont_ CONSTANT)
    Q_PROPERTY(QFont emptyNoteFont MEMBER emptyNoteFont_ CONSTANT)
    Q_PROPERTY(QFont planTitleFont MEMBER planTitleFont_ CONSTANT)
    Q_PROPERTY(QFont detailFont MEMBER detailFont_ CONSTANT)
    Q_PROPERTY(QFont dateFont MEMBER dateFont_ CONSTANT)
    Q_PROPERTY(QFont logTitleFont MEMBER logTitleFont_ CONSTANT)
    Q_PROPERTY(QFont blockHeadingFont MEMBER blockHeadingFont_ CONSTANT)
    Q_PROPERTY(QFont phaseFont MEMBER phaseFont_ CONSTANT)
    Q_PROPERTY(QFont tileNameFont MEMBER tileNameFont_ CONSTANT)
    Q_PROPERTY(QFont connectionNameFont MEMBER connectionNameFont_ CONSTANT)
    Q_PROPERTY(QFont smallNoteFont MEMBER smallNoteFont_ CONSTANT)
    Q_PROPERTY(QFont choiceFont MEMBER choiceFont_ CONSTANT)
    Q_PROPERTY(QFont limitFont MEMBER limitFont_ CONSTANT)
    Q_PROPERTY(QFont lineNameFont MEMBER lineNameFont_ CONSTANT)
    Q_PROPERTY(QFont vaultFont MEMBER vaultFont_ CONSTANT)
    Q_PROPERTY(QFont sizeFont MEMBER sizeFont_ CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)
    Q_PROPERTY(Motion fade READ fade CONSTANT)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)

public:
    // Has nothing to do itself: the sizes, colours and fonts below are set by their initialisers,
    // so QML can read any of them as soon as the object exists.
    explicit ProjectPageLooks(QObject* parent = nullptr) : QObject(parent) {}

    static int tooltipDelay() { return 700; }
    // The reading note fading in and out.
    static Motion fade() { return Motion::easeInOut(0.2); }
    // Asks for the text at every call, but since its property is CONSTANT, a binding that has read
    // the label does not ask again by itself.
    static QString backLabel();
    // The bundled monospaced face at a size.
    static QFont monoAt(double pixelSize);

private:
    // Equal lengths here are separate values on purpose of use, not links: headerSpacing_ and
    // labelSpacing_ are both 6, yet changing one leaves the other as it is.
    double pageSpacing_ = 10;
    double pageBodySpacing_ = 14;
    double rowSpacing_ = 8;
    double headerSpacing_ = 6;
    double labelSpacing_ = 6;
    double backSymbolSize_ = 11;
    double avatarSize_ = 26;
    double badgePaddingH_ = 7;
    double badgePaddingV_ = 2;
    double blockChipPaddingV_ = 5;
    double readingMinHeight_ = 160;
    double sparkleSize_ = 10;
    double chipGap_ = 4;
    double bodySpacing_ = 12;
    double sectionPadding_ = 12;
    double sectionSpacing_ = 9;
    double sectionRadius_ = 14;
    // Differs from sectionRadius_ (14) and equals the radius of 12 that ProjectNotesLooks keeps
    // for the notes card. The section padding of 12 and spacing of 9 are repeated there too, so a
    // change here has to be made there as well for the cards to stay alike.
    double cardFaceRadius_ = 12;
    double sectionSymbolSize_ = 11;
    double nowHorizontalPadding_ = 12;
    double nowVerticalPadding_ = 9;
    double nowRadius_ = 12;
    double nowSpacing_ = 10;
    double nowDotSize_ = 6;
    double nowIdleSymbolSize_ = 11;
    double chipHorizontalPadding_ = 9;
    double chipVerticalPadding_ = 5;
    double chipTileSize_ = 18;
    double cardGap_ = 7;
    double cardHorizontalPadding_ = 9;
    double cardVerticalPadding_ = 7;
    double cardLineSpacing_ = 4;
    double cardRadius_ = 10;
    // Each frame is larger than the symbol size that goes with it: 12 in 16 here, 11 in 14 for
    // plans and 9.5 in 22 for steps. Nothing checks this, so raise the frame along with the
    // symbol.
    double cardSymbolFrame_ = 16;
    double cardSymbolSize_ = 12;
    double planSpacing_ = 8;
    double planSymbolFrame_ = 14;
    double planSymbolSize_ = 11;
    double textSpacing_ = 1;
    // Leaves room for the log's dot of 7 and its line of 1. A dot made larger than this width
    // would no longer fit the column.
    double timelineWidth_ = 8;
    double dotTop_ = 4;
    double logDotSize_ = 7;
    double logLineWidth_ = 1;
    double blockSpacing_ = 6;
    double workerTileSize_ = 20;
    double tileSpacing_ = 10;
    // Tiles set side by side with tileSpacing_ between them take 64 each and 10 per gap, so three
    // need 3 × 64 + 2 × 10 = 212.
    double tileWidth_ = 64;
    double tileHeight_ = 76;
    double connectionDotSize_ = 6;
    double rolePickerWidth_ = 185;
    double rowTitleWidth_ = 150;
    double choicePaddingH_ = 9;
    double choicePaddingV_ = 4;
    double limitMinWidth_ = 62;
    double listSpacing_ = 5;
    double lineSymbolSize_ = 9.5;
    double fileSymbolSize_ = 10;
    double stepSide_ = 22;
    double stepSymbolSize_ = 9.5;
    // An opacity from 0 to 1, not a percentage.
    double disabledOpacity_ = 0.35;
    // The constructor takes whole channels from 0 to 255 and makes the colour opaque, while
    // fromRgbF below takes fractions from 0 to 1. The two scales must not be mixed when a colour
    // is edited.
    QColor workBlue_ = QColor(110, 168, 254);
    QColor cardSymbolBlue_ = QColor(157, 183, 230);
    QColor jobViolet_ = QColor(196, 161, 255);
    // White of low opacity, so that a surface lightens whatever is behind it instead of covering
    // it. The 0.045 equals the fill in ProjectNotesLooks, which holds its own copy.
    QColor sectionFill_ = QColor::fromRgbF(1, 1, 1, 0.045F);
    // The white fills differ only in opacity and rise in small steps: 0.04 here, 0.045 for
    // sections, 0.05 for cards, 0.08 for chips and 0.1 for the log's line. On the scale of 255 the
    // first is about 10 and the last about 26, so a small edit can change their order.
    QColor nowFill_ = QColor::fromRgbF(1, 1, 1, 0.04F);
    QColor cardFill_ = QColor::fromRgbF(1, 1, 1, 0.05F);
    // workBlue_ at 12 % opacity, with its channels written out again; a new workBlue_ has to be
    // copied here. The divisor must stay a float, since 110 / 255 in whole numbers is 0 and the
    // blue would be lost.
    QColor workChipFill_ = QColor::fromRgbF(110 / 255.0F, 168 / 255.0F, 254 / 255.0F, 0.12F);
    QColor logLineColour_ = QColor::fromRgbF(1, 1, 1, 0.1F);
    QColor chipFill_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    // Opaque white, paired with the opaque black of markedInk_. Change them together, or the text
    // on a marked chip may lose its contrast.
    QColor markedChip_ = QColor::fromRgbF(1, 1, 1, 1);
    QColor markedInk_ = QColor::fromRgbF(0, 0, 0, 1);
    // The same as 255, 179, 64 on the whole-number scale. The alpha is left out and defaults to 1,
    // so this colour and the next are opaque.
    QColor keyColour_ = QColor::fromRgbF(1, 179 / 255.0F, 64 / 255.0F);
    QColor incomingColour_ = QColor::fromRgbF(90 / 255.0F, 200 / 255.0F, 250 / 255.0F);
    // The fonts are made once, together with the object, and kept. ProjectNotesLooks instead
    // builds a font whenever its getter is called. No font here is derived from another member, so
    // their order is free.
    QFont nameFont_ = Fonts::font(14, QFont::DemiBold);
    QFont badgeFont_ = Fonts::font(10.5, QFont::Medium);
    QFont sectionTitleFont_ = Fonts::font(12.5, QFont::DemiBold);
    QFont trailingFont_ = Fonts::font(10.5);
    QFont chipTitleFont_ = Fonts::font(12, QFont::Medium);
    QFont chipPhaseFont_ = Fonts::font(11);
    QFont noteFont_ = Fonts::font(12);
    QFont cardNameFont_ = Fonts::font(12, QFont::DemiBold);
    // Tabular figures share one width, so a changing count does not shift what stands beside it.
    // The limit and the size use the same face.
    QFont cardCountFont_ = Fonts::tabular(11, QFont::DemiBold);
    QFont cardRecentFont_ = Fonts::font(10.5);
    QFont emptyNoteFont_ = Fonts::font(11.5);
    QFont planTitleFont_ = Fonts::font(12, QFont::Medium);
    QFont detailFont_ = Fonts::font(10.5);
    QFont dateFont_ = Fonts::font(10);
    QFont logTitleFont_ = Fonts::font(12);
    QFont blockHeadingFont_ = Fonts::font(12, QFont::DemiBold);
    QFont phaseFont_ = Fonts::font(11);
    QFont tileNameFont_ = Fonts::font(10);
    QFont connectionNameFont_ = Fonts::font(12, QFont::Medium);
    QFont smallNoteFont_ = Fonts::font(11);
    QFont choiceFont_ = Fonts::font(11, QFont::Medium);
    QFont limitFont_ = Fonts::tabular(11.5, QFont::DemiBold);
    QFont lineNameFont_ = Fonts::font(11.5, QFont::Medium);
    // monoAt is static, so it can be called here while the object is still being built. It rounds
    // to whole pixels: 10 stays 10, but a size of 10.4 would also come out as 10, unlike the
    // halves passed to Fonts::font above.
    QFont vaultFont_ = ProjectPageLooks::monoAt(10);
    QFont sizeFont_ = Fonts::tabular(10);
};
