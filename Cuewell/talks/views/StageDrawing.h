#pragma once

#include <QImage>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The drawing of one slide on the stage: its picture, the plate (the
// picture with the pieces that come in later painted over in the slide's
// background colour; the same image as the picture when nothing was cut
// out) and each cut piece with where it sits, in slide units.
struct StageDrawing {
    Q_GADGET
    QML_VALUE_TYPE(stagedrawing)
    Q_PROPERTY(QVariantList parts READ parts)
    Q_PROPERTY(QSizeF size READ size)

public:
    struct Piece {
        QImage image;
        QRectF rect;
        bool operator==(const Piece& other) const { return image == other.image && rect == other.rect; }
    };

    QImage whole;
    QImage plate;
    // By the piece's index in the slide's pieces.
    QMap<int, Piece> pieces;

    // The pieces in ascending order of their index, for the views: each a
    // map of "number" and "rect" (the views draw the pictures through
    // SlidePicture).
    QVariantList parts() const;
    // The picture's size in pixels.
    QSizeF size() const { return whole.size(); }

    bool operator==(const StageDrawing&) const = default;
};
