#pragma once

#include "HelvaneKit/phonebridge/CommandOutputBuffer.h"
#include "Platform/files/PosixError.h"
#include "Platform/process/PipeDrain.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

#include <sys/types.h>

// One phone command's child process. It starts as the leader of its own
// process group in a folder that is checked once more through an open
// descriptor, as a whole tree (platform::ProcessTree: whatever it starts,
// in any group or session, ends with it and with this program), its output
// pipes are drained on threads of their own, and it is stopped or cleaned
// up by signalling the whole group. Group signals go
// out only while the child is unreaped, under one lock with the reap, so a
// signal can never reach a group id the system has handed to someone else.
// Releasing the object neither signals the child nor waits for it.
class PhoneCommandProcess {
public:
    // Runs `program` (an absolute path) with the arguments in `folder` with
    // exactly the given environment. With `allowedRoots`, the folder as
    // opened must still be `folder` and lie inside one of them (EPERM
    // otherwise, also for an empty list): a folder swapped for a link after
    // it was validated is refused. Other failures: the folder's own (ENOENT,
    // ENOTDIR, also for a link), EMFILE without pipes, and the spawn's
    // (ENOENT or EACCES for the program).
    static platform::Result<PhoneCommandProcess, platform::PosixError>
    start(const QString& program, const QStringList& arguments, const QString& folder,
          const QMap<QString, QString>& environment, const std::optional<QStringList>& allowedRoots);

    PhoneCommandProcess(PhoneCommandProcess&& other) noexcept;
    PhoneCommandProcess& operator=(PhoneCommandProcess&&) = delete;
    PhoneCommandProcess(const PhoneCommandProcess&) = delete;
    PhoneCommandProcess& operator=(const PhoneCommandProcess&) = delete;
    // Closes the output pipes when they were never handed to readers.
    ~PhoneCommandProcess();

    // Also the id of the child's process group.
    pid_t pid() const;

    // Drains standard output and error into the buffer on two threads; the
    // returned drain finishes when both pipes are closed by every writer.
    std::shared_ptr<platform::PipeDrain> pump(const std::shared_ptr<CommandOutputBuffer>& into);

    // Blocks until the child exits; then asks what is left of its group to
    // end (SIGTERM), forces it after the grace (SIGKILL) and reaps the
    // child. Returns its exit code, or 128 plus the signal that ended it.
    // Never call it on the bridge's thread.
    qint32 wait(std::chrono::milliseconds grace);

    // Asks the whole group to end now and forces it after the grace, unless
    // the child has been reaped by then. Returns at once.
    void stop(std::chrono::milliseconds grace);

    // The signals sent to the group so far, in order.
    QList<int> signalsSent() const;

private:
    struct Group;
    PhoneCommandProcess(std::shared_ptr<Group> group, int outputFd, int errorFd);

    std::shared_ptr<Group> group_;
    int outputFd_ = -1;
    int errorFd_ = -1;
};
