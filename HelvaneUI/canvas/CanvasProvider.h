#pragma once

#include "HelvaneKit/canvas/HealthCheck.h"
#include "HelvaneKit/canvas/RepoGraph.h"
#include "HelvaneKit/canvas/SkillInfo.h"
#include "HelvaneKit/canvas/WorktreeDiff.h"
#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the host application gives the live canvas blocks and the built-in
// widgets: loaders of data only it can fetch, actions only it can take,
// and values loaded in advance for static renders. Every field is empty by
// default, and an empty field switches its feature off: the blocks that
// read it stay in their empty form, and nothing fails.
//
// The host's side:
// - Loaders return tasks that the blocks await from their load tasks on the
//   GUI thread; a loader may do its work on any thread and must be safe to
//   share between threads. A loader cannot fail: without data it returns
//   its empty result (none, an empty list, empty text).
// - Actions (`openFile`, `fixHealth`, `mediaCommand`, `shelf`, `notes`,
//   `saveNotes`) are called on the GUI thread and return quickly.
// - `openFile` reveals or previews the file; it never runs it.
// - A loader that runs git does so only through `GitRunner`, never with a
//   git command of its own, and only in a folder `CanvasPaths::confine`
//   authorised.
struct CanvasProvider {
    using RepositoryLoader = std::function<QCoro::Task<std::optional<RepoGraph>>(const QString& folder)>;
    using TextLoader = std::function<QCoro::Task<QString>()>;
    using KeyedTextLoader = std::function<QCoro::Task<QString>(const QString& key)>;
    using PathAction = std::function<void(const QString&)>;
    using DiffLoader = std::function<QCoro::Task<std::optional<WorktreeDiff>>(const QString& worktree)>;
    using HealthLoader = std::function<QCoro::Task<QList<HealthCheck>>()>;
    using SkillsLoader = std::function<QCoro::Task<QList<SkillInfo>>()>;
    using NowPlayingLoader = std::function<QCoro::Task<std::optional<NowPlaying>>()>;
    using TodayLoader = std::function<QCoro::Task<QList<TodayItem>>()>;
    // The stored notes, or why they could not be read: a list the host
    // cannot read is an error, never an empty list, so nothing is saved
    // over it.
    using NotesLoader = std::function<platform::Result<QList<QuickNote>>()>;
    using LyricsLoader = std::function<QCoro::Task<std::optional<QList<LyricLine>>>(
        const QString& title, const QString& artist, std::optional<double> duration)>;

    CanvasProvider() = default;
    // The repository, open-file and cost-ledger loaders with their two
    // values for static renders; every other field starts empty.
    CanvasProvider(RepositoryLoader repository, PathAction openFile, TextLoader ledger,
                   std::optional<RepoGraph> preloaded, std::optional<QString> preloadedLedger);

    // Copies with one group of loaders set; the receiver stays as it was,
    // and every other field, the preloaded values included, is kept.
    CanvasProvider withHealth(HealthLoader health, PathAction fix) const;
    CanvasProvider withSkills(SkillsLoader skills) const;
    CanvasProvider withWorktrees(DiffLoader diff, TextLoader activity) const;
    CanvasProvider withMasters(KeyedTextLoader thread) const;

    RepositoryLoader repository;                // a folder's branches and pull requests
    PathAction openFile;                        // reveal or preview a file
    TextLoader ledger;                          // the whole cost ledger, JSON lines
    KeyedTextLoader mastersThread;              // a project's agent-to-agent thread log
    std::optional<RepoGraph> preloaded;         // the repository block's data, static
    std::optional<QString> preloadedLedger;     // the cost block's ledger, static
    DiffLoader worktreeDiff;                    // a worktree's diff against its base
    TextLoader activity;                        // the activity log, JSON lines
    std::optional<WorktreeDiff> preloadedDiff;  // the diff block's data, static
    HealthLoader health;                        // the health checks
    PathAction fixHealth;                       // run the fix of a check (its fix id)
    std::optional<QList<HealthCheck>> preloadedHealth;
    SkillsLoader skills;  // the AI's skills
    std::optional<QList<SkillInfo>> preloadedSkills;
    std::optional<QString> preloadedActivity;
    NowPlayingLoader nowPlaying;                             // the playing track, or none
    PathAction mediaCommand;                                 // "previous", "playpause", "next", "seek:<seconds>"
    TodayLoader today;                                       // today's items
    std::function<QStringList()> shelf;                      // the files kept on the shelf
    NotesLoader notes;                                       // the quick notes, or why not
    std::function<void(const QList<QuickNote>&)> saveNotes;  // store the whole list
    LyricsLoader lyrics;                                     // synced lyrics of a track, or none
};
