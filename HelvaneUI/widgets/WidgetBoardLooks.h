#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The widget board's sizes, fonts, fixed colours and its one spring.
class WidgetBoardLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(QFont menuFont READ menuFont CONSTANT)
    Q_PROPERTY(double tileInset READ tileInset CONSTANT)
    Q_PROPERTY(double tileMinHeight READ tileMinHeight CONSTANT)
    Q_PROPERTY(double tileRadius READ tileRadius CONSTANT)
    Q_PROPERTY(QColor tileFill READ tileFill CONSTANT)
    Q_PROPERTY(Palette tileInk READ tileInk CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QColor borderBottom READ borderBottom CONSTANT)
    Q_PROPERTY(double controlInset READ controlInset CONSTANT)
    Q_PROPERTY(double controlSpacing READ controlSpacing CONSTANT)
    Q_PROPERTY(double controlPadding READ controlPadding CONSTANT)
    Q_PROPERTY(QColor controlFill READ controlFill CONSTANT)
    Q_PROPERTY(double buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(double buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(QFont sizeFont READ sizeFont CONSTANT)
    Q_PROPERTY(double hideSymbolSize READ hideSymbolSize CONSTANT)
    Q_PROPERTY(QColor chosenFill READ chosenFill CONSTANT)
    Q_PROPERTY(QColor chosenLetter READ chosenLetter CONSTANT)
    Q_PROPERTY(QColor otherFill READ otherFill CONSTANT)
    Q_PROPERTY(double carriedOpacity READ carriedOpacity CONSTANT)
    Q_PROPERTY(double appearScale READ appearScale CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 10; }
    static double gap() { return 10; }
    static double headerSpacing() { return 8; }
    static QFont menuFont();
    static double tileInset() { return 16; }
    static double tileMinHeight() { return 120; }
    static double tileRadius() { return 22; }
    static QColor tileFill();
    // The tile is dark in either scheme, so what stands on it writes in the
    // dark palette's inks.
    static Palette tileInk() { return Palette::dark(); }
    static double borderWidth() { return 0.8; }
    // The border's top, brighter in Arrange mode; its bottom is faint.
    Q_INVOKABLE static QColor borderTop(bool arranging);
    static QColor borderBottom();
    Q_INVOKABLE static double tileScale(bool arranging) { return arranging ? 0.98 : 1; }
    static double controlInset() { return 8; }
    static double controlSpacing() { return 3; }
    static double controlPadding() { return 3; }
    static QColor controlFill();
    static double buttonWidth() { return 20; }
    static double buttonHeight() { return 18; }
    static QFont sizeFont();
    static double hideSymbolSize() { return 9.5; }
    static QColor chosenFill();
    static QColor chosenLetter();
    static QColor otherFill();
    // A tile carried by a drag is dimmed to this until the drag ends.
    static double carriedOpacity() { return 0.4; }
    // A tile comes and goes scaled from this, fading.
    static double appearScale() { return 0.92; }
    // What the pointer carries: the tile's picture at this opacity, as an
    // address an image source takes (empty for no picture).
    static double previewOpacity() { return 0.85; }
    Q_INVOKABLE static QUrl dragPreview(const QImage& tile);

    // Every change on a board runs on this spring; at once under reduced
    // motion or in a still picture.
    Q_INVOKABLE static Motion spring(bool still);
};
