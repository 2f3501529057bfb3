#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QByteArray>

namespace platform {

// A seccomp filter, compiled to the classic BPF bubblewrap loads with
// "--seccomp": a process under it cannot make a Unix-domain socket (so it
// reaches no abstract socket and no socket file of the session: the X
// server, the buses, the sound server), nor start an io_uring (whose socket
// operations the filter would not see), nor make system calls of another
// architecture's table. Socket pairs, pipes and network sockets work as
// before; a refused call fails with EACCES (ENOSYS for io_uring).
class SocketFilter {
public:
    // The program, in the machine's byte order.
    static QByteArray program();

    // A fresh anonymous file holding the program, read from its start
    // (close-on-exec; the caller keeps it open for the child and closes it).
    static Result<int, PosixError> descriptor();
};

}  // namespace platform
