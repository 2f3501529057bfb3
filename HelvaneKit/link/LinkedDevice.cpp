/*
 * Reads a device record from JSON in one pass. The single reads are not checked; finish() decides
 * whether the record or a DecodingError comes back. The values of state and platform are not
 * judged here.
 */
#include "HelvaneKit/link/LinkedDevice.h"

#include "HelvaneKit/link/DirectReader.h"

platform::Result<LinkedDevice, DecodingError> LinkedDevice::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    LinkedDevice record;
    record.id = r.string(u"id");
    record.platform = r.string(u"platform");
    record.name = r.string(u"name");
    record.state = r.string(u"state");
    record.presence = r.optionalString(u"presence");
    record.lastSeen = r.optionalDate(u"lastSeen");
    record.signingPublicKey = r.string(u"signingPublicKey");
    record.hpkePublicKey = r.string(u"hpkePublicKey");
    return r.finish(std::move(record));
}
