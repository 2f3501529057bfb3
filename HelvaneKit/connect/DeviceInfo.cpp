/*
 * Converts a device between its wire object and the struct, both ways under the same keys.
 */
#include "HelvaneKit/connect/DeviceInfo.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<DeviceInfo> DeviceInfo::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("DeviceInfo"));
    DeviceInfo device;
    device.id = fields.string(u"id");
    device.platform = fields.string(u"platform");
    device.name = fields.optionalString(u"name");
    device.state = fields.string(u"state");
    device.lastSeen = fields.optionalString(u"last_seen");
    // One check covers all five reads above, so a partly filled device is never returned.
    if (!fields.ok()) {
        return fields.failure();
    }
    return device;
}

WireValue DeviceInfo::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("id"), WireValue::string(id)},
        {QStringLiteral("platform"), WireValue::string(platform)},
        {QStringLiteral("state"), WireValue::string(state)},
    });
    // Left out of the object when absent, so a device without a name is written with no "name"
    // key, not an empty one.
    connectwire::putOptional(object, QStringLiteral("name"), name);
    connectwire::putOptional(object, QStringLiteral("last_seen"), lastSeen);
    return object;
}
