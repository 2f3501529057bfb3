#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One self-update of the platform as its host reports it: the version, the
// phase it is in, how long until the restart and what the restart waits
// for, and the lines that describe the new version. The host hands the
// update bar a fresh value whenever anything changes.
struct UpdateInfo {
    struct Phase {
        enum class Kind {
            // Downloading; `fraction` from 0 to 1.
            downloading,
            // The update stopped; `message` says why.
            failed,
            available,
            verifying,
            installing,
            // Installed; the platform restarts now, after a countdown or when
            // something finishes.
            restarting,
            updated,
        };

        Kind kind = Kind::available;
        double fraction = 0;
        QString message;

        static Phase downloading(double fraction) { return {Kind::downloading, fraction, {}}; }
        static Phase failed(QString message) { return {Kind::failed, 0, std::move(message)}; }
        static Phase of(Kind kind) { return {kind, 0, {}}; }

        // Downloading, verifying, installing and restarting.
        bool busy() const;

        // Equal cases, and for the two with a payload equal payloads (a
        // fraction that is not a number equals nothing).
        bool operator==(const Phase& other) const;
    };

    QString version;
    Phase phase;
    // Read only while restarting.
    std::optional<int> countdown;
    // Read only once updated.
    QStringList notes;
    // What the restart waits for, such as a call; read only while
    // restarting. The host sets it after making the value.
    std::optional<QString> waiting;

    bool operator==(const UpdateInfo&) const = default;
};
