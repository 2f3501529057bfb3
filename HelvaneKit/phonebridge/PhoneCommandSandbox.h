#pragma once

#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The host's sandbox for phone commands: bubblewrap, by its absolute path,
// with every namespace of its own but the network, its own process list
// (bubblewrap is the command's parent there, so ending it ends every
// process the command started, daemons too), no capabilities, a session of
// its own, the system read-only, the home folder empty but for the allowed
// folders put back read-write, the command's private folder as /tmp, and
// the command run by /bin/sh in its folder. Bubblewrap passes no signal
// on, so a stop or a time-out signals each process of the command itself
// (daemons in sessions of their own too) and, after the grace, ends
// bubblewrap, which ends everything left in the sandbox.
//
// Whether bubblewrap works here (it is installed and user namespaces are
// allowed) is tried once, on first use; without it no command runs.
class PhoneCommandSandbox {
public:
    // The bubblewrap found on the search path.
    PhoneCommandSandbox();
    // A given bubblewrap program; none means there is none.
    explicit PhoneCommandSandbox(std::optional<QString> bubblewrap);

    // The command wrapped for `folder` with `privateFolder` as its /tmp and
    // `roots` writable; nothing when the sandbox is not available.
    std::optional<PhoneBridgeCore::WrappedCommand> wrap(const QString& folder, const QString& privateFolder,
                                                        const QString& command, const QString& home,
                                                        const QStringList& roots);
    bool available();

    // The command's whole environment: a search path, the home folder, a
    // language, and /tmp, the private folder inside the sandbox. Never the
    // program's own, which holds keys.
    static QMap<QString, QString> environment(const QString& home);

private:
    std::optional<QString> bubblewrap_;
    std::optional<bool> works_;
};
