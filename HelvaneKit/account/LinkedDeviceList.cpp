/*
 * Decodes the server's device list, refusing the whole reply at its first unreadable device, so
 * callers never receive a shortened list.
 */
#include "HelvaneKit/account/LinkedDeviceList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

platform::Result<LinkedDeviceList, DecodingError> ReplyReading<LinkedDeviceList>::read(QByteArrayView body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
    // Malformed JSON needs no check of its own: it gives a null document, whose object is empty,
    // so the lookup yields no array and the error below is returned.
    const QJsonValue list = document.object().value(QStringLiteral("devices"));
    if (!list.isArray()) {
        return DecodingError{QStringLiteral("device list: \"devices\" is missing or not a list")};
    }
    LinkedDeviceList listed;
    for (const QJsonValue& item : list.toArray()) {
        if (!item.isObject()) {
            return DecodingError{QStringLiteral("device list: a device is not an object")};
        }
        platform::Result<LinkedDevice, DecodingError> device = LinkedDevice::fromJson(item.toObject());
        if (!device) {
            return device.error();
        }
        listed.devices.push_back(std::move(device).value());
    }
    return listed;
}
