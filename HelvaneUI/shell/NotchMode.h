#pragma once

#include "HelvaneUI/foundation/MotionContext.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// The ten presentations of the notch's mode surface, each with its size (the
// surface takes exactly the width and at most the height), the radius of its
// two bottom corners (the top ones are always square), the motion context its
// changes animate with and whether a host may give it the keyboard. The raw
// value is the case's name.
enum class NotchMode {
    idle,
    peek,
    compact,
    activity,
    conversation,
    resultArrival,
    approval,
    media,
    urgent,
    results
};

namespace notchmode {

// The cases in declaration order, the index of every per-mode table.
const std::array<NotchMode, 10>& allCases();
QString rawValue(NotchMode mode);
// Exactly one of the ten names, compared case-sensitively; none otherwise.
std::optional<NotchMode> fromRawValue(const QString& raw);
QSizeF size(NotchMode mode);
double cornerRadius(NotchMode mode);
MotionContext motion(NotchMode mode);
// Only the conversation may take the keyboard; the surface itself does not
// read this, its host does.
bool mayTakeFocus(NotchMode mode);

}  // namespace notchmode

size_t qHash(NotchMode mode, size_t seed = 0);
