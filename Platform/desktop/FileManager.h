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
};

}  // namespace platform
