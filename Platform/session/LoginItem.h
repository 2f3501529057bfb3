#pragma once

#include "Platform/result/Result.h"

#include <QString>

#include <optional>

namespace platform {

// The program's entry in the desktop's autostart folder
// ($XDG_CONFIG_HOME/autostart), which desktops following the XDG Autostart
// rules start at login. The entry counts as on only while the file exists,
// is neither hidden nor switched off, and starts this very executable.
class LoginItem {
public:
    // `fileName` is the entry's file in the autostart folder, `name` the
    // name the desktop lists, `executable` the absolute path it starts.
    LoginItem(QString fileName, QString name, QString executable);
    // The program's entry: "tavro.desktop" for the folder name "Tavro",
    // "tavro-dev.desktop" for "Tavro dev", starting `executable` (the
    // running program when empty).
    static LoginItem forProgram(const QString& productFolder, const QString& executable = {});

    // $XDG_CONFIG_HOME/autostart/<file name>, read at each call.
    QString path() const;
    const QString& executable() const { return executable_; }

    bool enabled() const;
    // Writes the entry (atomically); the failure says why, in words.
    Outcome<> enable() const;
    // Removes the entry; an absent one is already off.
    Outcome<> disable() const;

    // The Exec value that starts `executable` with no arguments: quoted by
    // the Desktop Entry rules, so no character of the path (a space, a
    // quote, `$`, a backquote, `%`) can change the command. None for a path
    // holding a control character, which an entry cannot carry.
    static std::optional<QString> execFor(const QString& executable);

private:
    QString fileName_;
    QString name_;
    QString executable_;
};

}  // namespace platform
