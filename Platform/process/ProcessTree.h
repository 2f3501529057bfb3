#pragma once

#include <QString>
#include <QStringList>

#include <utility>

#include <sys/types.h>

namespace platform {

// A command that ends as a whole tree: it runs in a process namespace of its
// own (bubblewrap, with the files, devices and network as they are), and
// when the command ends, is stopped, or this program dies (even by SIGKILL),
// the kernel ends every process in that namespace: jobs of a shell with job
// control ("set -m") and children that made a session of their own
// ("setsid") included, which no process group signal reaches. Without
// bubblewrap the command runs as it is, in its process group only.
class ProcessTree {
public:
    // The program and arguments that run `program` with `arguments` as a
    // tree.
    static std::pair<QString, QStringList> command(const QString& program, const QStringList& arguments);

    // Whether commands run as trees here (bubblewrap is installed).
    static bool available();

    // Sends the signal to every process of the tree whose leader (the
    // process started with `command`) is `leader`, found through the
    // children each process has; bubblewrap's own processes are passed
    // over, since their end ends the tree at once and a polite signal would
    // leave the command no time. SIGKILL goes to the leader's group, which
    // ends the tree. Only safe while the leader is unreaped.
    static void signal(pid_t leader, int signalNumber);
};

}  // namespace platform
