#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The user's file manager, reached through the freedesktop FileManager1
// interface on the session bus.
class FileManager {
public:
    enum class Revealed {
        // The file manager shows the file selected.
        selected,
        // No file manager answered; the file's folder was opened instead.
        folderOpened,
        // Neither worked.
        failed
    };

    // Shows the file selected in a file manager window. When no file
    // manager answers on the bus, the folder holding the file is opened
    // with `openFolder` (the desktop's default handler of folders).
    static QCoro::Task<Revealed> reveal(QString path, std::function<bool(const QUrl&)> openFolder);
    // The installed application the desktop opens folders with: the desktop
    // entry `xdg-mime` names for "inode/directory". Empty when it names
    // none, names one that is not installed, or does not answer; then
    // handing a folder to the desktop's opener shows nothing.
    static QCoro::Task<QString> folderHandler();
};

}  // namespace platform
