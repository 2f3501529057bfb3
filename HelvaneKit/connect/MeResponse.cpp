/*
 * Converts the user's description between its wire object and the struct. All reads go through one
 * WireFields, which is asked for its outcome after the last of them; writing starts with the
 * required fields and then hands over the optional ones.
 */
#include "HelvaneKit/connect/MeResponse.h"

#include "HelvaneKit/connect/ConnectWire.h"
#include "HelvaneKit/contracts/WireKeyTable.h"

platform::Result<MeResponse> MeResponse::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("MeResponse"));
    MeResponse me;
    me.userId = fields.string(u"user_id");
    me.displayName = fields.optionalString(u"display_name");
    me.edition = fields.string(u"edition");
    me.capabilities = fields.strings(u"capabilities");
    me.onboardingState = fields.optionalString(u"onboarding_state");
    // One test covers the reads above, so a caller gets the failure instead of a half-filled
    // record.
    if (!fields.ok()) {
        return fields.failure();
    }
    return me;
}

WireValue MeResponse::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("edition"), WireValue::string(edition)},
        {QStringLiteral("capabilities"), WireField<QStringList>::write(capabilities)},
        {QStringLiteral("user_id"), WireValue::string(userId)},
    });
    connectwire::putOptional(object, QStringLiteral("display_name"), displayName);
    connectwire::putOptional(object, QStringLiteral("onboarding_state"), onboardingState);
    return object;
}
