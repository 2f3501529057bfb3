#include "Platform/process/ProcessTree.h"

#include <QFileInfo>

#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

QByteArray commandName(pid_t pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// The processes whose parent is `pid`, from every thread's list.
std::vector<pid_t> childrenOf(pid_t pid) {
    std::vector<pid_t> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks + u'/' + task + QStringLiteral("/children"));
        if (!list.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& child : list.readAll().split(' ')) {
            if (const pid_t number = pid_t(child.trimmed().toInt()); number > 0) {
                children.push_back(number);
            }
        }
    }
    return children;
}

}  // namespace

bool ProcessTree::available() {
    return Sandbox::program().has_value();
}

std::pair<QString, QStringList> ProcessTree::command(const QString& program, const QStringList& arguments) {
    const auto bubblewrap = Sandbox::program();
    if (!bubblewrap) {
        return {program, arguments};
    }
    // A sandbox of bubblewrap with a process list of its own is a tree
    // already; a second bubblewrap around it would keep it from mounting
    // the /proc of its own namespaces.
    if (QFileInfo(program).fileName() == QLatin1String("bwrap") &&
        arguments.contains(QStringLiteral("--unshare-pid"))) {
        return {program, arguments};
    }
    return {*bubblewrap, QStringList{QStringLiteral("--dev-bind"), QStringLiteral("/"), QStringLiteral("/"),
                                     QStringLiteral("--unshare-pid"), QStringLiteral("--proc"), QStringLiteral("/proc"),
                                     QStringLiteral("--die-with-parent"), QStringLiteral("--"), program} +
                             arguments};
}

void ProcessTree::signal(pid_t leader, int signalNumber) {
    if (leader <= 0) {
        return;
    }
    // Without bubblewrap the group is signalled as a whole, and the walk
    // reaches the jobs in groups of their own.
    const bool wrapped = available();
    if (signalNumber == SIGKILL || !wrapped) {
        ::kill(-leader, signalNumber);
        if (signalNumber == SIGKILL) {
            return;
        }
    }
    std::vector<pid_t> waiting{leader};
    while (!waiting.empty()) {
        const pid_t pid = waiting.back();
        waiting.pop_back();
        const std::vector<pid_t> children = childrenOf(pid);
        waiting.insert(waiting.end(), children.begin(), children.end());
        const bool signalled = wrapped ? commandName(pid) == "bwrap" : ::getpgid(pid) == leader;
        if (!signalled) {
            ::kill(pid, signalNumber);
        }
    }
}

}  // namespace platform
