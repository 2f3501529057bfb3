#include "support/OwnSessionBus.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cstdlib>

namespace testsupport {

OwnSessionBus::OwnSessionBus() {
    if (std::getenv("TAVRO_OWN_BUS") == nullptr) {
        return;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr) {
        failure_ = "no runtime folder for the session bus";
        return;
    }
    failure_ = bus_.start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3",
                           std::string("--address=unix:path=") + runtime + "/bus"});
    if (!failure_.empty()) {
        return;
    }
    const std::string address = bus_.readLine();
    if (address.empty()) {
        failure_ = "the session bus gave no address";
        return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // The keyring's password only guards this throw-away bus, so it is
    // random; the keyring reads it on its input and unlocks with it.
    const QByteArray password = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    failure_ = keyring_.start({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
                              password.toStdString());
    if (!failure_.empty()) {
        return;
    }
    if (!runsToSuccess({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"})) {
        failure_ = "the keyring did not come up on the session bus";
    }
}

}  // namespace testsupport
