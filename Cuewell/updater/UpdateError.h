#pragma once

#include <QString>

#include <optional>

// Why an update attempt ended: a short lower-case sentence without a final
// full stop. The updater's own failures are the texts below; any other
// failure (the network, a file, a tool) carries the system's own words.
struct UpdateError {
    std::optional<QString> errorDescription;

    QString localizedDescription() const { return errorDescription.value_or(QString()); }
    bool operator==(const UpdateError&) const = default;

    static UpdateError notSent() { return {QStringLiteral("the update wasn't sent")}; }
    static UpdateError checksum() { return {QStringLiteral("the download didn't match its checksum")}; }
    static UpdateError notUnpacked() { return {QStringLiteral("the update couldn't be unpacked")}; }
    static UpdateError otherVersion(const QString& found, const QString& expected) {
        return {QStringLiteral("the update is version ") + found + QStringLiteral(", not ") + expected};
    }
    static UpdateError otherDeveloper() { return {QStringLiteral("the update isn't signed by the same developer")}; }
    // The swap into the installed tree failed, for the system's reason.
    static UpdateError notReplaced(const QString& reason) {
        return {QStringLiteral("the installed app couldn't be replaced (") + reason + u')'};
    }
    static UpdateError system(const QString& description) { return {description}; }
};
