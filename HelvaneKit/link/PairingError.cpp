/*
 * Gives each pairing error the sentence a user reads, as a plain lookup with no state.
 */
#include "HelvaneKit/link/PairingError.h"

namespace pairingerror {

QString description(PairingError error) {
    switch (error) {
    case PairingError::badLink:
        return QStringLiteral(
            "That isn't an Helvane pairing code (or it's from an older Helvane: show a new one on your computer).");
    case PairingError::expired:
        return QStringLiteral("This pairing code has expired. Show a new one on your computer.");
    case PairingError::otherServer:
        return QStringLiteral("This pairing code is for another Helvane server.");
    case PairingError::notConfirmed:
        return QStringLiteral("Your computer didn't confirm in time. Start again from the computer.");
    case PairingError::notReady:
        return QStringLiteral("No iPhone has scanned the code yet.");
    case PairingError::cancelled:
        return QStringLiteral("Pairing was called off.");
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty string. With
    // no default case, compilers can warn when a new enumerator lacks its sentence.
    return {};
}

}  // namespace pairingerror
