#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// A small file system of its own (tmpfs) mounted on a folder, which a test
// fills up to meet a full disk as the user's would be; unmounted when it
// goes. Mounting needs root: a test without it skips.
class FullDisk {
public:
    FullDisk(const QString& folder, qint64 bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Fills the room left with one file, "filler" in the folder, but for
    // `room` bytes (whole pages); false when it could not.
    bool fill(qint64 room = 0);
    // Gives back the room the filler took.
    void empty();
    // The names in the folder but the filler, hidden ones too.
    QStringList entries() const;

private:
    QByteArray mountPoint_;
    bool mounted_ = false;
};

}  // namespace testsupport
