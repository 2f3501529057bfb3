#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the Chat page for its QML files: the rows, the empty
// note, the earlier button, the visuals' chips under an answer and the
// unseen-messages pill. Lengths are points, fonts pixel sizes.
class ChatLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(double noteTop MEMBER noteTop CONSTANT)
    Q_PROPERTY(QFont earlierFont READ earlierFont CONSTANT)
    Q_PROPERTY(double earlierPaddingH MEMBER earlierPaddingH CONSTANT)
    Q_PROPERTY(double earlierPaddingV MEMBER earlierPaddingV CONSTANT)
    Q_PROPERTY(double faceSpacing MEMBER faceSpacing CONSTANT)
    Q_PROPERTY(double labelSymbolSize MEMBER labelSymbolSize CONSTANT)
    Q_PROPERTY(double visualsIndent MEMBER visualsIndent CONSTANT)
    Q_PROPERTY(double visualsSpacing MEMBER visualsSpacing CONSTANT)
    Q_PROPERTY(double chipSymbolSize MEMBER chipSymbolSize CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(double chipPaddingH MEMBER chipPaddingH CONSTANT)
    Q_PROPERTY(double chipPaddingV MEMBER chipPaddingV CONSTANT)
    Q_PROPERTY(double canvasTop MEMBER canvasTop CONSTANT)
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(double pillPaddingH MEMBER pillPaddingH CONSTANT)
    Q_PROPERTY(double pillPaddingV MEMBER pillPaddingV CONSTANT)
    Q_PROPERTY(double pillBottom MEMBER pillBottom CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(QColor pillInk READ pillInk CONSTANT)
    Q_PROPERTY(QColor pillShadow READ pillShadow CONSTANT)
    Q_PROPERTY(double pillShadowRadius MEMBER pillShadowRadius CONSTANT)
    Q_PROPERTY(Motion canvasMotion READ canvasMotion CONSTANT)

public:
    using QObject::QObject;

    static constexpr double rowSpacing = 12;
    static constexpr double noteTop = 8;
    static constexpr double earlierPaddingH = 10;
    static constexpr double earlierPaddingV = 5;
    static constexpr double faceSpacing = 6;
    static constexpr double labelSymbolSize = 11;
    static constexpr double visualsIndent = 28;
    static constexpr double visualsSpacing = 6;
    static constexpr double chipSymbolSize = 10.5;
    static constexpr double chevronSize = 9;
    static constexpr double chipPaddingH = 10;
    static constexpr double chipPaddingV = 5;
    static constexpr double canvasTop = 2;
    static constexpr double pillPaddingH = 11;
    static constexpr double pillPaddingV = 6;
    static constexpr double pillBottom = 8;
    static constexpr double pillShadowRadius = 6;

    static QFont noteFont();
    static QFont earlierFont();
    // The capsule under the earlier button and a visual's chip: a faint
    // white on a dark window, a faint black on a light one.
    Q_INVOKABLE static QColor capsuleFill(const Palette& palette);
    static QFont chipFont();
    static QFont pillFont();
    static QColor pillFill();
    // The pill's title and arrow: its fill is dark in either scheme, so they
    // take the dark palette's primary ink.
    static QColor pillInk();
    static QColor pillShadow();
    static Motion canvasMotion();
};
