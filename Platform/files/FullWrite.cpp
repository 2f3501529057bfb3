/*
 * Calls write until the whole view is out, each round starting after the bytes already taken; an
 * empty view succeeds without a call.
 */
#include "Platform/files/FullWrite.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool writeFully(int fd, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so callers reading PosixError::last() get EIO.
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace platform
