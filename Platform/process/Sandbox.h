#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A child that must not see the user's files runs inside bubblewrap: the
// whole system read-only, with the home folder, the runtime folder (the
// session bus, the keyring, the sound server) and /tmp replaced by empty
// folders, its own process list, and only the folders it is given put back.
// The child dies with the sandbox, and the sandbox with the program.
class Sandbox {
public:
    struct Plan {
        QString home;           // hidden
        QString runtimeFolder;  // hidden when not empty
        QStringList readable;   // put back read-only
        QStringList writable;   // put back read-write
        QString workingFolder;  // put back read-write; the child starts there
    };

    // The bubblewrap program, or nothing when it is not installed.
    static std::optional<QString> program();

    // The arguments that make bubblewrap run `command` with `arguments`
    // under the plan.
    static QStringList arguments(const Plan& plan, const QString& command, const QStringList& arguments);

    // The folders inside home an installed program needs to run when home
    // is hidden: the package folder of the program (the nearest folder
    // above it with a package.json, else its own folder) and the prefix of
    // the interpreter its first line names (looked up in searchPath for
    // "#!/usr/bin/env name"). Folders outside home are not listed.
    static QStringList installFolders(const QString& executable, const QString& home, const QString& searchPath);
};

}  // namespace platform
