/*
 * Unwraps the device list from its "devices" field; one failed field read fails the body.
 */
#include "HelvaneKit/connect/ConnectBodies.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<DeviceListBody> DeviceListBody::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("R"));
    DeviceListBody body;
    body.devices = connectwire::records<DeviceInfo>(fields, u"devices");
    if (!fields.ok()) {
        return fields.failure();
    }
    return body;
}
