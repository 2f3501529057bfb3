/*
 * Builds each text as a new QString, either a fixed literal or literals joined with the version
 * passed in. The functions keep no state, and they are inline so that several source files can
 * include them. The version goes in as given: "1.2" makes "Tavro 1.2 is ready".
 */
#pragma once

#include <QString>

// Every text of the update notch and of the release-notes views.
namespace notchtexts {

inline QString readyTitle(const QString& version) {
    return QStringLiteral("Tavro ") + version + QStringLiteral(" is ready");
}
inline QString readyFallback() {
    return QStringLiteral("It takes a few seconds.");
}
inline QString update() {
    return QStringLiteral("Update");
}
inline QString later() {
    return QStringLiteral("Later");
}
inline QString installing(const QString& version) {
    return QStringLiteral("Updating to ") + version;
}
inline QString backSoon() {
    return QStringLiteral("Back in a moment");
}
inline QString back() {
    return QStringLiteral("I'm back");
}
inline QString whatsNew() {
    return QStringLiteral("What's new");
}
inline QString whatsNewIn(const QString& version) {
    return QStringLiteral("What's new in ") + version;
}
inline QString ok() {
    return QStringLiteral("OK");
}

}  // namespace notchtexts
