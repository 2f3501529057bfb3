#pragma once

#include "support/ServerProcess.h"

#include <string>

namespace testsupport {

// A D-Bus session bus of this test program's own, with an unlocked keyring
// on it, started before the application object when TAVRO_OWN_BUS is set.
// Programs that take names on the session bus (the tray's status notifier
// host, the program's own single-instance name) or keep secrets in the
// keyring then run side by side without meeting each other's. It is
// started after the program's temporary home, whose runtime folder holds
// the bus and whose data folder the keyring.
//
// With TAVRO_OWN_BUS=promptless the bus starts no service on demand, so no
// unlock prompter ever comes up, and the keyring's password is in
// TAVRO_OWN_KEYRING_PASSWORD: a test locks the keyring and unlocks it with
// that password.
class OwnSessionBus {
public:
    OwnSessionBus();

    // Empty when no bus was asked for or it started with its keyring; else
    // why not.
    const std::string& failure() const { return failure_; }

private:
    ServerProcess bus_;
    ServerProcess keyring_;
    std::string failure_;
};

}  // namespace testsupport
