#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Defaults;
}

// Brings a user's data and program over from the product's earlier names at
// launch. moveFolders() moves the data and log folders of an earlier name
// to "Tavro" (only in the shipped build); moveApp() renames an installed
// release tree "<Name>.app" of an earlier name to "Tavro.app" through a
// detached shell that waits for this process to end, renames the tree and
// starts the renamed copy. Neither reports a failure: the launch goes on.
class OldName {
public:
    // The earlier names, the first to win: an earlier capitalisation of the
    // product's name, "Pellory", "Cuewell".
    static const QStringList& names();
    static QString current() { return QStringLiteral("Tavro"); }

    // `executable` is the running program's absolute path.
    OldName(platform::Defaults& defaults, QString executable, qint64 processId);

    // Moves "<kind>/<earlier name>" to "<kind>/Tavro" for the XDG data and
    // state homes, in that order, when `identifier` is the shipped one and
    // no "Tavro" folder is there yet.
    static void moveFolders(const QString& identifier);

    // Writes the login entry again when the copy before the rename had one
    // ("cuewell.loginAfterRename"); then, when this program runs from a tree
    // of an earlier name that may be renamed, hands the rename to the mover,
    // asks the application to quit and returns true.
    bool moveApp();

    // The mover's shell script: $0 the old tree, $1 the new one, $2 the
    // process to wait for (at most 20 s), $3 "1" to move even when $1
    // exists (a change of letter case only).
    static QString moverScript();

    // The program's login entry, for an executable; the program's own by
    // default.
    std::function<bool(const QString& executable)> loginEnabled;
    std::function<bool(const QString& executable)> enableLogin;
    std::function<void(const QString& executable)> disableLogin;
    // Whether the user may write into a folder.
    std::function<bool(const QString& folder)> mayWrite;
    // Starts a program detached from this one (not a child); false when it
    // did not start.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    std::function<void()> terminate;

private:
    void restoreLogin();

    platform::Defaults& defaults_;
    QString executable_;
    qint64 processId_;
};
