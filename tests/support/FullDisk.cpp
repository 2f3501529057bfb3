/*
 * Mounts a tmpfs of a given size on a folder and uses up its space with a single file. The methods
 * agree on that file through one fixed name, and the mount's outcome, kept from the constructor,
 * decides whether fill() writes and whether the destructor unmounts.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace testsupport {
namespace {

QString fillerIn(const QByteArray& mountPoint) {
    return QFile::decodeName(mountPoint) + QStringLiteral("/filler");
}

}  // namespace

FullDisk::FullDisk(const QString& folder, qint64 bytes) : mountPoint_(QFile::encodeName(folder)) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", mountPoint_.constData(), "tmpfs", 0, options.constData()) == 0;
}

FullDisk::~FullDisk() {
    if (mounted_) {
        ::umount(mountPoint_.constData());
    }
}

bool FullDisk::fill(qint64 room) {
    QFile filler(fillerIn(mountPoint_));
    if (!mounted_ || !filler.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray page(4096, 'x');
    // Flushing after each page pushes it out of QFile's buffer, so a full file system ends the
    // loop here.
    while (filler.write(page) == page.size() && filler.flush()) {
    }
    filler.close();
    // Shrinking the file frees the room: 40960 bytes with a room of 8192 become 32768, and a room
    // above the file's size leaves 0.
    return room == 0 || filler.resize(std::max<qint64>(0, filler.size() - room));
}

void FullDisk::empty() {
    QFile::remove(fillerIn(mountPoint_));
}

QStringList FullDisk::entries() const {
    QStringList names = QDir(QFile::decodeName(mountPoint_))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne(QStringLiteral("filler"));
    return names;
}

}  // namespace testsupport
