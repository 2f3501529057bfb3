#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QJsonObject>

// The relay's answer to a direct send. Reading it consumes nothing: any
// well-formed JSON object is accepted and its content ignored.
struct DirectAccepted {
    static platform::Result<DirectAccepted, DecodingError> fromJson(const QJsonObject&) { return DirectAccepted{}; }
    bool operator==(const DirectAccepted&) const = default;
};
