/*
 * Offers the fixed measures, colours, symbols and motions of media tiles to QML as a singleton.
 * The getters are static, so C++ can use the same values without an instance, and the properties
 * are CONSTANT, so bindings read them without a change signal. hoverLook() is the one function
 * that takes input; it chooses between the resting and the hover values.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the media block and its picture, video and placeholder
// tiles for `MediaBlock.qml` and `MediaTile.qml`; a tile's colours are
// fixed whites and blacks, the same in both schemes.
class MediaBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor hoverBorder READ hoverBorder CONSTANT)
    Q_PROPERTY(double hoverScale READ hoverScale CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(double shadowBlur READ shadowBlur CONSTANT)
    Q_PROPERTY(double hoverShadowBlur READ hoverShadowBlur CONSTANT)
    Q_PROPERTY(double shadowOffset READ shadowOffset CONSTANT)
    Q_PROPERTY(Motion hoverSpring READ hoverSpring CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(QColor captionColour READ captionColour CONSTANT)
    Q_PROPERTY(int captionLines READ captionLines CONSTANT)
    Q_PROPERTY(double captionPaddingH READ captionPaddingH CONSTANT)
    Q_PROPERTY(double captionPaddingV READ captionPaddingV CONSTANT)
    Q_PROPERTY(QColor captionTop READ captionTop CONSTANT)
    Q_PROPERTY(QColor captionBottom READ captionBottom CONSTANT)
    Q_PROPERTY(QColor faintFill READ faintFill CONSTANT)
    Q_PROPERTY(QString placeholderSymbol READ placeholderSymbol CONSTANT)
    Q_PROPERTY(QFont placeholderFont READ placeholderFont CONSTANT)
    Q_PROPERTY(double placeholderPadding READ placeholderPadding CONSTANT)
    Q_PROPERTY(double placeholderSpacing READ placeholderSpacing CONSTANT)
    Q_PROPERTY(QColor videoFace READ videoFace CONSTANT)
    Q_PROPERTY(QString videoProblemSymbol READ videoProblemSymbol CONSTANT)
    Q_PROPERTY(double videoProblemSymbolSize READ videoProblemSymbolSize CONSTANT)
    Q_PROPERTY(QFont videoProblemFont READ videoProblemFont CONSTANT)
    Q_PROPERTY(QColor videoProblemColour READ videoProblemColour CONSTANT)
    Q_PROPERTY(int videoProblemLines READ videoProblemLines CONSTANT)
    Q_PROPERTY(QString playSymbol READ playSymbol CONSTANT)
    Q_PROPERTY(double playSize READ playSize CONSTANT)
    Q_PROPERTY(QColor playColour READ playColour CONSTANT)
    Q_PROPERTY(QColor playShadow READ playShadow CONSTANT)
    Q_PROPERTY(double playShadowBlur READ playShadowBlur CONSTANT)
    Q_PROPERTY(QString notFoundLabel READ notFoundLabel CONSTANT)
    Q_PROPERTY(QString failedLabel READ failedLabel CONSTANT)
    Q_PROPERTY(Motion arrival READ arrival CONSTANT)

public:
    using QObject::QObject;

    // Defined in the .cpp, which keeps the layout header out of this one.
    static double spacing();
    static double radius() { return 14; }
    static double borderWidth() { return 0.7; }
    // White at low alpha lightens whatever lies beneath: over black, 8 % comes to about 20 of 255.
    static QColor border() { return QColor::fromRgbF(1, 1, 1, 0.08F); }
    // Nearly three times the resting alpha, about 56 of 255 over black, so the edge brightens
    // without a change of width.
    static QColor hoverBorder() { return QColor::fromRgbF(1, 1, 1, 0.22F); }
    // A tile 300 wide grows by 3, well within the gap of 8 to its neighbour.
    static double hoverScale() { return 1.01; }
    // Colour and offset have a single value for both states; the blur is what differs between rest
    // and hover.
    static QColor shadow() { return QColor::fromRgbF(0, 0, 0, 0.35F); }
    static double shadowBlur() { return 6; }
    // Belongs to a "lifted" of 1 in hoverLook(), as the blur of 6 belongs to 0.
    static double hoverShadowBlur() { return 14; }
    static double shadowOffset() { return 4; }
    static Motion hoverSpring() { return Motion::spring(0.25, 0.8); }
    static QFont captionFont();
    static QColor captionColour() { return Qt::white; }
    // A limit on lines, so a long caption cannot grow over the whole picture.
    static int captionLines() { return 2; }
    static double captionPaddingH() { return 10; }
    static double captionPaddingV() { return 7; }
    // Black with zero alpha, the same hue as captionBottom(), so a blend between the two changes
    // only the opacity: halfway it is 0.325.
    static QColor captionTop() { return QColor::fromRgbF(0, 0, 0, 0); }
    // Dark enough for white text on a bright picture: pure white beneath it drops to 35 %
    // brightness.
    static QColor captionBottom() { return QColor::fromRgbF(0, 0, 0, 0.65F); }
    // The face of a placeholder and of a remote picture while it loads.
    static QColor faintFill() { return QColor::fromRgbF(1, 1, 1, 0.04F); }
    // Symbols are returned here as plain names, not as glyphs or images.
    static QString placeholderSymbol() { return QStringLiteral("photo"); }
    static QFont placeholderFont();
    static double placeholderPadding() { return 8; }
    static double placeholderSpacing() { return 4; }
    // Opaque, unlike faintFill(), so nothing behind the tile shows through and the light problem
    // text and play mark keep their contrast.
    static QColor videoFace() { return Qt::black; }
    // Why a video does not play, said over its face under a warning mark.
    static QString videoProblemSymbol() { return QStringLiteral("exclamationmark.triangle"); }
    static double videoProblemSymbolSize() { return 18; }
    static QFont videoProblemFont();
    // Over the black face this comes to about 217 of 255, slightly softer than the pure white of a
    // caption.
    static QColor videoProblemColour() { return QColor::fromRgbF(1, 1, 1, 0.85F); }
    // Twice the caption's limit, as a reason for failure tends to need more room than a title.
    static int videoProblemLines() { return 4; }
    static QString playSymbol() { return QStringLiteral("play.circle.fill"); }
    static double playSize() { return 34; }
    static QColor playColour() { return QColor::fromRgbF(1, 1, 1, 0.9F); }
    // Sets the light play mark off from a bright poster, where the mark alone would fade into the
    // picture.
    static QColor playShadow() { return QColor::fromRgbF(0, 0, 0, 0.33F); }
    static double playShadowBlur() { return 8; }
    // MediaTile::of() writes this same text into a tile's label, so both ways of reading it agree.
    static QString notFoundLabel();
    // Not part of a tile's record: of() runs before a remote picture is fetched and cannot know
    // that it will fail.
    static QString failedLabel();
    // A tile at rest or under the pointer: its "border" colour, its
    // "scale" and how far it is "lifted" (0 or 1: the rest shadow or the
    // wider one).
    Q_INVOKABLE static QVariantMap hoverLook(bool hover);
    // How a fetched picture comes in.
    static Motion arrival() { return Motion::easeOut(0.18); }
};
