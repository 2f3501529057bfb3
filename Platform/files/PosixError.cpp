/*
 * Copies errno into a value that later system calls cannot change, and words it through strerror.
 */
#include "Platform/files/PosixError.h"

#include <cerrno>
#include <cstring>

namespace platform {

PosixError PosixError::last() {
    return of(errno);
}

PosixError PosixError::of(int number) {
    return PosixError{number > 0 ? number : ENOENT};
}

QString PosixError::description() const {
    return QString::fromLocal8Bit(std::strerror(number));
}

}  // namespace platform
