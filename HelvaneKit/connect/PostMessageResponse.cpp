/*
 * Converts the service's answer between its wire object and the struct: message_id and state are
 * required, turn_id and event_seq may be absent.
 */
#include "HelvaneKit/connect/PostMessageResponse.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<PostMessageResponse> PostMessageResponse::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("PostMessageResponse"));
    PostMessageResponse response;
    response.messageId = fields.string(u"message_id");
    response.turnId = fields.optionalString(u"turn_id");
    response.state = fields.string(u"state");
    response.eventSeq = fields.optionalInteger(u"event_seq");
    // Tested once after the last read, so a failed read never leaves as a response with default
    // values in it.
    if (!fields.ok()) {
        return fields.failure();
    }
    return response;
}

WireValue PostMessageResponse::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("state"), WireValue::string(state)},
        {QStringLiteral("message_id"), WireValue::string(messageId)},
    });
    connectwire::putOptional(object, QStringLiteral("turn_id"), turnId);
    connectwire::putOptional(object, QStringLiteral("event_seq"), eventSeq);
    return object;
}
