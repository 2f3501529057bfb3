#pragma once

#include <QString>

// The release tree a program runs from: "<bundle>.app/Contents/bin/tavro",
// with the version in "Contents/Info.json". A program run from anywhere
// else (the build folder, a system-wide install) has no bundle.
struct InstalledBundle {
    // The bundle folder ("/home/me/.local/share/Tavro.app"); empty when the
    // program does not run from one.
    QString path;
    // Info.json's version inside a bundle, else the build's.
    QString version;

    // The bundle of the running program, given the build's own version
    // ("dev" when it has none, which reads as "0").
    static InstalledBundle running(const QString& buildVersion);
    // The bundle an executable at that path runs from.
    static InstalledBundle of(const QString& executable, const QString& buildVersion);

    // Whether the bundle may be replaced in place: there is one, its name
    // ends in ".app", and the bundle and its "Contents" are writable.
    bool canSelfUpdate() const;

    bool operator==(const InstalledBundle&) const = default;
};
