/*
 * Deletes files and folders with known name prefixes from the working folder and the private
 * temporary folder, provided it can take a lock that it then keeps until the program ends.
 */
#include "Cuewell/ai/AgentLeftovers.h"

#include "Cuewell/ai/AILogging.h"
#include "Cuewell/ai/AgentSandbox.h"
#include "Platform/places/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <memory>

namespace {

// Hidden entries are asked for because the rules files begin with a dot. A link to a folder is
// removed as a link, so the folder it points to keeps its contents. A folder counts as one however
// much it holds, and what could not be deleted is not counted.
int removeAll(const QString& folder, const QString& prefix, QDir::Filters kind) {
    int removed = 0;
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList({prefix + u'*'}, kind | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                              : QFile::remove(entry.filePath());
        removed += gone ? 1 : 0;
    }
    return removed;
}

}  // namespace

int AgentLeftovers::sweep() {
    const auto data = platform::Places::data();
    return data.ok() ? sweep(QDir(data.value()).filePath(workingFolderName)) : 0;
}

int AgentLeftovers::sweep(const QString& workingFolder) {
    static std::unique_ptr<QLockFile> running;
    if (running) {
        return 0;
    }
    const auto temporary = platform::Places::privateTempBase();
    if (!temporary.ok()) {
        return 0;
    }
    // Held until the program ends: another copy started meanwhile sweeps
    // nothing of ours.
    auto lock = std::make_unique<QLockFile>(QDir(temporary.value()).filePath(QStringLiteral("agents.lock")));
    // Zero keeps the lock from going stale by age, as it is held far longer than the default 30
    // seconds. A lock left by a process that no longer exists can still be taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return 0;
    }
    // Set only once the lock is held, so a call that failed earlier leaves a later one free to try
    // again.
    running = std::move(lock);
    const int removed = removeAll(workingFolder, rulesPrefix, QDir::Files | QDir::System) +
                        removeAll(temporary.value(), pagePrefix, QDir::Dirs | QDir::Files | QDir::System) +
                        removeAll(temporary.value(), AgentSandbox::statePrefix, QDir::Dirs);
    if (removed > 0) {
        qCInfo(lcAI).noquote() << QStringLiteral("agents: swept %1 leftovers of an earlier run").arg(removed);
    }
    return removed;
}
