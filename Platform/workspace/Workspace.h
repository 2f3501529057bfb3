#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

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
    // Opens a web address as open does and tells `done` once the desktop's
    // opener has answered, as openMail does: false when the address is
    // refused, the opener could not be started or it ended with a failure
    // (xdg-open found no browser).
    static void open(const QUrl& address, QObject* receiver, std::function<void(bool opened)> done);
    // Opens a mail address ("mailto:") in the user's mail program. Nothing
    // but a mailto address with a recipient or header fields (a subject, a
    // body) is opened.
    static bool openMail(const QUrl& address);
    // Opens a mail address as openMail does and tells `done` once the
    // desktop's opener has answered: false when the address is refused, the
    // opener could not be started, or it ended with a failure (no program
    // takes mail addresses). An opener still running (it waits for the mail
    // program it started) has not failed, and `done` waits for it. `done` is
    // not called once `receiver` is gone.
    static void openMail(const QUrl& address, QObject* receiver, std::function<void(bool opened)> done);
    // Whether a local file may be opened in the application the desktop
    // assigns to its type: an existing regular file (links followed) that
    // is not executable, not a desktop entry and no script or program by
    // its first bytes or its type.
    static bool opensAsDocument(const QString& path);
    // Opens a local file that opensAsDocument allows (xdg-open of its file
    // address); false for any other path or when no opener started.
    static bool openFile(const QString& path);
    // Opens a local folder in the desktop's file manager; false when the
    // address is no existing local folder or no opener started.
    static bool openFolder(const QUrl& folder);
    // Starts a tool found on the search path, detached, with its standard
    // streams away from ours; false when it is not installed or did not
    // start.
    static bool start(const QString& name, const QStringList& arguments);
};

}  // namespace platform
