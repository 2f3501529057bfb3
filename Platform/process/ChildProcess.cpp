#include "Platform/process/ChildProcess.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

const char* const groupProperty = "platform.processGroup";
// How long ending a child waits for its start to be reported (ms); a start
// that takes longer leaves only the leader to be signalled.
constexpr int startReportWait = 5000;

QMutex groupsLock;
QSet<pid_t> groups;  // every group started here that may still have members

void remember(pid_t group) {
    QMutexLocker locker(&groupsLock);
    groups.insert(group);
}

void forget(pid_t group) {
    QMutexLocker locker(&groupsLock);
    groups.remove(group);
}

// Signals a whole group; a group with nobody left in it is forgotten.
void signalKnownGroup(pid_t group, int signalNumber) {
    if (::kill(-group, signalNumber) != 0 && errno == ESRCH) {
        forget(group);
    }
}

// The application's end kills whatever is left: no timer runs after it.
void endAllAtQuit() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) {
        return;
    }
    installed = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { endAllGroups(); });
    qAddPostRoutine([] { endAllGroups(); });
}

pid_t groupOf(const QProcess& process) {
    return static_cast<pid_t>(process.property(groupProperty).toLongLong());
}

// The group is learned when the child's start is reported, which the event
// loop delivers later than the start itself: a child ended before that report
// would lose only its leader, and whatever it had started already would live
// on. Taking the report now makes the group known.
void settleStart(QProcess& process) {
    if (process.state() == QProcess::Starting) {
        process.waitForStarted(startReportWait);
    }
}

// Marks every descriptor from `first` on to be closed by the exec, the
// descriptor Qt learns a failed exec through included, which stays open until
// then.
void closeOnExecFrom(int first) {
    if (::syscall(SYS_close_range, static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    struct rlimit limit {};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min<rlim_t>(limit.rlim_cur, 1 << 20)
                            : 1 << 16;
    for (rlim_t fd = rlim_t(first); fd < last; ++fd) {
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

void startInOwnGroup(QProcess& process, int keptDescriptor) {
    const pid_t owner = ::getpid();
    // Runs in the child between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([owner, keptDescriptor] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The owner died before the signal was asked for.
        if (::getppid() != owner) {
            ::_exit(127);
        }
        closeOnExecFrom(3);
        if (keptDescriptor >= 0) {
            ::fcntl(keptDescriptor, F_SETFD, 0);
        }
    });
    endAllAtQuit();
    QObject::connect(&process, &QProcess::started, &process, [&process] {
        const auto leader = static_cast<pid_t>(process.processId());
        if (leader > 0) {
            process.setProperty(groupProperty, qint64(leader));
            remember(leader);
        }
    });
    // Once the leader and everyone it left behind have gone, the number may
    // be given to someone else: it is no longer ours to signal.
    QObject::connect(&process, &QProcess::finished, &process, [&process] {
        if (const pid_t group = groupOf(process); group > 0) {
            signalKnownGroup(group, 0);
        }
    });
}

void signalGroup(const QProcess& process, int signalNumber) {
    if (const pid_t group = groupOf(process); group > 0) {
        signalKnownGroup(group, signalNumber);
        return;
    }
    const qint64 leader = process.processId();
    if (process.state() != QProcess::NotRunning && leader > 0) {
        ::kill(static_cast<pid_t>(leader), signalNumber);
    }
}

void endAfterGrace(QProcess& process, Milliseconds grace) {
    settleStart(process);
    signalGroup(process, SIGTERM);
    const pid_t group = groupOf(process);
    QObject* context = QCoreApplication::instance() ? static_cast<QObject*>(QCoreApplication::instance()) : &process;
    if (group > 0) {
        Clock::shared().after(grace, context, [group] { signalKnownGroup(group, SIGKILL); });
        return;
    }
    Clock::shared().after(grace, &process, [&process] { signalGroup(process, SIGKILL); });
}

void endNow(QProcess& process) {
    settleStart(process);
    signalGroup(process, SIGKILL);
    if (process.state() != QProcess::NotRunning) {
        process.waitForFinished(1000);
    }
}

void endAllGroups() {
    QSet<pid_t> left;
    {
        QMutexLocker locker(&groupsLock);
        left = std::exchange(groups, {});
    }
    for (const pid_t group : left) {
        ::kill(-group, SIGKILL);
    }
}

}  // namespace platform
