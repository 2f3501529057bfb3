/*
 * Lists the pieces' indices and rectangles without their images, in ascending order because QMap
 * iterates by key.
 */
#include "Cuewell/talks/views/StageDrawing.h"

#include <QVariantMap>

QVariantList StageDrawing::parts() const {
    QVariantList list;
    list.reserve(pieces.size());
    for (auto piece = pieces.cbegin(); piece != pieces.cend(); ++piece) {
        list.append(QVariantMap{{QStringLiteral("number"), piece.key()}, {QStringLiteral("rect"), piece->rect}});
    }
    return list;
}
