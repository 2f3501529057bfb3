/*
 * Hands QML the diagram's fixed looks as constant properties, read from static getters that C++
 * can also call without an instance. The row positions are forwarded from networkdiagram, whose
 * wires are laid out from the same numbers, so both sides move together. The sizes still have to
 * fit that geometry, which adds its own offsets around each row. The badge's two colours depend on
 * the person and so are calls rather than properties.
 */
#pragma once

#include "HelvaneUI/activity/NetworkDiagram.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The network diagram's look table: its heading, type, fixed colours, the
// wires' strokes and the sizes of the card and its nodes.
class NetworkLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString headingSymbol READ headingSymbol CONSTANT)
    Q_PROPERTY(QString helperSymbol READ helperSymbol CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont initialFont READ initialFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(QFont senderFont READ senderFont CONSTANT)
    Q_PROPERTY(QFont kindFont READ kindFont CONSTANT)
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)
    Q_PROPERTY(double headingSymbolSize READ headingSymbolSize CONSTANT)
    Q_PROPERTY(double helperSymbolSize READ helperSymbolSize CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor helperTileFill READ helperTileFill CONSTANT)
    Q_PROPERTY(QColor kindFill READ kindFill CONSTANT)
    Q_PROPERTY(QColor eyeColour READ eyeColour CONSTANT)
    Q_PROPERTY(QColor faceLight READ faceLight CONSTANT)
    Q_PROPERTY(QColor faceMiddle READ faceMiddle CONSTANT)
    Q_PROPERTY(QColor faceShade READ faceShade CONSTANT)
    Q_PROPERTY(QColor wireColour READ wireColour CONSTANT)
    Q_PROPERTY(double wireWidth READ wireWidth CONSTANT)
    Q_PROPERTY(QColor arcColour READ arcColour CONSTANT)
    Q_PROPERTY(double arcWidth READ arcWidth CONSTANT)
    Q_PROPERTY(QList<double> arcDashes READ arcDashes CONSTANT)
    Q_PROPERTY(double arcMiterLimit READ arcMiterLimit CONSTANT)
    Q_PROPERTY(double rowPerson READ rowPerson CONSTANT)
    Q_PROPERTY(double rowAI READ rowAI CONSTANT)
    Q_PROPERTY(double rowHelpers READ rowHelpers CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double badgeSize READ badgeSize CONSTANT)
    Q_PROPERTY(double personSpacing READ personSpacing CONSTANT)
    Q_PROPERTY(double nodeSpacing READ nodeSpacing CONSTANT)
    Q_PROPERTY(double faceSize READ faceSize CONSTANT)
    Q_PROPERTY(double faceGlowRadius READ faceGlowRadius CONSTANT)
    Q_PROPERTY(double eyeWidth READ eyeWidth CONSTANT)
    Q_PROPERTY(double eyeHeight READ eyeHeight CONSTANT)
    Q_PROPERTY(double eyeGap READ eyeGap CONSTANT)
    Q_PROPERTY(double brandSize READ brandSize CONSTANT)
    Q_PROPERTY(double brandRight READ brandRight CONSTANT)
    Q_PROPERTY(double brandDown READ brandDown CONSTANT)
    Q_PROPERTY(double aiCaptionWidth READ aiCaptionWidth CONSTANT)
    Q_PROPERTY(double helperSize READ helperSize CONSTANT)
    Q_PROPERTY(double helperRadius READ helperRadius CONSTANT)
    Q_PROPERTY(double helperCaptionWidth READ helperCaptionWidth CONSTANT)
    Q_PROPERTY(double kindPaddingAcross READ kindPaddingAcross CONSTANT)
    Q_PROPERTY(double kindPaddingUpDown READ kindPaddingUpDown CONSTANT)

