#pragma once

#include <QtGlobal>

#include <time.h>

namespace testsupport {

// The processor time the calling thread has spent, in nanoseconds. Unlike
// the wall clock it does not run on while a busy machine gives the thread's
// core to another program, so a benchmark's figure on it stays fair under
// load.
inline qint64 threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace testsupport
