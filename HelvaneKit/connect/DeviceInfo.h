#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// One device of the account; identified by its id. Its last sighting stays
// the server's text.
struct DeviceInfo {
    QString id;
    QString platform;
    std::optional<QString> name;
    QString state;
    std::optional<QString> lastSeen;

    static platform::Result<DeviceInfo> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const DeviceInfo&) const = default;
};
