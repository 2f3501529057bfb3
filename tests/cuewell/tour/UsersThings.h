#pragma once

#include "HarnessProcess.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// What a picture mode must leave alone: the user's settings, keys and
// folders in the test run's home and keyring.
namespace usersthings {

// The user's things as a run finds them: a settings file holding sentinel
// values and Claude linked by a key in the test run's keyring, with the
// files of the user's folders as they were then.
class UsersThings {
public:
    UsersThings();
    UsersThings(const UsersThings&) = delete;
    UsersThings& operator=(const UsersThings&) = delete;

    // Whether the settings and the key could be put in place.
    bool ready() const { return written_ && claude_.written(); }
    // Expects everything as it was: the settings byte for byte, the key,
    // no other key, nothing new in the user's folders and the run's own
    // home gone.
    void expectUntouched() const;

    static QByteArray settings();

private:
    QString file_;
    bool written_ = false;
    harnesstests::LinkedClaude claude_;
    std::optional<QByteArray> key_;
    QMap<QString, QByteArray> keyring_;
    QMap<QString, QByteArray> files_;
};

}  // namespace usersthings
