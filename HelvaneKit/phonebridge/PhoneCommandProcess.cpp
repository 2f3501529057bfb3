#include "HelvaneKit/phonebridge/PhoneCommandProcess.h"

#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "Platform/files/DirectoryHandle.h"
#include "Platform/process/BackgroundTimer.h"
#include "Platform/process/GroupChild.h"
#include "Platform/process/ProcessTree.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

struct PhoneCommandProcess::Group {
    explicit Group(pid_t leader) : pid(leader) {}

    // Only under the lock, and only while the leader is unreaped.
    void signalUnlessEnded(int signalNumber) {
        if (!ended) {
            platform::ProcessTree::signal(pid, signalNumber);
            sent.append(signalNumber);
        }
    }

    const pid_t pid;
    std::mutex lock;
    bool ended = false;
    qint32 status = -1;
    QList<int> sent;
};

platform::Result<PhoneCommandProcess, platform::PosixError>
PhoneCommandProcess::start(const QString& program, const QStringList& arguments, const QString& folder,
                           const QMap<QString, QString>& environment, const std::optional<QStringList>& allowedRoots) {
    platform::Result<platform::DirectoryHandle, platform::PosixError> opened = platform::DirectoryHandle::open(folder);
    if (!opened) {
        return opened.error();
    }
    const platform::DirectoryHandle& directory = opened.value();
    if (allowedRoots) {
        const std::optional<QString> where = directory.currentPath();
        const bool allowed = where && *where == folder &&
                             std::any_of(allowedRoots->cbegin(), allowedRoots->cend(),
                                         [&](const QString& root) { return PhoneCommandPolicy::inside(*where, root); });
        if (!allowed) {
            return platform::PosixError::of(EPERM);
        }
    }
    // Said before the command is wrapped: the wrapper would only report it
    // in its exit status.
    if (::access(QFile::encodeName(program).constData(), X_OK) != 0) {
        return platform::PosixError::last();
    }
    // Whatever the command starts ends with it, jobs in groups or sessions
    // of their own included.
    const auto [tree, treeArguments] = platform::ProcessTree::command(program, arguments);
    const platform::Result<platform::GroupChild, platform::PosixError> child =
        platform::GroupChild::spawn(tree, treeArguments, environment, directory);
    if (!child) {
        return child.error();
    }
    return PhoneCommandProcess(std::make_shared<Group>(child->pid), child->outputFd, child->errorFd);
}

PhoneCommandProcess::PhoneCommandProcess(std::shared_ptr<Group> group, int outputFd, int errorFd)
    : group_(std::move(group)), outputFd_(outputFd), errorFd_(errorFd) {}

PhoneCommandProcess::PhoneCommandProcess(PhoneCommandProcess&& other) noexcept
    : group_(std::move(other.group_)),
      outputFd_(std::exchange(other.outputFd_, -1)),
      errorFd_(std::exchange(other.errorFd_, -1)) {}

PhoneCommandProcess::~PhoneCommandProcess() {
    for (const int fd : {outputFd_, errorFd_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

pid_t PhoneCommandProcess::pid() const {
    return group_->pid;
}

std::shared_ptr<platform::PipeDrain> PhoneCommandProcess::pump(const std::shared_ptr<CommandOutputBuffer>& into) {
    std::vector<platform::PipeDrain::Pipe> pipes;
    if (outputFd_ >= 0) {
        pipes.push_back({std::exchange(outputFd_, -1), [into](QByteArrayView piece) { into->append(piece, false); }});
    }
    if (errorFd_ >= 0) {
        pipes.push_back({std::exchange(errorFd_, -1), [into](QByteArrayView piece) { into->append(piece, true); }});
    }
    return platform::PipeDrain::start(std::move(pipes));
}

qint32 PhoneCommandProcess::wait(std::chrono::milliseconds grace) {
    platform::waitUntilExited(group_->pid);
    {
        const std::lock_guard<std::mutex> hold(group_->lock);
        group_->signalUnlessEnded(SIGTERM);
    }
    std::this_thread::sleep_for(grace);
    const std::lock_guard<std::mutex> hold(group_->lock);
    if (!group_->ended) {
        group_->signalUnlessEnded(SIGKILL);
        group_->status = platform::reapStatus(group_->pid);
        group_->ended = true;
    }
    return group_->status;
}

void PhoneCommandProcess::stop(std::chrono::milliseconds grace) {
    {
        const std::lock_guard<std::mutex> hold(group_->lock);
        group_->signalUnlessEnded(SIGTERM);
    }
    platform::BackgroundTimer::after(grace, [group = group_] {
        const std::lock_guard<std::mutex> hold(group->lock);
        group->signalUnlessEnded(SIGKILL);
    });
}

QList<int> PhoneCommandProcess::signalsSent() const {
    const std::lock_guard<std::mutex> hold(group_->lock);
    return group_->sent;
}
