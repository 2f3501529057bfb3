/*
 * Starts a child as leader of its own process group, with its output and errors on pipes, and
 * later ends that group in steps. The waits only watch for the leader's exit and leave it
 * unreaped, which keeps the group's id from being reused. So the rest of the group must be
 * signalled or ended first and reapStatus() called last. The other members of a group are found by
 * reading /proc.
 */
#include "Platform/process/GroupChild.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// NUL-terminated texts with the pointer array exec wants.
class TextVector {
public:
    void add(QByteArray text) { texts_.push_back(std::move(text)); }
    // The pointers lead into texts_, so they hold only until the next add() or the end of this
    // object. The null at the end is how exec finds the end of the array.
    char* const* pointers() {
        pointers_.clear();
        for (QByteArray& text : texts_) {
            pointers_.push_back(text.data());
        }
        pointers_.push_back(nullptr);
        return pointers_.data();
    }

private:
    std::vector<QByteArray> texts_;
    std::vector<char*> pointers_;
};

struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

void closeBoth(const int (&fds)[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

bool exitedAlready(pid_t child) {
    siginfo_t info{};
    // With WNOHANG, waitid also returns 0 for a child still running; si_pid then stays 0, which
    // tells the two cases apart.
    info.si_pid = 0;
    while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT | WNOHANG) != 0) {
        if (errno != EINTR) {
            return true;
        }
    }
    return info.si_pid == child;
}

// The processes of the group other than its leader that have not exited.
std::vector<pid_t> othersInGroup(pid_t group) {
    std::vector<pid_t> others;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number || pid == group) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        // The name in parentheses may hold spaces and parentheses of its own, so the last one
        // counts: "812 (a) b) S 1 700" leaves "S 1 700", with state S and group 700.
        const qsizetype close = text.lastIndexOf(')');
        // After the name: state, parent, group.
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        // A zombie is past any signal and may stay until its parent collects it; counting it would
        // keep endGroupAndWait() looping.
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z" && fields[0] != "X") {
            others.push_back(pid);
        }
    }
    return others;
}

}  // namespace

Result<GroupChild, PosixError> GroupChild::spawn(const QString& program, const QStringList& arguments,
                                                 const QMap<QString, QString>& environment,
                                                 const DirectoryHandle& folder) {
    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return PosixError::of(EMFILE);
    }
    if (::pipe2(error, O_CLOEXEC) != 0) {
        closeBoth(output);
        return PosixError::of(EMFILE);
    }

    SpawnSetup setup;
    // Each file action is checked: a child started without one of them
    // would read this program's input, write elsewhere or run in the wrong
    // folder.
    for (const int added : {
             // The order matters: fchdir needs the folder's descriptor, which closefrom then
             // closes along with the pipe ends, whose duplicates at 1 and 2 remain.
             posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0),
             posix_spawn_file_actions_adddup2(&setup.actions, output[1], 1),
             posix_spawn_file_actions_adddup2(&setup.actions, error[1], 2),
             posix_spawn_file_actions_addfchdir_np(&setup.actions, folder.descriptor()),
             posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3),
         }) {
        if (added != 0) {
            closeBoth(output);
            closeBoth(error);
            return PosixError::of(added);
        }
    }

    // A new group led by the child; every signal at its default and none
    // blocked, whatever this program ignores (SIGPIPE) or its thread blocks.
    sigset_t defaults;
    sigfillset(&defaults);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // 0 makes the child's own pid the group's id, so the pid returned below also serves as the
    // group.
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    posix_spawnattr_setsigmask(&setup.attributes, &unblocked);

    // posix_spawn doesn't search PATH, and a relative path is resolved after the change of folder.
    const QByteArray path = QFile::encodeName(program);
    TextVector argv;
    argv.add(path);
    for (const QString& argument : arguments) {
        argv.add(argument.toUtf8());
    }
    // The child gets exactly these variables; nothing of this program's own environment is added.
    TextVector envp;
    for (auto entry = environment.cbegin(); entry != environment.cend(); ++entry) {
        envp.add(entry.key().toUtf8() + '=' + entry.value().toUtf8());
    }

    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, path.constData(), &setup.actions, &setup.attributes, argv.pointers(), envp.pointers());
    ::close(output[1]);
    ::close(error[1]);
    // The write ends are closed by now in either case: while this program held one, reading the
    // pipe would never reach its end.
    if (spawned != 0) {
        ::close(output[0]);
        ::close(error[0]);
        return PosixError::of(spawned);
    }
    return GroupChild{pid, output[0], error[0]};
}

void waitUntilExited(pid_t child) {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
}

bool waitUntilExited(pid_t child, std::chrono::milliseconds limit) {
    // A descriptor of the process that becomes readable once it exits.
    const int handle = int(::syscall(SYS_pidfd_open, child, 0));
    if (handle < 0) {
        return exitedAlready(child);
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    bool exited = false;
    while (!exited) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd watched{handle, POLLIN, 0};
        // The time left is worked out anew after an interrupted poll: 150 of 200 ms gone leaves
        // 50. Negative values become 0, since poll would take them as no limit.
        const int ready = ::poll(&watched, 1, int(std::max<std::chrono::milliseconds::rep>(0, left.count())));
        if (ready > 0) {
            exited = true;
        } else if (ready == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(handle);
    return exited || exitedAlready(child);
}

void signalOthersInGroup(pid_t group, int signalNumber) {
    // Signalling one by one spares the leader, which kill(-group) would hit too.
    for (const pid_t pid : othersInGroup(group)) {
        ::kill(pid, signalNumber);
    }
}

void endGroupAndWait(pid_t group) {
    // Killed processes go within moments; the group's id stays reserved by
    // its unreaped leader, so no stranger is signalled meanwhile.
    while (!othersInGroup(group).empty()) {
        // The group is listed again on every round, because a process may fork between the listing
        // and its kill.
        signalOthersInGroup(group, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int reapStatus(pid_t child) {
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = ::waitpid(child, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped < 0) {
        return -1;
    }
    // A child killed by SIGKILL (9) gives 137, one that exits with 3 gives 3; -1 above means no
    // status was collected.
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

void signalGroup(pid_t group, int signalNumber) {
    // With 0, kill would signal this program's own group, and a negative group would turn into the
    // pid of a single process.
    if (group > 0) {
        ::kill(-group, signalNumber);
    }
}

}  // namespace platform
