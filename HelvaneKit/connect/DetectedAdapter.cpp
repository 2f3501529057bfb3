/*
 * Judges a probed adapter from its provider's runner support and its detection status.
 * setupStatus() returns at the first check that matches, so the order of the checks decides the
 * text.
 */
#include "HelvaneKit/connect/DetectedAdapter.h"

#include <QHashFunctions>

bool DetectedAdapter::canUseAsPrimary() const {
    return provider.macRunnerSupported() && status == AdapterDetection::verifiedSignedIn;
}

QString DetectedAdapter::setupStatus() const {
    if (status == AdapterDetection::notInstalled) {
        return QStringLiteral("Not installed");
    }
    if (status == AdapterDetection::desktopOnly) {
        return QStringLiteral("Desktop app found \u00B7 CLI required");
    }
    // Stands before the sign-in checks, so a signed-in adapter the runner does not support reads
    // as pending.
    if (!provider.macRunnerSupported()) {
        return QStringLiteral("Detected \u00B7 Helvane integration pending");
    }
    if (status == AdapterDetection::verifiedSignedIn) {
        return QStringLiteral("Signed in on this computer");
    }
    if (status == AdapterDetection::signInRequired) {
        return QStringLiteral("Sign-in required");
    }
    return QStringLiteral("Sign-in could not be verified");
}

size_t qHash(const DetectedAdapter& adapter, size_t seed) {
    seed = qHashMulti(seed, adapter.provider);
    seed = WireEnum<AdapterDetection>::hash(adapter.status, seed);
    // The has_value() flag lets an absent version and an empty one feed the hash differently.
    return qHashMulti(seed, adapter.version.has_value(), adapter.version.value_or(QString()), adapter.source);
}
