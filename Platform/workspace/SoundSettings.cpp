/*
 * Chooses and starts the program that shows the sound settings: one belonging to the desktop, else
 * a general mixer, else a help page in the browser. command() makes the choice from its arguments
 * alone, while available() and open() give it the running desktop and the programs found on the
 * path.
 */
#include "Platform/workspace/SoundSettings.h"

#include "Platform/workspace/Workspace.h"

#include <QStandardPaths>

#include <array>

namespace platform {
namespace {

struct DesktopEntry {
    const char* desktop;  // as XDG_CURRENT_DESKTOP names it, upper case
    const char* program;
    const char* argument;  // empty: none
};

// In order of preference; a desktop may have several candidates (Plasma 6
// and Plasma 5 name their settings program differently).
constexpr std::array knownDesktops{
    DesktopEntry{"GNOME", "gnome-control-center", "sound"},
    DesktopEntry{"BUDGIE", "budgie-control-center", "sound"},
    DesktopEntry{"BUDGIE", "gnome-control-center", "sound"},
    DesktopEntry{"UNITY", "unity-control-center", "sound"},
    DesktopEntry{"UNITY", "gnome-control-center", "sound"},
    DesktopEntry{"KDE", "systemsettings", "kcm_pulseaudio"},
    DesktopEntry{"KDE", "systemsettings5", "kcm_pulseaudio"},
    DesktopEntry{"X-CINNAMON", "cinnamon-settings", "sound"},
    DesktopEntry{"CINNAMON", "cinnamon-settings", "sound"},
    DesktopEntry{"MATE", "mate-volume-control", ""},
    DesktopEntry{"XFCE", "pavucontrol", ""},
    DesktopEntry{"LXQT", "pavucontrol-qt", ""},
};

// Mixers that work on any desktop speaking to the sound server.
constexpr std::array anyDesktop{"pavucontrol", "pavucontrol-qt"};

constexpr auto helpPage = "https://help.gnome.org/users/gnome-help/stable/sound-usemic.html";

}  // namespace

DesktopCommand SoundSettings::command(const QString& currentDesktop,
                                      const std::function<bool(const QString&)>& installed) {
    // Example: "ubuntu:GNOME" becomes UBUNTU and GNOME; the first has no entry, the second gives
    // gnome-control-center with "sound" if that is installed. An empty value gives no desktops and
    // goes straight to the mixers.
    const QStringList desktops = currentDesktop.toUpper().split(u':', Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        // The order of the desktops counts before the order of the table. For KDE with only
        // systemsettings5 installed, the first KDE row is passed over and the second is used.
        for (const DesktopEntry& entry : knownDesktops) {
            const QString program = QString::fromLatin1(entry.program);
            if (desktop.trimmed() == QLatin1String(entry.desktop) && installed(program)) {
                const QString argument = QString::fromLatin1(entry.argument);
                return {program, argument.isEmpty() ? QStringList() : QStringList{argument}};
            }
        }
    }
    for (const char* mixer : anyDesktop) {
        const QString program = QString::fromLatin1(mixer);
        if (installed(program)) {
            return {program, {}};
        }
    }
    // Returned without asking whether it is installed, so there is always a program to name.
    return {QStringLiteral("xdg-open"), {QString::fromLatin1(helpPage)}};
}

namespace {

DesktopCommand runningDesktopsCommand() {
    return SoundSettings::command(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    });
}

}  // namespace

bool SoundSettings::available() {
    // The program name alone marks the help page, so no table row or mixer may use xdg-open.
    return runningDesktopsCommand().program != QLatin1String("xdg-open");
}

bool SoundSettings::open() {
    const DesktopCommand chosen = runningDesktopsCommand();
    return Workspace::start(chosen.program, chosen.arguments);
}

}  // namespace platform
