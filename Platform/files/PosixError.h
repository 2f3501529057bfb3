#pragma once

#include <QString>

namespace platform {

// A failed system call, by its error number (ENOENT, EPERM, ...), with the
// system's own wording for it.
struct PosixError {
    int number = 0;

    // The error of the call that just failed; a call that failed without
    // setting a number reads as ENOENT.
    static PosixError last();
    static PosixError of(int number);

    QString description() const;
    bool operator==(const PosixError&) const = default;
};

}  // namespace platform