public:
    using QObject::QObject;

    // The properties are CONSTANT and have no notify signal, so bindings would not pick up a value
    // that changed at run time.
    static QString heading();
    static QString headingSymbol();
    static QString helperSymbol();
    static QFont headingFont();
    static QFont timeFont();
    static QFont initialFont();
    static QFont nameFont();
    static QFont captionFont();
    static QFont senderFont();
    static QFont kindFont();
    static QFont messageFont();
    static double headingSymbolSize() { return 11; }
    static double helperSymbolSize() { return 12; }
    // White at 4.5 % opacity, so the background shows through. kindFill and helperTileFill are
    // stronger, at 8 % and 10 %, and stay distinct when drawn over it.
    static QColor cardFill() { return QColor::fromRgbF(1, 1, 1, 0.045f); }
    static QColor helperTileFill() { return QColor::fromRgbF(1, 1, 1, 0.10f); }
    static QColor kindFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor eyeColour() { return QColor(32, 35, 44); }
    static QColor faceLight() { return QColor(255, 255, 255); }
    // The same values as talkDotColour in NetworkDiagram.cpp, but held separately: changing one
    // leaves the other as it was.
    static QColor faceMiddle() { return QColor(237, 242, 248); }
    static QColor faceShade() { return QColor(181, 187, 201); }
    static QColor wireColour() { return QColor::fromRgbF(1, 1, 1, 0.16f); }
    static double wireWidth() { return 1; }
    static QColor arcColour() { return QColor::fromRgbF(1, 1, 1, 0.22f); }
    // arcDashes divides by this, so it must not be 0. At 1.2 the dashes come to 2.5 and about 3.33
    // widths, and they stay 3 and 4 points long if the width changes.
    static double arcWidth() { return 1.2; }
    // 3 points drawn and 4 blank, in stroke widths as a shape path counts.
    static QList<double> arcDashes() { return {3 / arcWidth(), 4 / arcWidth()}; }
    static double arcMiterLimit() { return 10; }
    // The centre lines of the diagram's rows.
    static double rowPerson() { return networkdiagram::rowPerson; }
    static double rowAI() { return networkdiagram::rowAI; }
    static double rowHelpers() { return networkdiagram::rowHelpers; }
    static double cardPadding() { return 12; }
    static double cardSpacing() { return 8; }
    static double cardRadius() { return 12; }
    static double rowSpacing() { return 6; }
    // Centred on rowPerson, 26, a badge of 20 reaches down to 36, which is 2 above the start of
    // the straight wire at 38.
    static double badgeSize() { return 20; }
    static double personSpacing() { return 5; }
    static double nodeSpacing() { return 3; }
    // Centred on rowAI, 86, the face spans 69 to 103: the straight wire ends at 68, 1 above it,
    // and the helper wires start at 116, 13 below it.
    static double faceSize() { return 34; }
    static double faceGlowRadius() { return 40; }
    static double eyeWidth() { return 3; }
    static double eyeHeight() { return 7; }
    static double eyeGap() { return 4; }
    static double brandSize() { return 13; }
    static double brandRight() { return 14; }
    static double brandDown() { return 12; }
    // Columns lie width / count apart, so four people need 600 points to have 150 each for this
    // caption.
    static double aiCaptionWidth() { return 150; }
    // Centred on rowHelpers, 164, the tile begins at 153, 5 below the end of its wire at 148.
    static double helperSize() { return 22; }
    // Less than half of helperSize, so the tile keeps straight sides; 11 would make it a circle.
    static double helperRadius() { return 6; }
    // Fits helperSpacing, 92, with 6 left between neighbours, and half of it, 43, fits within
    // helperMargin, 46, at the edges.
    static double helperCaptionWidth() { return 86; }
    static double kindPaddingAcross() { return 6; }
    static double kindPaddingUpDown() { return 1; }

    // The initial's badge: white for the user, faint for everyone else.
    Q_INVOKABLE static QColor badgeFill(bool isMe) { return QColor::fromRgbF(1, 1, 1, isMe ? 1 : 0.14f); }
    // Black for the user because badgeFill is solid white there. Everyone else takes the primary
    // colour of the palette, which is passed in because this class holds none.
    Q_INVOKABLE static QColor initialColour(bool isMe, const Palette& palette) {
        return isMe ? QColor(Qt::black) : palette.primary;
    }
};
