/*
 * Converts the connect service's error record from and to its wire form. Reading goes through all
 * fields before asking once whether any failed, so no half-read record is returned.
 */
#include "HelvaneKit/connect/ConnectAPIError.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<ConnectAPIError> ConnectAPIError::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("ConnectAPIError"));
    ConnectAPIError error;
    error.code = fields.string(u"code");
    error.message = fields.string(u"message");
    error.retryable = connectwire::flag(fields, u"retryable");
    error.correlationId = fields.optionalString(u"correlation_id");
    // Absent details are no error and stay unset. Details that do not convert are refused under
    // their field name, which makes the ok() check below fail the whole record.
    if (const WireValue* details = fields.optionalValue(u"details")) {
        auto members = JSONValue::objectFromWire(*details);
        if (members) {
            error.details = std::move(members).value();
        } else {
            fields.refuse(u"details", members.error().message);
        }
    }
    if (!fields.ok()) {
        return fields.failure();
    }
    return error;
}

WireValue ConnectAPIError::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("code"), WireValue::string(code)},
        {QStringLiteral("message"), WireValue::string(message)},
        {QStringLiteral("retryable"), WireValue::boolean(retryable)},
    });
    // Absent details are left out of the object, not written as null.
    if (details) {
        object.insert(QStringLiteral("details"), JSONValue::objectToWire(*details));
    }
    connectwire::putOptional(object, QStringLiteral("correlation_id"), correlationId);
    return object;
}
