/*
 * Works out where the drop sits, its three ellipses and how its ends move, from the arguments
 * alone; the caller keeps the last point between calls.
 */
#include "Cuewell/prompter/views/WaterDrop.h"

QPointF WaterDrop::point(const std::optional<QPointF>& at, QPointF last) {
    return at.value_or(last);
}

QPointF WaterDrop::remember(const std::optional<QPointF>& before, const std::optional<QPointF>& now, QPointF last) {
    if (now) {
        return *now;
    }
    // When the pointer leaves, `now` is empty and the point it left from is kept, so the drop
    // stays there.
    if (before) {
        return *before;
    }
    return last;
}

QList<WaterDrop::Blob> WaterDrop::blobs(QPointF head, QPointF tail, double size) {
    const QPointF middle = (head + tail) / 2;
    return {
        {head, 128 * size, 50 * size},
        {middle, 96 * size, 42 * size},
        {tail, 78 * size, 34 * size},
    };
}

QRectF WaterDrop::band(double width, double height) {
    return QRectF(0, height + bandGap, width, bandHeight);
}

Motion WaterDrop::headMotion(bool still) {
    return still ? Motion::none() : Motion::spring(0.16, 0.8);
}

Motion WaterDrop::tailMotion(bool still) {
    return still ? Motion::none() : Motion::spring(0.5, 0.7);
}
