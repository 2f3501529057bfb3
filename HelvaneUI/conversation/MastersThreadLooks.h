/*
 * Gives QML one shared object from which the thread and the pulse line read their looks. Each
 * property is backed by a static getter, so C++ code can read the same value without an instance.
 * The properties are CONSTANT and have no change signal, so a getter has to return the same value
 * for the whole run; a binding would not notice a change. Colours, fonts, symbols and the motion
 * are defined in the source file, while the plain measures stand here as inline numbers. A new
 * look needs both its property line and its getter.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The looks of the thread between the AIs and of its pulse line: fonts,
// fills, sizes, symbols and the fold's motion.
class MastersThreadLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor threadFill READ threadFill CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor costInk READ costInk CONSTANT)
    Q_PROPERTY(QColor primaryAnswerFill READ primaryAnswerFill CONSTANT)
    Q_PROPERTY(QColor primaryAnswerInk READ primaryAnswerInk CONSTANT)
    Q_PROPERTY(QColor answerFill READ answerFill CONSTANT)
    Q_PROPERTY(QFont headerFont READ headerFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont trustFont READ trustFont CONSTANT)
    Q_PROPERTY(QFont sharingFont READ sharingFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont cardTitleFont READ cardTitleFont CONSTANT)
    Q_PROPERTY(QFont whenFont READ whenFont CONSTANT)
    Q_PROPERTY(QFont sentFont READ sentFont CONSTANT)
    Q_PROPERTY(QFont answerFont READ answerFont CONSTANT)
    Q_PROPERTY(QFont earlierFont READ earlierFont CONSTANT)
    Q_PROPERTY(QFont dayFont READ dayFont CONSTANT)
    Q_PROPERTY(QFont speakerFont READ speakerFont CONSTANT)
    Q_PROPERTY(QFont verbFont READ verbFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont textFont READ textFont CONSTANT)
    Q_PROPERTY(QFont foldFont READ foldFont CONSTANT)
    Q_PROPERTY(QFont costFont READ costFont CONSTANT)
    Q_PROPERTY(QFont pulseHeadFont READ pulseHeadFont CONSTANT)
    Q_PROPERTY(QFont pulseSnippetFont READ pulseSnippetFont CONSTANT)
    Q_PROPERTY(QFont pulseProjectFont READ pulseProjectFont CONSTANT)
    Q_PROPERTY(QFont pulseChevronFont READ pulseChevronFont CONSTANT)
    Q_PROPERTY(Motion foldMotion READ foldMotion CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)
    Q_PROPERTY(double cardBorderWidth READ cardBorderWidth CONSTANT)
    Q_PROPERTY(double dot READ dot CONSTANT)
    Q_PROPERTY(double listSpacing READ listSpacing CONSTANT)
    Q_PROPERTY(double answerSpacing READ answerSpacing CONSTANT)
    Q_PROPERTY(double answerPadX READ answerPadX CONSTANT)
    Q_PROPERTY(double answerPadY READ answerPadY CONSTANT)
    Q_PROPERTY(double daySpacing READ daySpacing CONSTANT)
    Q_PROPERTY(double hairlineHeight READ hairlineHeight CONSTANT)
    Q_PROPERTY(double bubblePadX READ bubblePadX CONSTANT)
    Q_PROPERTY(double bubblePadY READ bubblePadY CONSTANT)
    Q_PROPERTY(double bubbleRadius READ bubbleRadius CONSTANT)
    Q_PROPERTY(double bubbleSpacing READ bubbleSpacing CONSTANT)
    Q_PROPERTY(double bubbleInset READ bubbleInset CONSTANT)
    Q_PROPERTY(double chipPadX READ chipPadX CONSTANT)
    Q_PROPERTY(double chipPadY READ chipPadY CONSTANT)
    Q_PROPERTY(double pulseSpacing READ pulseSpacing CONSTANT)
    Q_PROPERTY(double pulsePadX READ pulsePadX CONSTANT)
    Q_PROPERTY(double pulsePadY READ pulsePadY CONSTANT)
    Q_PROPERTY(double pulseBorderWidth READ pulseBorderWidth CONSTANT)
    Q_PROPERTY(double pulseGap READ pulseGap CONSTANT)
    Q_PROPERTY(QString threadSymbol READ threadSymbol CONSTANT)
    Q_PROPERTY(QString trustSymbol READ trustSymbol CONSTANT)
    Q_PROPERTY(QString sentSymbol READ sentSymbol CONSTANT)
    Q_PROPERTY(QString agreeSymbol READ agreeSymbol CONSTANT)
    Q_PROPERTY(QString declineSymbol READ declineSymbol CONSTANT)
    Q_PROPERTY(QString draftSymbol READ draftSymbol CONSTANT)
    Q_PROPERTY(QString earlierSymbol READ earlierSymbol CONSTANT)
    Q_PROPERTY(QString costSymbol READ costSymbol CONSTANT)
    Q_PROPERTY(QString chevronSymbol READ chevronSymbol CONSTANT)

public:
    using QObject::QObject;

    // The white fills are translucent and layer by strength: 0.045 for the thread, 0.08 for the
    // hairline and 0.09 for an ordinary answer, so each stands out a little from the one before.
    static QColor threadFill();
    static QColor hairline();
    static QColor costInk();
    // Fill and ink of the main answer belong together as black on white; the ordinary answer has a
    // fill of its own but no ink here.
    static QColor primaryAnswerFill();
    static QColor primaryAnswerInk();
    static QColor answerFill();
    // Sizes run from 9 to 12. Several getters return equal fonts, such as countFont and whenFont
    // at 10.5, but they are kept apart so that one place can change without the other.
    static QFont headerFont();
    static QFont countFont();
    static QFont trustFont();
    static QFont sharingFont();
    static QFont emptyFont();
    static QFont cardTitleFont();
    static QFont whenFont();
    static QFont sentFont();
    static QFont answerFont();
    static QFont earlierFont();
    static QFont dayFont();
    static QFont speakerFont();
    static QFont verbFont();
    static QFont timeFont();
    static QFont textFont();
    static QFont foldFont();
    static QFont costFont();
    // The pulse line has fonts of its own, so restyling the thread leaves it alone.
    static QFont pulseHeadFont();
    static QFont pulseSnippetFont();
    static QFont pulseProjectFont();
    static QFont pulseChevronFont();
    // Ease-out over 0.18 s, as a long text folds or unfolds.
    static Motion foldMotion();
    // The thread's own frame: inset, corner and gap are all 12, the largest step among the
    // paddings and gaps here apart from bubbleInset.
    static double padding() { return 12; }
    static double radius() { return 12; }
    static double spacing() { return 12; }
    // Half of `spacing`, so things in one row sit closer together than separate blocks do.
    static double rowSpacing() { return 6; }
    // A card's inset and corner are both 10, two less than the thread's 12, which keeps the corner
    // of a card tighter than that of the frame around it.
    static double cardPadding() { return 10; }
    static double cardRadius() { return 10; }
    static double cardSpacing() { return 8; }
    // Measures are doubles because some are below one unit. At a display scale of 2, 0.6 covers
    // 1.2 physical pixels.
    static double cardBorderWidth() { return 0.6; }
    // As a circle 6 across, it needs a corner radius of 3.
    static double dot() { return 6; }
    static double listSpacing() { return 10; }
    static double answerSpacing() { return 8; }
    // Padding is for one side: used on both, it adds 20 to the width of an answer's label and 10
    // to its height.
    static double answerPadX() { return 10; }
    static double answerPadY() { return 5; }
    static double daySpacing() { return 8; }
    // Exactly one physical pixel at a display scale of 2; rounded to a whole number it would
    // become 0 or double its thickness.
    static double hairlineHeight() { return 0.5; }
    // Used on both sides, these add 22 to the width of the text and 18 to its height, a little
    // more than a card's padding does across and a little less down.
    static double bubblePadX() { return 11; }
    static double bubblePadY() { return 9; }
    static double bubbleRadius() { return 12; }
    static double bubbleSpacing() { return 5; }
    // The least room beside a bubble, which puts it on its side.
    static double bubbleInset() { return 48; }
    // A chip grows its text by 12 across but only 2 down, so it barely adds to the height of its
    // line.
    static double chipPadX() { return 6; }
    static double chipPadY() { return 1; }
    // The pulse line's measures repeat some of the thread's, such as the border of 0.6 and the
    // side padding of 11, but are separate numbers: a change to a card or a bubble doesn't carry
    // over.
    static double pulseSpacing() { return 7; }
    static double pulsePadX() { return 11; }
    static double pulsePadY() { return 6; }
    static double pulseBorderWidth() { return 0.6; }
    static double pulseGap() { return 6; }
    // These return strings, not images; the view has to turn the name into a picture.
    static QString threadSymbol();
    static QString trustSymbol();
    static QString sentSymbol();
    static QString agreeSymbol();
    static QString declineSymbol();
    static QString draftSymbol();
    static QString earlierSymbol();
    static QString costSymbol();
    static QString chevronSymbol();
};
