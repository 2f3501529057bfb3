/*
 * Converts the submission answer to and from its wire object. Both members are read as required
 * strings, and a single check after the reads turns a refused one into the failure of the whole
 * record.
 */
#include "HelvaneKit/connect/EnvelopeSubmitResponse.h"

#include "HelvaneKit/contracts/WireFields.h"

platform::Result<EnvelopeSubmitResponse> EnvelopeSubmitResponse::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("EnvelopeSubmitResponse"));
    EnvelopeSubmitResponse response;
    response.envelopeId = fields.string(u"envelope_id");
    response.state = fields.string(u"state");
    if (!fields.ok()) {
        return fields.failure();
    }
    return response;
}

WireValue EnvelopeSubmitResponse::toWire() const {
    return WireValue::object({
        {QStringLiteral("state"), WireValue::string(state)},
        {QStringLiteral("envelope_id"), WireValue::string(envelopeId)},
    });
}
