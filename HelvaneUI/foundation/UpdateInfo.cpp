/*
 * Tells whether a phase is at work and whether two phases are equal.
 */
#include "HelvaneUI/foundation/UpdateInfo.h"

bool UpdateInfo::Phase::busy() const {
    return kind == Kind::downloading || kind == Kind::verifying || kind == Kind::installing || kind == Kind::restarting;
}

bool UpdateInfo::Phase::operator==(const Phase& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case Kind::downloading:
        return fraction == other.fraction;
    case Kind::failed:
        return message == other.message;
    // A leftover fraction or message does not count here, so two phases of such a kind are equal.
    default:
        return true;
    }
}
