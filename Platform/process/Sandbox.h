#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A child that must not see the user's files runs inside bubblewrap: the
// whole system read-only, with every folder that holds the user's own files
// (home, /tmp, /var/tmp, the runtime folder, /media, /mnt, /srv, /run/user)
// replaced by an empty one, its own process list, and only the exact files
// and folders it is given put back. A compiled socket filter can refuse it
// Unix-domain sockets, so nothing outside it that listens on one (an X
// server, a session bus, an abstract socket) can be reached. The child dies
// with the sandbox, and the sandbox with the program.
class Sandbox {
public:
    // A file or folder put back read-only at `at` (its own place when empty).
    struct Binding {
        QString source;
        QString at;
        bool operator==(const Binding&) const = default;
    };

    struct Plan {
        QString home;
        QString runtimeFolder;    // hidden too when not empty
        QList<Binding> readable;  // put back read-only
        QStringList writable;     // put back read-write
        QString workingFolder;    // put back read-write; the child starts there
        int socketFilter = -1;    // a descriptor the child inherits, holding the filter
        bool offline = false;     // a network of its own with nothing in it
        // Every namespace of its own (the network too unless offline), no
        // capabilities, and a session of its own, so it cannot push keys
        // into the terminal that started the program.
        bool isolated = false;
        QString temporaryFolder;  // when not empty, put back read-write as /tmp
    };

    // The bubblewrap program, or nothing when it is not installed.
    static std::optional<QString> program();

    // The folders the plan hides that exist here, as real paths, outermost
    // first, none inside another.
    static QStringList hiddenFolders(const Plan& plan);

    // The arguments that make bubblewrap run `command` with `arguments`
    // under the plan.
    static QStringList arguments(const Plan& plan, const QString& command, const QStringList& arguments);

    // What an installed program needs put back when `hidden` are hidden:
    // the program itself, or the folder of its own package (the nearest
    // folder above it with a package.json, below the hidden folder), never a
    // folder that merely holds it; and for a script, its interpreter's binary
    // (at the place the search path finds it too) and the interpreter's own
    // library folder ("<prefix>/lib/<name>"), never the interpreter's whole
    // prefix. Paths outside the hidden folders are visible already and not
    // listed.
    static QList<Binding> installPaths(const QString& executable, const QStringList& hidden, const QString& searchPath);
};

}  // namespace platform
