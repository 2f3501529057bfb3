#pragma once

#include <QString>

// Where the current update attempt stands. `failed` carries the sentence
// shown to the user; the other four are the busy phases.
struct UpdatePhase {
    enum class Kind {
        failed,
        downloading,
        verifying,
        waiting,
        installing
    };
    Kind kind = Kind::downloading;
    QString message;

    bool busy() const { return kind != Kind::failed; }
    static UpdatePhase failure(const QString& message) { return {Kind::failed, message}; }
    bool operator==(const UpdatePhase&) const = default;
};
