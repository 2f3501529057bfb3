#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

// The connect service's answer to an envelope submission.
struct EnvelopeSubmitResponse {
    QString envelopeId;
    QString state;

    static platform::Result<EnvelopeSubmitResponse> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const EnvelopeSubmitResponse&) const = default;
};
