#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

// The changes of one worktree's branch against its base, as the diff block
// shows them: per-file counts and the unified diff, cut into typed lines per
// file. Decoded forgivingly from JSON; only "branch" and "base" are required.
//
// Nothing here runs git: the patch and counts come from GitRunner, run in a
// worktree that passed CanvasPaths::confine, which lets nothing of the
// repository's own configuration run and reads no AI-named base as an
// option.
struct WorktreeDiff {
    struct File {
        QString path;
        qint64 added = 0;
        qint64 deleted = 0;
        std::optional<bool> binary;

        const QString& id() const { return path; }

        // Needs "path", "added" and "deleted"; "binary" may be absent or null.
        static std::optional<File> decode(const WireValue& value);

        auto fields() const { return std::tie(path, added, deleted, binary); }
        bool operator==(const File& other) const;
    };

    enum class LineKind {
        add,
        del,
        hunk,
        context
    };

    struct Line {
        LineKind kind = LineKind::context;
        QString text;

        bool operator==(const Line& other) const = default;
    };

    QString branch;
    QString base;
    std::vector<File> files;
    qint64 added = 0;
    qint64 deleted = 0;
    std::optional<QString> patch;
    std::optional<bool> truncated;
    std::optional<bool> uncommitted;

    // Nothing when the bytes are not JSON or "branch" or "base" is not a text.
    static std::optional<WorktreeDiff> decode(QByteArrayView json);
    static std::optional<WorktreeDiff> decode(const WireValue& value);

    // The first lines of each file's part of the patch, at most `limit` per
    // file, hunk rows included; the headers before a file's first hunk are
    // left out. Files without a recorded line have no entry.
    QHash<QString, std::vector<Line>> lines(qint64 limit) const;

    auto fields() const { return std::tie(branch, base, files, added, deleted, patch, truncated, uncommitted); }
    bool operator==(const WorktreeDiff& other) const;
};
