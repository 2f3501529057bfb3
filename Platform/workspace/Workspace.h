#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace platform {

// The user's desktop: installed applications and the browser, reached
// through the freedesktop tools so nothing here needs a GUI.
class Workspace {
public:
    // The desktop entry ("<id>.desktop" in the XDG application folders) of
    // the first of these application ids that is installed.
    static std::optional<QString> application(const QStringList& ids);
    // Starts the application of a desktop entry; false when no launcher
    // could be started.
    static bool launch(const QString& desktopEntry);
    // Opens a web address in the user's browser. Only http and https
    // addresses are opened.
    static bool open(const QUrl& address);
    // Opens a mail address ("mailto:") in the user's mail program. Nothing
    // but a mailto address with a recipient is opened.
    static bool openMail(const QUrl& address);
    // Starts a tool found on the search path, detached, with its standard
    // streams away from ours; false when it is not installed or did not
    // start.
    static bool start(const QString& name, const QStringList& arguments);
};

}  // namespace platform
