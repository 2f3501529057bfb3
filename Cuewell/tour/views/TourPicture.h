#pragma once

#include "Cuewell/tour/views/StageItem.h"

#include <QSizeF>
#include <QStringList>

class TourStage;

// The picture of the stage's scene at its time, as the display list of one
// frame for a stage of that size. `explainKeys` are the key caps the
// explain picture presses.
class TourPicture {
public:
    static StageItems draw(const TourStage& stage, QSizeF size, const QStringList& explainKeys);
};
