#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// What a picture mode must leave alone: the user's settings, keys and
// folders in the test run's home and keyring.
namespace usersthings {

// The user's settings file, holding sentinel values the test wrote.
class SentinelSettings {
public:
    SentinelSettings();
    bool written() const { return written_; }
    // The file's contents now and as written.
    QByteArray now() const;
    static QByteArray contents();

private:
    QString file_;
    bool written_ = false;
};

// The key of Claude in the test run's keyring, if any.
std::optional<QByteArray> storedClaudeKey();
// Every file below the user's config, data, state and cache folders with
// its contents.
QMap<QString, QByteArray> usersFiles();
// What is left in the product's runtime folder (the run's own home is gone).
QStringList runtimeLeftovers();

}  // namespace usersthings
