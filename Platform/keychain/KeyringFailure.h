#pragma once

#include "Platform/result/Result.h"

#include <QString>

namespace platform {

// A keyring call that failed: the sentence a person reads, and what kind of
// failure it was, as the Secret Service's answer (its error domain and code)
// or the call's own deadline tells it. Callers tell failures apart by the
// kind, never by the sentence.
struct KeyringFailure : Failure {
    enum class Kind {
        // Still locked: the desktop could not have it unlocked, or the user
        // did not.
        locked,
        // No answer within the time the call allows.
        timedOut,
        // No Secret Service answers on the session bus, or there is no bus.
        unavailable,
        // The keyring refused this program the access it asked for.
        denied,
        // The item or collection the call works on went away under it.
        missing,
        // Any other refusal or a reply the program could not read.
        refused,
    };

    Kind kind = Kind::refused;

    bool operator==(const KeyringFailure&) const = default;
};

// The results of keyring calls.
template <typename T>
using KeyringResult = Result<T, KeyringFailure>;
using KeyringOutcome = Outcome<KeyringFailure>;

inline KeyringFailure keyringFailure(KeyringFailure::Kind kind, QString message) {
    return KeyringFailure{{std::move(message)}, kind};
}

}  // namespace platform
