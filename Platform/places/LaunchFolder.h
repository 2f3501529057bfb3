#pragma once

#include <QString>

namespace platform {

// The folder the running program was started from and the one above it
// (an installed tree's "bin" and "Contents"), held open from the start. An
// update may replace the installed tree while this process still runs; paths
// through these descriptors keep naming the files this program came with,
// never the new version's.
class LaunchFolder {
public:
    // Opens both folders; called once, first thing at the start.
    static void hold();
    // "/proc/self/fd/N" of the program's folder, or the folder's own path
    // when it was not held.
    static QString program();
    // The same of the folder above it.
    static QString above();
};

}  // namespace platform
