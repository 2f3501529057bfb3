#include "support/OwnSessionBus.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cstdlib>
#include <cstring>

namespace testsupport {
namespace {

// A session bus that starts no service on demand: with no prompter to
// start, a locked keyring stays locked and says so at once instead of
// waiting for someone to type its password.
const char promptlessConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

OwnSessionBus::OwnSessionBus() {
    const char* asked = std::getenv("TAVRO_OWN_BUS");
    if (asked == nullptr) {
        return;
    }
    const bool promptless = std::strcmp(asked, "promptless") == 0;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr) {
        failure_ = "no runtime folder for the session bus";
        return;
    }
    std::string config = "--session";
    if (promptless) {
        const std::string path = std::string(runtime) + "/promptless-bus.conf";
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(promptlessConfig) < 0) {
            failure_ = "the session bus's configuration could not be written";
            return;
        }
        config = "--config-file=" + path;
    }
    failure_ = bus_.start({"dbus-daemon", config, "--nofork", "--nopidfile", "--print-address=3",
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
    // random; the keyring reads it on its input and unlocks with it. A test
    // of a locked keyring unlocks it again with the same password.
    const QByteArray password = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    if (promptless) {
        ::setenv("TAVRO_OWN_KEYRING_PASSWORD", password.constData(), 1);
    }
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
