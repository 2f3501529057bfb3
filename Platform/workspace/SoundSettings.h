#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// A program to start and its arguments.
struct DesktopCommand {
    QString program;
    QStringList arguments;
    bool operator==(const DesktopCommand&) const = default;
};

// The desktop's sound settings, where the user picks and unmutes a
// microphone. Each desktop has its own settings program; a plain mixer
// serves any desktop, and the browser with a page on choosing a microphone
// is the last resort.
class SoundSettings {
public:
    // The command for a desktop (the value of XDG_CURRENT_DESKTOP, a list
    // separated by colons), given which programs are installed.
    static DesktopCommand command(const QString& currentDesktop, const std::function<bool(const QString&)>& installed);
    // Whether the running desktop has a sound settings program or a mixer
    // (the help page does not count).
    static bool available();
    // Opens the sound settings of the running desktop; false when nothing
    // could be started.
    static bool open();
};

}  // namespace platform
