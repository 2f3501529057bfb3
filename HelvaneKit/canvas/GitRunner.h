#pragma once

#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// The one way the canvas readers run git, in a folder the AI named (which
// must have passed CanvasPaths::confine first). A repository can carry
// commands in its own configuration and attributes (hooks, fsmonitor,
// pagers, external diff drivers, textconv, clean and smudge filters), and an
// AI-named word could be read as an option, so every run is
//   git -c core.fsmonitor=false -c core.hooksPath=/dev/null -c diff.external=
//       -c core.pager=cat -c protocol.allow=never
//       -c filter.<name>.clean=cat -c filter.<name>.smudge=cat
//       -c filter.<name>.process=   (for each filter the repository defines)
//       --no-pager --no-optional-locks <verb> ...
// with diffs made --no-ext-diff --no-textconv, AI-named refs checked with
// git check-ref-format and passed after --end-of-options, a fixed
// environment (no system or global configuration or attributes, LC_ALL=C, a
// private HOME), no shell, stdin closed and a time limit. It blocks until
// git ends: call it off the GUI thread.
class GitRunner {
public:
    static constexpr std::chrono::milliseconds defaultLimit{10'000};

    // `folder` is the confined working copy; `home` a private folder for
    // HOME.
    GitRunner(QString folder, QString home, std::chrono::milliseconds limit = defaultLimit);

    // The branch listing RepoGraph::parseRefs reads.
    platform::Result<QByteArray> branchListing() const;
    // The number of uncommitted changes (lines of a porcelain status).
    platform::Result<qint64> uncommittedCount() const;
    // The status with branch headers as NUL-terminated records of porcelain
    // version 2, which LocalRepositoryStatus reads.
    platform::Result<QByteArray> statusRecords() const;
    // The working tree against `base` (an AI-named ref): the unified patch
    // and the per-file counts.
    platform::Result<QByteArray> patchAgainst(const QString& base) const;
    platform::Result<QByteArray> countsAgainst(const QString& base) const;

    // `ref` when git takes it as a ref name (never an option), else a
    // sentence saying why not.
    platform::Result<QString> checkedRef(const QString& ref) const;

    // The options that neutralise every filter the repository defines.
    platform::Result<QStringList> filterOverrides() const;

private:
    platform::Result<QByteArray> run(const QStringList& arguments) const;
    platform::Result<QByteArray> runSafely(const QStringList& verbAndArguments) const;

    QString folder_;
    QString home_;
    std::chrono::milliseconds limit_;
};
