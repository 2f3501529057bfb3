/*
 * Converts a message post between its wire object and the struct. The envelopes are nested
 * records, read and written through connectwire, while the plain fields are read directly from the
 * same WireFields.
 */
#include "HelvaneKit/connect/PostMessageRequest.h"

#include "HelvaneKit/connect/ConnectWire.h"
#include "HelvaneKit/contracts/WireKeyTable.h"

platform::Result<PostMessageRequest> PostMessageRequest::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("PostMessageRequest"));
    PostMessageRequest request;
    request.clientMessageId = fields.string(u"client_message_id");
    request.projectScopeIds = fields.strings(u"project_scope_ids");
    request.expectedRevision = fields.optionalInteger(u"expected_revision");
    request.envelopes = connectwire::records<RelayEnvelope>(fields, u"envelopes");
    // The envelopes were read through the same fields object, so this one test covers them too,
    // and a failure gives up the whole request.
    if (!fields.ok()) {
        return fields.failure();
    }
    return request;
}

WireValue PostMessageRequest::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("envelopes"), connectwire::list(envelopes)},
        {QStringLiteral("client_message_id"), WireValue::string(clientMessageId)},
        {QStringLiteral("project_scope_ids"), WireField<QStringList>::write(projectScopeIds)},
    });
    connectwire::putOptional(object, QStringLiteral("expected_revision"), expectedRevision);
    return object;
}
