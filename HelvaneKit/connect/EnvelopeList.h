#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/link/RelayEnvelope.h"
#include "Platform/result/Result.h"

#include <QList>

// The relay envelopes waiting for this device, carried unopened.
struct EnvelopeList {
    QList<RelayEnvelope> envelopes;

    static platform::Result<EnvelopeList> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const EnvelopeList&) const = default;
};
