/*
 * Gives QML one singleton of fixed sizes, fonts, colours and motions for the home answer's pieces.
 * Plain numbers are compile-time members and the rest come from static getters, so C++ can read
 * both without an instance. Each is published through a constant property, which has no change
 * signal: a value that came to vary at run time would leave bindings stale. The bubble's fill
 * depends on the palette and is therefore a callable method, which a binding runs again when the
 * palette it passes changes.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the home answer's pieces for their QML files: the live
// turn steps, the reply bubble, the assistant's orb, the news line, the
// asked line, the earlier exchanges and the living answer around them. Lengths are points, fonts pixel
// sizes.
class HomeAnswerLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Live turn steps.
    Q_PROPERTY(double stepsSpacing MEMBER stepsSpacing CONSTANT)
    Q_PROPERTY(double stepsInset MEMBER stepsInset CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing CONSTANT)
    Q_PROPERTY(double markSlot MEMBER markSlot CONSTANT)
    Q_PROPERTY(double spinnerScale MEMBER spinnerScale CONSTANT)
    Q_PROPERTY(QFont checkFont READ checkFont CONSTANT)
    Q_PROPERTY(double checkSize MEMBER checkSize CONSTANT)
    Q_PROPERTY(QFont stepFont READ stepFont CONSTANT)
    Q_PROPERTY(QFont counterFont READ counterFont CONSTANT)
    Q_PROPERTY(Motion stepsMotion READ stepsMotion CONSTANT)
    Q_PROPERTY(double stepEntryOffset MEMBER stepEntryOffset CONSTANT)
    // Reply bubble.
    Q_PROPERTY(double replySpacing MEMBER replySpacing CONSTANT)
    Q_PROPERTY(double replyFontSize MEMBER replyFontSize CONSTANT)
    Q_PROPERTY(double bubblePaddingH MEMBER bubblePaddingH CONSTANT)
    Q_PROPERTY(double bubblePaddingV MEMBER bubblePaddingV CONSTANT)
    Q_PROPERTY(double bubbleRadius MEMBER bubbleRadius CONSTANT)
    Q_PROPERTY(double bubbleHiddenScale MEMBER bubbleHiddenScale CONSTANT)
    Q_PROPERTY(double controlSpacing MEMBER controlSpacing CONSTANT)
    Q_PROPERTY(QFont foldFont READ foldFont CONSTANT)
    Q_PROPERTY(QFont openFont READ openFont CONSTANT)
    Q_PROPERTY(double controlSymbolSize MEMBER controlSymbolSize CONSTANT)
    Q_PROPERTY(Motion canvasMotion READ canvasMotion CONSTANT)
    // Assistant header.
    Q_PROPERTY(double orbCaptionSpacing MEMBER orbCaptionSpacing CONSTANT)
    Q_PROPERTY(double orbGlowBlur MEMBER orbGlowBlur CONSTANT)
    Q_PROPERTY(QColor orbGlow READ orbGlow CONSTANT)
    Q_PROPERTY(Motion levelMotion READ levelMotion CONSTANT)
    Q_PROPERTY(Motion bounceMotion READ bounceMotion CONSTANT)
    Q_PROPERTY(double bounceScale MEMBER bounceScale CONSTANT)
    Q_PROPERTY(QFont statusFont READ statusFont CONSTANT)
    Q_PROPERTY(int statusLines MEMBER statusLines CONSTANT)
    Q_PROPERTY(Motion statusMotion READ statusMotion CONSTANT)
    Q_PROPERTY(double talkCaptionWidth MEMBER talkCaptionWidth CONSTANT)
    // News line.
    Q_PROPERTY(double newsSpacing MEMBER newsSpacing CONSTANT)
    Q_PROPERTY(double newsSymbolSize MEMBER newsSymbolSize CONSTANT)
    Q_PROPERTY(QFont newsLineFont READ newsLineFont CONSTANT)
    Q_PROPERTY(QFont newsStateFont READ newsStateFont CONSTANT)
    Q_PROPERTY(double newsLeastGap MEMBER newsLeastGap CONSTANT)
    Q_PROPERTY(double newsPaddingH MEMBER newsPaddingH CONSTANT)
    Q_PROPERTY(double newsPaddingV MEMBER newsPaddingV CONSTANT)
    Q_PROPERTY(QColor newsFill READ newsFill CONSTANT)
    // Asked line.
    Q_PROPERTY(double heldSpacing MEMBER heldSpacing CONSTANT)
    Q_PROPERTY(double noteSpacing MEMBER noteSpacing CONSTANT)
    Q_PROPERTY(double noteSymbolSize MEMBER noteSymbolSize CONSTANT)
    Q_PROPERTY(double noteTextSpacing MEMBER noteTextSpacing CONSTANT)
    Q_PROPERTY(QFont noteTitleFont READ noteTitleFont CONSTANT)
    Q_PROPERTY(QFont noteLineFont READ noteLineFont CONSTANT)
    Q_PROPERTY(int noteLines MEMBER noteLines CONSTANT)
    Q_PROPERTY(double noteLeastGap MEMBER noteLeastGap CONSTANT)
    Q_PROPERTY(double questionSpacing MEMBER questionSpacing CONSTANT)
    Q_PROPERTY(double questionLeastGap MEMBER questionLeastGap CONSTANT)
    Q_PROPERTY(double questionColumnSpacing MEMBER questionColumnSpacing CONSTANT)
    Q_PROPERTY(double attachmentsHeight MEMBER attachmentsHeight CONSTANT)
    Q_PROPERTY(QFont questionFont READ questionFont CONSTANT)
    Q_PROPERTY(int foldedLines MEMBER foldedLines CONSTANT)
    Q_PROPERTY(double questionPaddingH MEMBER questionPaddingH CONSTANT)
    Q_PROPERTY(double questionPaddingV MEMBER questionPaddingV CONSTANT)
    Q_PROPERTY(double questionRadius MEMBER questionRadius CONSTANT)
    Q_PROPERTY(QColor questionFill READ questionFill CONSTANT)
    Q_PROPERTY(double deliverySpacing MEMBER deliverySpacing CONSTANT)
    Q_PROPERTY(QFont deliveryFont READ deliveryFont CONSTANT)
    Q_PROPERTY(QColor failure READ failure CONSTANT)
    Q_PROPERTY(double questionEntryOffset MEMBER questionEntryOffset CONSTANT)
    // Earlier exchanges.
    Q_PROPERTY(double earlierSpacing MEMBER earlierSpacing CONSTANT)
    Q_PROPERTY(double earlierFaceSpacing MEMBER earlierFaceSpacing CONSTANT)
    Q_PROPERTY(double earlierLineSpacing MEMBER earlierLineSpacing CONSTANT)
    Q_PROPERTY(double earlierDot MEMBER earlierDot CONSTANT)
    Q_PROPERTY(QFont earlierQuestionFont READ earlierQuestionFont CONSTANT)
    Q_PROPERTY(QFont earlierAnswerFont READ earlierAnswerFont CONSTANT)
    Q_PROPERTY(double earlierIndent MEMBER earlierIndent CONSTANT)
    Q_PROPERTY(int earlierLineLimit MEMBER earlierLineLimit CONSTANT)
    Q_PROPERTY(QFont readAllFont READ readAllFont CONSTANT)
    Q_PROPERTY(Motion fadeMotion READ fadeMotion CONSTANT)
    // Living answer.
    Q_PROPERTY(double answerSpacing MEMBER answerSpacing CONSTANT)
    Q_PROPERTY(double sideSpacing MEMBER sideSpacing CONSTANT)
    Q_PROPERTY(double stackSpacing MEMBER stackSpacing CONSTANT)
    Q_PROPERTY(double splitSpacing MEMBER splitSpacing CONSTANT)
    Q_PROPERTY(double focusHeaderSpacing MEMBER focusHeaderSpacing CONSTANT)
    Q_PROPERTY(double focusTextSpacing MEMBER focusTextSpacing CONSTANT)
    Q_PROPERTY(double focusTextDrop MEMBER focusTextDrop CONSTANT)
    Q_PROPERTY(double scrollPadding MEMBER scrollPadding CONSTANT)
    Q_PROPERTY(double splitCaptionWidth MEMBER splitCaptionWidth CONSTANT)
    Q_PROPERTY(QFont canvasTitleFont READ canvasTitleFont CONSTANT)
    Q_PROPERTY(QFont workingFont READ workingFont CONSTANT)

public:
    using QObject::QObject;

    // The members here are plain C++ until a property above names them, so a new value needs both
    // lines. The properties stay CONSTANT also because a writable MEMBER property would try to
    // assign to a constexpr.
    static constexpr double stepsSpacing = 5;
    static constexpr double stepsInset = 2;
    static constexpr double stepSpacing = 7;
    // Wider than the check it holds: a mark of 9 leaves 3 points over, or 1.5 on each side when
    // centred. A check larger than 12 would outgrow the slot.
    static constexpr double markSlot = 12;
    // A factor and not a length: a spinner 16 points wide is drawn 11.2 wide, which fits the slot
    // of 12.
    static constexpr double spinnerScale = 0.7;
    static constexpr double checkSize = 9;
    static constexpr double stepEntryOffset = 6;
    static QFont checkFont();
    static QFont stepFont();
    static QFont counterFont();
    static Motion stepsMotion();

    static constexpr double replySpacing = 8;
    // A bare size, where the other text looks hand out a whole QFont, so family and weight are not
    // settled here.
    static constexpr double replyFontSize = 13;
    static constexpr double bubblePaddingH = 13;
    static constexpr double bubblePaddingV = 10;
    // Two corners of 14 need a bubble 28 points high to stay fully round. Padding of 10 above and
    // below gives 20, and a single line of 13 pixel type fills the other 8.
    static constexpr double bubbleRadius = 14;
    // Below 1, so the bubble grows as it appears: one 300 points wide starts at 276.
    static constexpr double bubbleHiddenScale = 0.92;
    static constexpr double controlSpacing = 14;
    // Equal to the pixel size of the fold and open fonts, so a symbol matches the words beside it;
    // change the three together.
    static constexpr double controlSymbolSize = 11;
    // Faint white on the dark window, the light window's control white on
    // the light one, where a faint white would vanish.
    Q_INVOKABLE static QColor bubbleFill(const Palette& palette);
    // Differs from the open font by weight alone, so the two labels share one size.
    static QFont foldFont();
    static QFont openFont();
    static Motion canvasMotion();

    static constexpr double orbCaptionSpacing = 6;
    static constexpr double orbGlowBlur = 14;
    // Above 1, so the bounce enlarges the orb: one 60 points wide reaches 64.2 at this scale.
    static constexpr double bounceScale = 1.07;
    // A count of text lines, hence an int here and in its property, unlike the lengths around it.
    static constexpr int statusLines = 2;
    static constexpr double talkCaptionWidth = 170;
    static QColor orbGlow();
    // Shorter and with a higher second spring value than the bounce (0.18 and 0.7 against 0.22 and
    // 0.5), so the two movements are tuned apart.
    static Motion levelMotion();
    static Motion bounceMotion();
    static QFont statusFont();
    static Motion statusMotion();

    static constexpr double newsSpacing = 6;
    // Matches the 11 pixels of the news line's font; the state text beside it is slightly smaller
    // at 10.5.
    static constexpr double newsSymbolSize = 11;
    static constexpr double newsLeastGap = 6;
    // Applied on both sides, this takes 18 points from the line's width, and the vertical padding
    // adds 10 to its height.
    static constexpr double newsPaddingH = 9;
    static constexpr double newsPaddingV = 5;
    static QFont newsLineFont();
    static QFont newsStateFont();
    static QColor newsFill();

    static constexpr double heldSpacing = 6;
    static constexpr double noteSpacing = 7;
    // With the spacing of 7 after it, a symbol this wide puts the note's text 19 points in from
    // the row's start.
    static constexpr double noteSymbolSize = 12;
    static constexpr double noteTextSpacing = 2;
    static constexpr int noteLines = 2;
    // A least gap is a floor and not a fixed distance: the space may grow when the text is short
    // but should not fall below this.
    static constexpr double noteLeastGap = 20;
    static constexpr double questionSpacing = 8;
    // Keeps a long question from filling the row: at the home's fallback width of 638, this gap
    // alone leaves it at most 598 points.
    static constexpr double questionLeastGap = 40;
    static constexpr double questionColumnSpacing = 3;
    static constexpr double attachmentsHeight = 44;
    // The line count of a folded question, one more than a note may take.
    static constexpr int foldedLines = 3;
    static constexpr double questionPaddingH = 11;
    static constexpr double questionPaddingV = 7;
    // Needs 24 points of height for round corners. The padding of 7 above and below gives 14, and
    // one line of 12.5 pixel type covers the remaining 10.
    static constexpr double questionRadius = 12;
    static constexpr double deliverySpacing = 4;
    static constexpr double questionEntryOffset = 10;
    static QFont noteTitleFont();
    static QFont noteLineFont();
    static QFont questionFont();
    static QColor questionFill();
    static QFont deliveryFont();
    // Opaque, unlike the question's fill, so it looks the same over any ground.
    static QColor failure();

    static constexpr double earlierSpacing = 5;
    static constexpr double earlierFaceSpacing = 6;
    static constexpr double earlierLineSpacing = 7;
    static constexpr double earlierDot = 4;
    // The dot's 4 points and the line spacing of 7 add up to this 11, so indented text lines up
    // with text that follows the dot. Change the three together.
    static constexpr double earlierIndent = 11;
    // More generous than the 3 lines of a folded question, as it limits a different text; the two
    // are independent.
    static constexpr int earlierLineLimit = 8;
    static QFont earlierQuestionFont();
    static QFont earlierAnswerFont();
    static QFont readAllFont();
    // The same curve and time as the steps' motion, but a separate look, so either can change
    // without the other.
    static Motion fadeMotion();

    // The spacings below serve different arrangements of the answer. Equal numbers, such as this
    // 12 and the focus header's, are not tied to each other.
    static constexpr double answerSpacing = 12;
    static constexpr double sideSpacing = 18;
    static constexpr double stackSpacing = 10;
    static constexpr double splitSpacing = 16;
    static constexpr double focusHeaderSpacing = 12;
    static constexpr double focusTextSpacing = 6;
    static constexpr double focusTextDrop = 4;
    static constexpr double scrollPadding = 4;
    // A width in points, not a share of the home: at the fallback width of 638 it leaves 118
    // points over, and in a home narrower than 520 it would not fit whole.
    static constexpr double splitCaptionWidth = 520;
    static QFont canvasTitleFont();
    static QFont workingFont();
};
