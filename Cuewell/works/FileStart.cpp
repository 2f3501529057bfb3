/*
 * Reads at most limit bytes of a file through raw descriptors. Both entry points open without
 * blocking, set the descriptor back to blocking and hand it to readOpened(), which does not close
 * it: the Descriptor in the caller does.
 */
#include "Cuewell/works/FileStart.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

std::optional<FileStart> readOpened(int fd, qint64 limit) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    // One byte past the limit tells whether there is more; the size the
    // file system reports only sizes the first allocation.
    const qint64 wanted = limit + 1;
    QByteArray bytes;
    // A 10-byte file under a limit of 100 gets 11 bytes, so the read that reports the end needs no
    // second allocation.
    bytes.resize(qsizetype(std::clamp<qint64>(S_ISREG(status.st_mode) ? status.st_size + 1 : 65536, 1, wanted)));
    qint64 got = 0;
    while (got < wanted) {
        if (got == bytes.size()) {
            // Doubles the buffer, by at least enough to reach 64 KiB, but never past wanted. As
            // got is below wanted here, the buffer does grow and read() is not asked for zero
            // bytes, which would look like the end of the file.
            bytes.resize(qsizetype(std::min<qint64>(wanted, std::max<qint64>(2 * got, 65536))));
        }
        const ssize_t count = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        got += count;
    }
    FileStart start;
    // With limit 100, 101 bytes read mean cut and 100 kept; exactly 100 mean a whole file.
    start.cut = got > limit;
    bytes.truncate(qsizetype(std::min(got, limit)));
    start.bytes = std::move(bytes);
    return start;
}

}  // namespace

std::optional<FileStart> FileStart::read(const QString& path, qint64 limit) {
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) {
        return std::nullopt;
    }
    // Opened without waiting for a writer (a named pipe); read as usual.
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    return readOpened(file.fd, limit);
}

std::optional<FileStart> FileStart::readInside(const QString& folder, const QString& relative, qint64 limit) {
    const QList<QByteArray> steps = QFile::encodeName(relative).split('/');
    Descriptor at(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (at.fd < 0) {
        return std::nullopt;
    }
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const QByteArray& step = steps.at(index);
        // The empty step also refuses an absolute path, since "/a" splits into "" and "a", as well
        // as doubled or trailing slashes.
        if (step.isEmpty() || step == "." || step == "..") {
            return std::nullopt;
        }
        const bool last = index == steps.size() - 1;
        // O_NOFOLLOW covers just the step being opened, which is why the path is walked one name
        // at a time from the descriptor of its parent.
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
        Descriptor next(::openat(at.fd, step.constData(), flags));
        if (next.fd < 0) {
            return std::nullopt;
        }
        // After the swap next holds the parent and closes it at the end of this round, while at
        // keeps the child.
        std::swap(at.fd, next.fd);
    }
    struct stat status {};
    if (::fstat(at.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    ::fcntl(at.fd, F_SETFL, ::fcntl(at.fd, F_GETFL) & ~O_NONBLOCK);
    return readOpened(at.fd, limit);
}
