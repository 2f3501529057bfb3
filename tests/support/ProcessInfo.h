#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// What /proc says about a process, for tests of real child processes.

// The state letter ("R", "S", "Z", ...), nothing once the process is gone.
inline std::optional<char> processState(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size()) {
        return std::nullopt;
    }
    return text[close + 2];
}

// Waits until the process sleeps ("S"), which a freshly started program that
// blocks in a sleep reaches only once its loader has closed the files it
// opened to start; false if it does not within the time given.
inline bool waitUntilSleeping(pid_t pid, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (processState(pid) != 'S') {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Still running: neither gone nor a zombie waiting to be reaped.
inline bool processRuns(pid_t pid) {
    const std::optional<char> state = processState(pid);
    return state && *state != 'Z' && *state != 'X';
}

// The fields of /proc/<pid>/stat after the command name, from the state on.
inline QList<QByteArray> statFields(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).trimmed().split(' ');
}

inline pid_t processGroupOf(pid_t pid) {
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 2 ? pid_t(fields[2].toInt()) : -1;
}

// The numbers of the process's open descriptors, sorted.
inline QStringList openDescriptors(pid_t pid) {
    QStringList names = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return names;
}

// A line of /proc/<pid>/status ("SigIgn", "SigBlk", "VmRSS"), its value.
inline QByteArray statusValue(pid_t pid, const QByteArray& key) {
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed();
        }
    }
    return {};
}

// This process's resident memory in kilobytes.
inline qint64 residentKilobytes() {
    return statusValue(0, "VmRSS").split(' ').value(0).toLongLong();
}

// The processes this one has started and that are still there (zombies
// included): every process whose parent it is.
inline QList<pid_t> childProcesses() {
    QList<pid_t> children;
    const QByteArray self = QByteArray::number(getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (number && statFields(pid).value(1) == self) {
            children.append(pid);
        }
    }
    std::sort(children.begin(), children.end());
    return children;
}

// The running processes whose working folder is `folder`, seen from here:
// for a process in a namespace of its own (a sandbox, a process tree) its
// own id means nothing here, its folder does. With `name`, only those whose
// command name (/proc/<pid>/comm) it is.
inline QList<pid_t> processesWorkingIn(const QString& folder, const QByteArray& name = {}) {
    QList<pid_t> found;
    const QString wanted = QDir(folder).canonicalPath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number || !processRuns(pid) ||
            QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget() != wanted) {
            continue;
        }
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (name.isEmpty() || (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)) {
            found.append(pid);
        }
    }
    return found;
}

}  // namespace testsupport
