#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// Where the conversation is shown.
enum class Surface {
    notch,
    menuBar,
    workspace,
    phone
};

namespace surfaces {

QString rawValue(Surface surface);
// The surface whose raw value equals the text exactly; none otherwise.
std::optional<Surface> fromRawValue(QStringView raw);
WireValue toWire(Surface surface);
platform::Result<Surface> fromWire(const WireValue& wire);

}  // namespace surfaces

size_t qHash(Surface surface, size_t seed = 0);
