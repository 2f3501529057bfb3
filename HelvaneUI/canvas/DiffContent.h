#pragma once

#include "HelvaneKit/canvas/WorktreeDiff.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

// What the worktree diff block shows of one loaded diff, worked out once
// per diff: the header's texts, the file rows with their change bars and
// lines, and the three requests the block can hand to the host.
namespace diffcontent {

// At most this many file rows, and this many lines under each.
inline constexpr qsizetype shownFiles = 30;
inline constexpr qint64 linesPerFile = 80;
inline constexpr int cellCount = 5;

QString readingText();
QString goneText();
QString noChangesText();
QString truncatedText();
QString uncommittedText();
QString binaryText();
// A pressed button's label, and Discard's while it waits for its second
// press.
QString askedText();
QString pressAgainText();

// The branch as the header shows it: every "helvane/" taken out.
QString shownBranch(const QString& branch);

// A path's last component and the folder before it ("" for a path
// without one).
struct FileLabel {
    QString name;
    QString folder;
    bool operator==(const FileLabel&) const = default;
};
FileLabel fileLabel(const QString& path);

// The largest added-plus-deleted of the diff's files, at least 1.
qint64 scale(const WorktreeDiff& diff);

// How many of the five cells a file's counts fill, and how many of those
// are green; each rounded to the nearest whole cell, halves away from
// zero, and a changed file fills at least one.
struct BarCells {
    int cells = 0;
    int addCells = 0;
    bool operator==(const BarCells&) const = default;
};
BarCells barCells(qint64 added, qint64 deleted, qint64 scale);

// "+12" and "−3" (with the minus sign), plain decimal.
QString addedText(qint64 added);
QString deletedText(qint64 deleted);
QString filesText(qsizetype count);

enum class ActionKind {
    merge,
    pullRequest,
    discard
};

struct Action {
    ActionKind kind;
    QString symbol;
    QString title;
    bool primary = false;
    QString message;
};
// Merge, open a pull request, remove: the titles and the sentences for
// the host, naming the branch and base exactly as the diff has them.
std::vector<Action> actions(const WorktreeDiff& diff);

// The header: {branch, base, added, deleted, files}, with the flags
// {noChanges, truncated, uncommitted}.
QVariantMap header(const WorktreeDiff& diff);

// The first file rows, each {path, name, folder, binary, added, deleted,
// cells (the five cells' kinds: "add", "del" or "none"), divider, hasLines,
// lines ({kind, prefix, text} each)}.
QVariantList rows(const WorktreeDiff& diff);

}  // namespace diffcontent
