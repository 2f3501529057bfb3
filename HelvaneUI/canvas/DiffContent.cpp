/*
 * Turns one diff into the plain strings, maps and lists a view can draw, keeping no state between
 * calls. rows() does most of the work: it measures the whole diff for a common bar scale, then
 * gives each drawn file its label, counts, cells and lines. header() describes the diff as a
 * whole, and actions() words the requests that go to the host. Optional flags that are absent read
 * as false.
 */
#include "DiffContent.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace diffcontent {

namespace {

const QChar minus(0x2212);

QString kindName(WorktreeDiff::LineKind kind) {
    switch (kind) {
    case WorktreeDiff::LineKind::add:
        return QStringLiteral("add");
    case WorktreeDiff::LineKind::del:
        return QStringLiteral("del");
    case WorktreeDiff::LineKind::hunk:
        return QStringLiteral("hunk");
    case WorktreeDiff::LineKind::context:
        break;
    }
    return QStringLiteral("context");
}

QString prefixOf(WorktreeDiff::LineKind kind) {
    switch (kind) {
    case WorktreeDiff::LineKind::add:
        return QStringLiteral("+");
    case WorktreeDiff::LineKind::del:
        return QString(minus);
    case WorktreeDiff::LineKind::hunk:
    case WorktreeDiff::LineKind::context:
        break;
    }
    return QStringLiteral(" ");
}

QVariantList linesOf(const std::vector<WorktreeDiff::Line>& lines) {
    QVariantList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const WorktreeDiff::Line& line : lines) {
        // An empty line keeps its height.
        shown << QVariantMap{{QStringLiteral("kind"), kindName(line.kind)},
                             {QStringLiteral("prefix"), prefixOf(line.kind)},
                             {QStringLiteral("text"), line.text.isEmpty() ? QStringLiteral(" ") : line.text}};
    }
    return shown;
}

// Relies on addCells being at most cells, as barCells gives it: {4, 3} becomes add, add, add, del,
// none.
QVariantList cellsOf(BarCells bar) {
    QVariantList cells;
    for (int at = 0; at < cellCount; ++at) {
        cells << (at < bar.addCells ? QStringLiteral("add")
                  : at < bar.cells  ? QStringLiteral("del")
                                    : QStringLiteral("none"));
    }
    return cells;
}

bool isSet(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

}  // namespace

QString readingText() {
    return QStringLiteral("Reading the changes…");
}

QString goneText() {
    return QStringLiteral("That worktree is gone or unreadable.");
}

QString noChangesText() {
    return QStringLiteral("No changes yet.");
}

QString truncatedText() {
    return QStringLiteral("Large change — showing the first part.");
}

QString uncommittedText() {
    return QStringLiteral("uncommitted edits");
}

QString binaryText() {
    return QStringLiteral("binary");
}

QString askedText() {
    return QStringLiteral("Asked…");
}

QString pressAgainText() {
    return QStringLiteral("Press again to discard edits");
}

QString shownBranch(const QString& branch) {
    QString shown = branch;
    return shown.remove(QStringLiteral("helvane/"));
}

FileLabel fileLabel(const QString& path) {
    QString trimmed = path;
    // Stops at one character, so "/" is not cut down to nothing. "src/ui/" becomes "src/ui", then
    // name "ui" and folder "src".
    while (trimmed.size() > 1 && trimmed.endsWith(u'/')) {
        trimmed.chop(1);
    }
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    if (slash < 0) {
        return {trimmed, QString()};
    }
    // With the slash at 0, left(0) would give the empty folder that marks a path without one;
    // "/notes" keeps "/".
    return {trimmed.mid(slash + 1), slash == 0 ? QStringLiteral("/") : trimmed.left(slash)};
}

qint64 scale(const WorktreeDiff& diff) {
    // Starts at 1, so a diff whose files have no counted changes still gives a usable divisor.
    qint64 largest = 1;
    for (const WorktreeDiff::File& file : diff.files) {
        largest = std::max(largest, file.added + file.deleted);
    }
    return largest;
}

