#pragma once

#include <QString>

// Why pairing a phone with the desktop stopped, each with the sentence a
// user reads. The desktop is "your computer" to the phone's user; the
// desktop's own sentence names the phone as "iPhone".
enum class PairingError {
    // The scanned text is no pairing link of this format.
    badLink,
    expired,
    otherServer,
    // The phone's wait ended without the computer and the user confirming.
    notConfirmed,
    // Nothing to confirm yet: no phone has joined, or nothing is staged.
    notReady,
    // The desktop's wait was called off by its host.
    cancelled,
};

namespace pairingerror {

QString description(PairingError error);

}  // namespace pairingerror
