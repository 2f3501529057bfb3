#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace platform {
class Defaults;
}

// Whether a paired phone may run commands on this computer, until when, how
// long one switch-on lasts and in which folders: what a host keeps to answer
// the phone bridge's commandsEnabled and commandFolders hooks. It lives in
// one JSON file at a place the host chooses, replaced whole by a rename; an
// earlier version kept the same values in the user defaults, which
// loadMigrating moves into the file once.
//
// The record does not apply its period: a host that switches commands on
// sets commandsUntil to now + commandsPeriod, or commands stay on with no
// end.
struct PhoneSettings {
    bool commandsEnabled = false;
    // After this moment commands count as off again; none is no end.
    std::optional<QDateTime> commandsUntil;
    // The length of one switch-on; nothing here reads it.
    std::chrono::duration<double> commandsPeriod{28800};
    // The folders (paths) phone commands may run in.
    QStringList folders;

    // The user-defaults keys of the earlier version. Defaults keep text, so
    // the flag was "true" or "false", the times decimal numbers of seconds
    // (until since 1 January 1970) and the folders a list of strings.
    struct LegacyKeys {
        QString commands;
        QString until;
        QString period;
        QString folders;
    };
    static const LegacyKeys legacyKeys;

    // Enabled, and with no end or an end strictly after `now`.
    bool commandsActive(const QDateTime& now) const;

    // The file's record; the defaults when it cannot be read or decoded.
    static PhoneSettings load(const QString& url);
    // True when the file was written.
    bool save(const QString& url) const;
    // The file's record when there is a file (the defaults left alone, even
    // when the file is unreadable); otherwise the record of the legacy keys,
    // written to the file, and the keys removed only once it was written.
    static PhoneSettings loadMigrating(const QString& url, platform::Defaults& defaults);

    // The file's bytes: compact JSON, snake_case keys sorted, the end time
    // in UTC with milliseconds and left out when there is none, and "/"
    // written "\/".
    QByteArray encoded() const;
    // The record, or nothing when a required key is missing, of the wrong
    // type, or the date cannot be read.
    static std::optional<PhoneSettings> decode(const QByteArray& bytes);

    bool operator==(const PhoneSettings&) const = default;
};
