/*
 * Turns whichever failure is held into its sentence, trying the alternatives in turn; a sealing
 * error also gets a lead-in.
 */
#include "HelvaneKit/account/AccountFailure.h"

QString AccountFailure::description() const {
    if (const AccountError* error = accountError()) {
        return error->errorDescription();
    }
    if (const DecodingError* error = decodingError()) {
        return error->description;
    }
    if (const EnvelopeCrypto::Failure* error = sealingError()) {
        return QStringLiteral("The message could not be sealed: ") + error->text();
    }
    if (const DirectLinkError* error = linkError()) {
        return error->errorDescription();
    }
    if (const PairingError* error = pairingError()) {
        return pairingerror::description(*error);
    }
    // The other five alternatives are ruled out above, so the encoding error remains.
    return encodingError()->message;
}
