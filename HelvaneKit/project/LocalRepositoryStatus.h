#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A working copy's git status as read from `git status --porcelain=v2
// --branch -z`: branch, commit, upstream, ahead and behind, and how many
// entries are staged, changed in the work tree, untracked and in conflict.
//
// Nothing here runs git. `status` can run a repository's own clean filters
// and fsmonitor, so a host gets this output only through the hardened
// `GitRunner::statusRecords` (HelvaneKit/canvas), which neutralises them,
// and only in a folder `ScopedFiles` or `CanvasPaths::confine` authorised;
// never through a git command of its own.
struct LocalRepositoryStatus {
    // Absent when detached or not reported.
    std::optional<QString> branch;
    // Absent before the first commit.
    std::optional<QString> commit;
    std::optional<QString> upstream;
    std::optional<qint64> ahead;
    std::optional<qint64> behind;

    qint64 staged() const { return staged_; }
    qint64 unstaged() const { return unstaged_; }
    qint64 untracked() const { return untracked_; }
    qint64 conflicts() const { return conflicts_; }

    // Never fails: records it does not know are passed over.
    static LocalRepositoryStatus fromPorcelain(const QByteArray& porcelain);

    bool operator==(const LocalRepositoryStatus&) const = default;

private:
    qint64 staged_ = 0;
    qint64 unstaged_ = 0;
    qint64 untracked_ = 0;
    qint64 conflicts_ = 0;
};
