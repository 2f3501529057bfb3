/*
 * Converts permissions to their text identities and back. The lookup compares the text with
 * rawValue of each permission in allCases, so case matters: "screen" is found, "Screen" gives
 * none.
 */
#include "Cuewell/onboarding/Permission.h"

std::optional<Permission> Permission::fromRawValue(const QString& raw) {
    for (Permission permission : allCases()) {
        if (permission.rawValue() == raw) {
            return permission;
        }
    }
    return std::nullopt;
}

const std::array<Permission, 3>& Permission::allCases() {
    static const std::array<Permission, 3> all{microphone, speech, screen};
    return all;
}

QString Permission::rawValue() const {
    switch (value_) {
    case microphone:
        return QStringLiteral("microphone");
    case speech:
        return QStringLiteral("speech");
    case screen:
        return QStringLiteral("screen");
    }
    // Reached only when value_ holds none of the enumerators.
    return {};
}
