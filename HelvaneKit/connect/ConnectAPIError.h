#pragma once

#include "HelvaneKit/contracts/JSONValue.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// The connect service's error record, read from a failed answer's body.
// The HTTP status is never read from or written to a body: the response
// check sets it from the answer.
struct ConnectAPIError {
    QString code;
    QString message;
    bool retryable = false;
    std::optional<QString> correlationId;
    // Each value keeps its JSON kind.
    std::optional<JSONValue::Object> details;
    std::optional<int> httpStatus;

    static platform::Result<ConnectAPIError> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ConnectAPIError&) const = default;
};
