#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Finds the command-line tools of the agents, which are often installed
// outside the program's own search path.
class ClaudeVoice {
public:
    // The full path of the first executable found, trying each name in
    // every folder before the next name: the user's ~/.local/bin,
    // /opt/homebrew/bin, /usr/local/bin, /usr/bin, then the login shell's
    // search path.
    static std::optional<QString> find(const QStringList& names);
    static std::optional<QString> find(const QStringList& names, const QStringList& folders);

    // The folders `find` looks in, in order.
    static QStringList folders();
};
