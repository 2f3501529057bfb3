#pragma once

#include <QString>

#include <functional>

#include <sys/stat.h>

// Walks a folder tree without recursion and without following a symbolic
// link: what a tool unpacked into a folder is measured or cleaned through
// it while the tool may still be writing there.
class FolderWalk {
public:
    // Every item below folder, folders before what they hold: the
    // descriptor of the folder it is in, its name there and its own status
    // (a link's, never its target's).
    using Visit = std::function<void(int folderFd, const char* name, const struct stat& status)>;
    static void each(const QString& folder, const Visit& visit);

    // The sizes of the regular files below folder added up; 0 for a folder
    // that does not exist.
    static qint64 bytesBelow(const QString& folder);
    // Removes every symbolic link below folder (never what it points to).
    static void removeLinks(const QString& folder);
};