// Twelve added and 4 deleted at scale 20: the share is 16 / 20 × 5 = 4 cells, of which 12 × 4 / 16
// = 3 are for added lines.
BarCells barCells(qint64 added, qint64 deleted, qint64 scale) {
    const qint64 total = added + deleted;
    if (total <= 0) {
        return {};
    }
    const double share = double(total) / double(std::max<qint64>(scale, 1)) * cellCount;
    // One change at scale 400 has a share of 0.0125, which rounds to 0; the lower bound keeps it
    // visible as one cell.
    const int cells = std::clamp(int(std::round(share)), 1, cellCount);
    // Worked out from the rounded cells, so the two kinds together fill exactly that many. A small
    // part can round away: 30 added and 10 deleted over 2 cells give 1.5, so 2 added cells and
    // none deleted.
    const int addCells = std::clamp(int(std::round(double(added) * cells / double(total))), 0, cells);
    return {cells, addCells};
}

QString addedText(qint64 added) {
    return u'+' + QString::number(added);
}

QString deletedText(qint64 deleted) {
    return minus + QString::number(deleted);
}

QString filesText(qsizetype count) {
    return QString::number(count) + QStringLiteral(" files");
}

// The order here is the buttons' order: DiffBlockModel finds the pressed action by its index in
// this list.
std::vector<Action> actions(const WorktreeDiff& diff) {
    // Branch and base go in through one arg call, which leaves inserted text alone; chained calls
    // would fill a "%2" inside a branch name.
    return {
        {ActionKind::merge, symbolName("arrow.triangle.merge"), QStringLiteral("Merge into ") + diff.base, true,
         QStringLiteral("Merge the worktree %1 into %2.").arg(diff.branch, diff.base)},
        {ActionKind::pullRequest, symbolName("arrow.triangle.pull"), QStringLiteral("Open PR"), false,
         QStringLiteral("Open a pull request for the worktree %1.").arg(diff.branch)},
        {ActionKind::discard, symbolName("trash"), QStringLiteral("Discard"), false,
         QStringLiteral("Remove the worktree %1 without merging (keep the branch).").arg(diff.branch)},
    };
}

// The files text counts every file of the diff, so it can name more than rows() draws.
QVariantMap header(const WorktreeDiff& diff) {
    return {{QStringLiteral("branch"), shownBranch(diff.branch)},
            {QStringLiteral("base"), diff.base},
            {QStringLiteral("added"), addedText(diff.added)},
            {QStringLiteral("deleted"), deletedText(diff.deleted)},
            {QStringLiteral("files"), filesText(qsizetype(diff.files.size()))},
            {QStringLiteral("noChanges"), diff.files.empty()},
            {QStringLiteral("truncated"), isSet(diff.truncated)},
            {QStringLiteral("uncommitted"), isSet(diff.uncommitted)}};
}

QVariantList rows(const WorktreeDiff& diff) {
    const QHash<QString, std::vector<WorktreeDiff::Line>> lines = diff.lines(linesPerFile);
    // Measured over all files, including those past the first 30, so the drawn bars stay in
    // proportion to the largest change.
    const qint64 barScale = scale(diff);
    const qsizetype count = std::min(qsizetype(diff.files.size()), shownFiles);
    QVariantList rows;
    rows.reserve(count);
    for (qsizetype at = 0; at < count; ++at) {
        const WorktreeDiff::File& file = diff.files[size_t(at)];
        const FileLabel label = fileLabel(file.path);
        // A file without an entry here gets hasLines false and an empty list.
        const auto found = lines.constFind(file.path);
        rows << QVariantMap{{QStringLiteral("path"), file.path},
                            {QStringLiteral("name"), label.name},
                            {QStringLiteral("folder"), label.folder},
                            {QStringLiteral("binary"), isSet(file.binary)},
                            {QStringLiteral("added"), addedText(file.added)},
                            {QStringLiteral("deleted"), deletedText(file.deleted)},
                            {QStringLiteral("cells"), cellsOf(barCells(file.added, file.deleted, barScale))},
                            {QStringLiteral("divider"), at < count - 1},
                            {QStringLiteral("hasLines"), found != lines.constEnd()},
                            {QStringLiteral("lines"), found != lines.constEnd() ? linesOf(*found) : QVariantList()}};
    }
    return rows;
}

}  // namespace diffcontent
