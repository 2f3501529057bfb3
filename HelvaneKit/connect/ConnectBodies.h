#pragma once

#include "HelvaneKit/connect/DeviceInfo.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QList>

// The two bodies the connect client reads or writes inside one operation
// and hands nobody: the device list's wrapper, named "R" when it does not
// read, and the acknowledgement's empty record.
struct DeviceListBody {
    QList<DeviceInfo> devices;

    static platform::Result<DeviceListBody> fromWire(const WireValue& wire);
};

// Written as an empty object; read from any JSON text without a look at it.
struct EmptyBody {
    static platform::Result<EmptyBody> fromWire(const WireValue&) { return EmptyBody{}; }
    WireValue toWire() const { return WireValue::object({}); }
};
