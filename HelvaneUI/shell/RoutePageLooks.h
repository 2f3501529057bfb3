#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the shell's Activity, Results and To-do pages for
// their QML files: the fonts of each page by role, the small icon tile's
// fill, the unread dot, the failure red, the thumbnail hue and the
// hairlines. Every colour that is not the palette's lives here.
class RoutePageLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Fonts by role: `activity`, `results`, `catalogue`, `todo`, each a map.
    Q_PROPERTY(QVariant fonts READ fontsValue CONSTANT)
    Q_PROPERTY(QColor iconTile READ iconTile CONSTANT)
    // The icon tile and the to-do field stay dark in both schemes, so what
    // stands on them takes the dark palette's colours.
    Q_PROPERTY(Palette tilePalette READ tilePalette CONSTANT)
    Q_PROPERTY(QColor unreadDot READ unreadDot CONSTANT)
    Q_PROPERTY(QColor failure READ failure CONSTANT)
    Q_PROPERTY(QColor thumbHue READ thumbHue CONSTANT)
    Q_PROPERTY(QColor rowHairline READ rowHairline CONSTANT)
    Q_PROPERTY(QColor trashFill READ trashFill CONSTANT)
    Q_PROPERTY(QColor previewFill READ previewFill CONSTANT)

public:
    using QObject::QObject;

    static QVariantMap fonts();
    static QVariant fontsValue() { return fonts(); }
    // The small icon tile behind a result's symbol and the to-do field.
    static QColor iconTile();
    static Palette tilePalette() { return Palette::dark(); }
    static QColor unreadDot();
    // An overdue to-do's due label.
    static QColor failure();
    // The catalogue rows' thumbnails.
    static QColor thumbHue();
    static QColor rowHairline();
    // The round trash button of a row under the pointer.
    static QColor trashFill();
    // A file tile's ground while it has no picture.
    static QColor previewFill();

    // The opened result's file grid: as many columns of at least 120
    // points as fit the width with 8 points between them, and their width.
    Q_INVOKABLE static int fileColumns(double width);
    Q_INVOKABLE static double fileCellWidth(double width);
};
