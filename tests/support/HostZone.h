#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Sets the host's time zone (TZ) for as long as it lives.
class HostZone {
public:
    explicit HostZone(const char* zone) : before_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
    }
    ~HostZone() {
        if (had_) {
            qputenv("TZ", before_);
        } else {
            qunsetenv("TZ");
        }
    }
    HostZone(const HostZone&) = delete;
    HostZone& operator=(const HostZone&) = delete;

private:
    QByteArray before_;
    bool had_;
};

}  // namespace testsupport
