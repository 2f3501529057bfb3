/*
 * Converts the list through the shared record helpers; one envelope that does not read fails the
 * whole list, so a caller never gets part of it.
 */
#include "HelvaneKit/connect/EnvelopeList.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<EnvelopeList> EnvelopeList::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("EnvelopeList"));
    EnvelopeList list;
    list.envelopes = connectwire::records<RelayEnvelope>(fields, u"envelopes");
    if (!fields.ok()) {
        return fields.failure();
    }
    return list;
}

WireValue EnvelopeList::toWire() const {
    return WireValue::object({{QStringLiteral("envelopes"), connectwire::list(envelopes)}});
}
