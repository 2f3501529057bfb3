/*
 * Gives QML the measures, colours and fonts of the mail card as constant properties, and the
 * content of one block through invokable calls. The getters are static and keep no state, so C++
 * can use them without the singleton. Because the properties are CONSTANT, they have no change
 * signal and bindings do not follow a value that changes at run time. Whatever depends on a block
 * or on a button's state therefore goes through mail() and buttons(), which take it as arguments.
 */
#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the mail card for `MailBlock.qml`. The card stays dark in
// both schemes, so its texts take the dark palette's colours.
class MailBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(double shadowRadius READ shadowRadius CONSTANT)
    Q_PROPERTY(double shadowOffset READ shadowOffset CONSTANT)
    Q_PROPERTY(QColor primaryText READ primaryText CONSTANT)
    Q_PROPERTY(QColor bodyText READ bodyText CONSTANT)
    Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT)
    Q_PROPERTY(QColor mutedText READ mutedText CONSTANT)
    Q_PROPERTY(QColor failureText READ failureText CONSTANT)
    Q_PROPERTY(double edge READ edge CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double headerPaddingV READ headerPaddingV CONSTANT)
    Q_PROPERTY(double statusSymbolSize READ statusSymbolSize CONSTANT)
    Q_PROPERTY(QFont statusFont READ statusFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(double sectionSpacing READ sectionSpacing CONSTANT)
    Q_PROPERTY(double sectionTop READ sectionTop CONSTANT)
    Q_PROPERTY(double sectionBottom READ sectionBottom CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double labelWidth READ labelWidth CONSTANT)
    Q_PROPERTY(QFont labelFont READ labelFont CONSTANT)
    Q_PROPERTY(QFont subjectFont READ subjectFont CONSTANT)
    Q_PROPERTY(double subjectTop READ subjectTop CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(double dividerHeight READ dividerHeight CONSTANT)
    Q_PROPERTY(double bodySize READ bodySize CONSTANT)
    Q_PROPERTY(double bodyPaddingV READ bodyPaddingV CONSTANT)
    Q_PROPERTY(double attachmentSpacing READ attachmentSpacing CONSTANT)
    Q_PROPERTY(double attachmentBottom READ attachmentBottom CONSTANT)
    Q_PROPERTY(double attachmentSymbolSize READ attachmentSymbolSize CONSTANT)
    Q_PROPERTY(QFont attachmentFont READ attachmentFont CONSTANT)
    Q_PROPERTY(double attachmentLabelSpacing READ attachmentLabelSpacing CONSTANT)
    Q_PROPERTY(double attachmentPaddingH READ attachmentPaddingH CONSTANT)
    Q_PROPERTY(double attachmentPaddingV READ attachmentPaddingV CONSTANT)
    Q_PROPERTY(double attachmentRadius READ attachmentRadius CONSTANT)
    Q_PROPERTY(QColor attachmentFill READ attachmentFill CONSTANT)
    Q_PROPERTY(QColor actionsFill READ actionsFill CONSTANT)
    Q_PROPERTY(double actionsSpacing READ actionsSpacing CONSTANT)
    Q_PROPERTY(double actionsPaddingH READ actionsPaddingH CONSTANT)
    Q_PROPERTY(double actionsPaddingV READ actionsPaddingV CONSTANT)
    Q_PROPERTY(double buttonSymbolSize READ buttonSymbolSize CONSTANT)
    Q_PROPERTY(QFont buttonFont READ buttonFont CONSTANT)
    Q_PROPERTY(QFont failureFont READ failureFont CONSTANT)
    Q_PROPERTY(double buttonSpacing READ buttonSpacing CONSTANT)
    Q_PROPERTY(double buttonPaddingH READ buttonPaddingH CONSTANT)
    Q_PROPERTY(double buttonPaddingV READ buttonPaddingV CONSTANT)
    Q_PROPERTY(Motion copyChange READ copyChange CONSTANT)

public:
    using QObject::QObject;

    // Equal to edge() and shadowRadius() by value only; each can change alone.
    static double radius() { return 14; }
    // Opaque, since three integers leave QColor's alpha at 255. The translucent whites below are
    // worked out against this colour.
    static QColor fill() { return {26, 27, 31}; }
    // White at 9 % over fill() comes to about (47, 48, 51), a little lighter than the card.
    static QColor border() { return QColor::fromRgbF(1, 1, 1, 0.09F); }
    // In QML's device-independent units: at a pixel ratio of 2 this is 1.4 device pixels.
    static double borderWidth() { return 0.7; }
    // Black at 35 %, so what lies behind the card still shows through.
    static QColor shadow() { return QColor::fromRgbF(0, 0, 0, 0.35F); }
    static double shadowRadius() { return 14; }
    static double shadowOffset() { return 6; }
    static QColor primaryText();
    // Derived from the same palette entry as primaryText(), so a change to that entry moves both.
    static QColor bodyText();
    static QColor secondaryText();
    static QColor mutedText();
    // A fixed opaque colour, not a palette entry as the other text colours are, so changing the
    // palette leaves it alone.
    static QColor failureText() { return {255, 105, 97}; }
    // The card's inner margin left and right.
    static double edge() { return 14; }
    static double headerSpacing() { return 8; }
    static double headerPaddingV() { return 8; }
    // Half a unit above the 10.5 of statusFont(); the two are set separately and need changing
    // together to keep that relation.
    static double statusSymbolSize() { return 11; }
    static QFont statusFont();
    static QFont timeFont();
    static double sectionSpacing() { return 7; }
    static double sectionTop() { return 11; }
    static double sectionBottom() { return 9; }
    static double rowSpacing() { return 8; }
    // A fixed width does not grow with labelFont(), so a larger font or a longer label has to be
    // checked against these 34 units.
    static double labelWidth() { return 34; }
    static QFont labelFont();
    static QFont subjectFont();
    static double subjectTop() { return 3; }
    // Over fill() this comes to about (42, 43, 47), fainter than border().
    static QColor divider() { return QColor::fromRgbF(1, 1, 1, 0.07F); }
    static double dividerHeight() { return 0.6; }
    // A bare size, where the other texts have a ready QFont: the family and weight of the body are
    // not settled here.
    static double bodySize() { return 12.5; }
    static double bodyPaddingV() { return 12; }
    static double attachmentSpacing() { return 6; }
    static double attachmentBottom() { return 10; }
    static double attachmentSymbolSize() { return 10; }
    static QFont attachmentFont();
    static double attachmentLabelSpacing() { return 4; }
    static double attachmentPaddingH() { return 8; }
    static double attachmentPaddingV() { return 4; }
    static double attachmentRadius() { return 7; }
    // Over fill() this comes to about (40, 41, 44).
    static QColor attachmentFill() { return QColor::fromRgbF(1, 1, 1, 0.06F); }
    // The faintest of the whites: over fill() about (32, 33, 37), only some six steps per channel
    // above the card.
    static QColor actionsFill() { return QColor::fromRgbF(1, 1, 1, 0.025F); }
    static double actionsSpacing() { return 6; }
    static double actionsPaddingH() { return 10; }
    static double actionsPaddingV() { return 8; }
    // One unit below the 11.5 of buttonFont().
    static double buttonSymbolSize() { return 10.5; }
    static QFont buttonFont();
    static QFont failureFont();
    static double buttonSpacing() { return 5; }
    static double buttonPaddingH() { return 10; }
    // Applied above and below, this adds 11 units to the height of the content, as
    // buttonPaddingH() adds 20 to its width.
    static double buttonPaddingV() { return 5.5; }
    // How the Copy button turns into Copied.
    static Motion copyChange() { return Motion::easeOut(0.15); }

    // {statusSymbol, statusLabel, statusColor, statusTint, rows: [{label,
    // addresses}], subject, body, hasTime, time, attachments} of a mail
    // block; an empty map for any other block.
    Q_INVOKABLE static QVariantMap mail(const CanvasBlockValue& block);
    // [{action, title, symbol, primary, fades, fill, content}] of the
    // block's buttons in their order; `fades` marks the one whose new title
    // comes in with `copyChange`.
    Q_INVOKABLE static QVariantList buttons(const CanvasBlockValue& block, bool asked, bool copied);
    // Takes no block, so the wording does not depend on which mail failed to open; MailHandoff
    // keeps only the flag.
    Q_INVOKABLE static QString openFailedText();
};
