#pragma once

#include "Platform/files/DirectoryHandle.h"
#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>

#include <sys/types.h>

namespace platform {

// A child started by the spawn primitive (the program is never forked) as
// the leader of a new process group whose id is its pid. Its standard input
// reads /dev/null, its standard output and error are two pipes whose read
// ends the caller owns, it runs in the folder of an open descriptor, and it
// inherits nothing else: no other descriptor, no signal mask, no ignored
// signal and no variable of this program's environment.
//
// A background process the child starts stays in its group and ends with
// it; one that makes a session of its own (setsid) leaves the group and is
// beyond the group's signals.
struct GroupChild {
    pid_t pid = -1;
    int outputFd = -1;
    int errorFd = -1;

    // Runs `program` (an absolute path; no search path is consulted) with
    // the arguments, in the folder, with exactly the given environment.
    // Fails with the error of the pipes (EMFILE), of setting up the child's
    // descriptors and folder (EBADF for a folder handle that is not open) or
    // of the spawn (for example ENOENT or EACCES for the program); nothing
    // is left running or open then.
    static Result<GroupChild, PosixError> spawn(const QString& program, const QStringList& arguments,
                                                const QMap<QString, QString>& environment,
                                                const DirectoryHandle& folder);
};

// Blocks until the child has exited, without reaping it: its pid and group
// id stay reserved, so signals to its group cannot reach anyone else.
void waitUntilExited(pid_t child);

// Blocks until the child has exited or the time is up, without reaping it;
// true when it exited.
bool waitUntilExited(pid_t child, std::chrono::milliseconds limit);

// Sends the signal to every process of the group but its leader, which
// then sees its children end (a sandbox's own process, whose end would
// leave the processes inside it to the system). Only safe while the
// group's leader is unreaped.
void signalOthersInGroup(pid_t group, int signalNumber);

// Kills every process left in the group of an exited, unreaped leader and
// returns once none but the leader is left.
void endGroupAndWait(pid_t group);

// Reaps an exited child; its status as a shell reports it: the exit code,
// or 128 plus the number of the signal that ended it.
int reapStatus(pid_t child);

// Sends the signal to every process of the group. Only safe while the
// group's leader is unreaped.
void signalGroup(pid_t group, int signalNumber);

}  // namespace platform
