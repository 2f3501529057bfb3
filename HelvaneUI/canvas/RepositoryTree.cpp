/*
 * Turns a repository graph into the plain maps and texts that QML draws. The work goes through
 * `of`, which joins the header, the rows, the line for hidden branches and the note into one map.
 * Rows come out as a flat list in drawing order, where `depth` alone tells which row hangs under
 * which. A branch is first worked out as a typed `BranchRow` and then copied into a map, so the
 * choice of colours and words stays apart from the key names QML depends on. Nothing is kept
 * between calls, so a new graph or highlight means building the whole map again.
 */
#include "RepositoryTree.h"

#include "HelvaneUI/canvas/PRChip.h"
#include "HelvaneUI/canvas/RepositoryTreeLooks.h"
#include "HelvaneUI/canvas/SyncPill.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QDir>
#include <QLocale>

// Copies the branches, so the result stays valid without the graph. The count is capped at the
// list's own size to keep the end iterator in range: 5 branches give 5, 12 give 8.
std::vector<RepoGraph::Branch> RepositoryTree::listed(const RepoGraph& graph) {
    const size_t count = std::min(graph.branches.size(), mostBranches);
    return {graph.branches.begin(), graph.branches.begin() + qsizetype(count)};
}

size_t RepositoryTree::rootOf(const std::vector<RepoGraph::Branch>& listed) {
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].current) {
            return i;
        }
    }
    // With no current branch the first one stands in as root. An empty list gives 0 as well, which
    // is no valid index, so `rows` checks for emptiness before it uses the result.
    return 0;
}

bool RepositoryTree::isLit(const RepoGraph::Branch& branch, const std::optional<QString>& highlight) {
    // Every string contains the empty string, so without this check an empty highlight would light
    // all branches.
    if (!highlight || highlight->isEmpty()) {
        return false;
    }
    const QLocale locale;
    // Both sides are lowered by the same locale, since a language can have its own case rules and
    // mixing two would miss matches.
    const QString wanted = locale.toLower(*highlight);
    return locale.toLower(branch.name).contains(wanted) || locale.toLower(branch.subject).contains(wanted);
}

RepositoryTree::Header RepositoryTree::header(const RepoGraph& graph) {
    Header header;
    const QString source = graph.github.value_or(graph.name);
    // Empty parts are dropped, so a trailing "/" does not leave the title blank: "acme/site/"
    // still gives the title "site" and the owner "acme ·".
    const QStringList parts = source.split(u'/', Qt::SkipEmptyParts);
    header.title = parts.isEmpty() ? source : parts.last();
    if (source.contains(u'/')) {
        header.owner = parts.value(0) + QStringLiteral(" ·");
    }
    // Counts the whole graph, not just the drawn rows: with 12 branches the header says "12
    // branches" while eight are listed.
    const qsizetype branches = qsizetype(graph.branches.size());
    header.branches = branches == 1 ? QStringLiteral("1 branch") : QStringLiteral("%1 branches").arg(branches);
    if (!graph.pullRequests.empty()) {
        header.pullRequests = QStringLiteral("· %1 PR").arg(qsizetype(graph.pullRequests.size()));
    }
    header.clean = graph.uncommitted < 1;
    if (header.clean) {
        header.state = QStringLiteral("Clean");
        header.stateSymbol = symbolName("checkmark.circle.fill");
        header.stateColor = RepositoryTreeLooks::cleanColor();
    } else {
        header.state = QStringLiteral("%1 changed").arg(graph.uncommitted);
        header.stateSymbol = symbolName("pencil.circle.fill");
        header.stateColor = RepositoryTreeLooks::amber();
    }
    return header;
}

RepositoryTree::BranchRow RepositoryTree::branchRow(const RepoGraph::Branch& branch, bool lit) {
    BranchRow row;
    row.id = branch.name;
    // Works on a copy because `remove` changes the string in place. The id above keeps the full
    // name, so "origin/fix" is shown as "fix" but still identified as "origin/fix".
    row.name = branch.remoteOnly ? QString(branch.name).remove(QStringLiteral("origin/")) : branch.name;
    row.current = branch.current;
    row.remoteOnly = branch.remoteOnly;
    row.lit = lit;
    // The current branch is tested first, so it gets green even when it is marked as remote only.
    row.dot = branch.current      ? RepositoryTreeLooks::green()
              : branch.remoteOnly ? RepositoryTreeLooks::remote()
                                  : RepositoryTreeLooks::blue();
    // An unlit avatar is a faint wash of the dot's own colour, so the two match without a second
    // colour table.
    row.avatarFill = lit ? RepositoryTreeLooks::litAvatarFill() : RepositoryTreeLooks::faded(row.dot, 0.16);
    row.symbol = branch.current ? symbolName("smallcircle.filled.circle") : symbolName("arrow.triangle.branch");
    const SyncPill pill = SyncPill::of(branch.ahead, branch.behind);
    row.ahead = pill.ahead;
    row.behind = pill.behind;
    row.gone = branch.gone;
    row.age = RepoGraph::compactAge(branch.when);
    row.subject = branch.subject;
    return row;
}

namespace {

// The keys are the contract with the QML row, so renaming one here must be matched there. `sync`
// is derived: it is true as soon as either the ahead or the behind text has something to show.
QVariantMap branchRecord(const RepositoryTree::BranchRow& row, int depth) {
    return {{QStringLiteral("id"), row.id},
            {QStringLiteral("depth"), depth},
            {QStringLiteral("kind"), QStringLiteral("branch")},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("current"), row.current},
            {QStringLiteral("remoteOnly"), row.remoteOnly},
            {QStringLiteral("lit"), row.lit},
            {QStringLiteral("dot"), row.dot},
            {QStringLiteral("avatarFill"), row.avatarFill},
            {QStringLiteral("symbol"), row.symbol},
            {QStringLiteral("sync"), !row.ahead.isEmpty() || !row.behind.isEmpty()},
            {QStringLiteral("ahead"), row.ahead},
            {QStringLiteral("behind"), row.behind},
            {QStringLiteral("gone"), row.gone},
            {QStringLiteral("goneText"), QStringLiteral("gone")},
            {QStringLiteral("age"), row.age},
            {QStringLiteral("subject"), row.subject}};
}

void appendPullRequests(QVariantList& rows, const RepoGraph& graph, const QString& branch, int depth) {
    for (const RepoGraph::PullRequest& pr : graph.pullRequests) {
        // Compared with the full branch name, not the shortened one on screen. A pull request
        // whose branch is not drawn therefore gets no row, though the header still counts it.
        if (pr.branch != branch) {
            continue;
        }
        const PRChip chip = PRChip::of(pr);
        // The branch is part of the id to keep it apart from the branch's own row: number 12 on
        // "main" becomes "main#pr12".
        rows.append(QVariantMap{{QStringLiteral("id"), branch + QStringLiteral("#pr") + QString::number(pr.number)},
                                {QStringLiteral("depth"), depth},
                                {QStringLiteral("kind"), QStringLiteral("pullRequest")},
                                {QStringLiteral("number"), chip.number},
                                {QStringLiteral("title"), chip.title},
                                {QStringLiteral("tone"), chip.tone},
                                {QStringLiteral("border"), chip.border},
                                {QStringLiteral("symbol"), chip.symbol},
                                {QStringLiteral("word"), chip.word}});
    }
}

}  // namespace

QVariantList RepositoryTree::rows(const RepoGraph& graph, const std::optional<QString>& highlight) {
    const std::vector<RepoGraph::Branch> branches = listed(graph);
    QVariantList rows;
    if (branches.empty()) {
        return rows;
    }
    // Refers into the local copy, which must not be changed while the loop below still reads
    // `root`.
    const RepoGraph::Branch& root = branches[rootOf(branches)];
    rows.append(branchRecord(branchRow(root, isLit(root, highlight)), 0));
    appendPullRequests(rows, graph, root.name, 1);
    // Each branch is followed directly by its pull requests, one level deeper. With "main"
    // current, a pull request on "fix" gives main at 0, fix at 1 and the request at 2.
    for (const RepoGraph::Branch& branch : branches) {
        // The root is recognised by name, so another entry with the same name gets no second row
        // either.
        if (branch.name == root.name) {
            continue;
        }
        rows.append(branchRecord(branchRow(branch, isLit(branch, highlight)), 1));
        appendPullRequests(rows, graph, branch.name, 2);
    }
    return rows;
}

QString RepositoryTree::moreText(const RepoGraph& graph) {
    // The early return also keeps the unsigned subtraction below from wrapping round. With 12
    // branches the text is "+4 more branches".
    if (graph.branches.size() <= mostBranches) {
        return {};
    }
    return QStringLiteral("+%1 more branches").arg(qsizetype(graph.branches.size() - mostBranches));
}

QVariantMap RepositoryTree::of(const RepoGraph& graph, const std::optional<QString>& highlight) {
    const Header top = header(graph);
    const QVariantMap headerRecord{{QStringLiteral("title"), top.title},
                                   {QStringLiteral("hasOwner"), top.owner.has_value()},
                                   {QStringLiteral("owner"), top.owner.value_or(QString())},
                                   {QStringLiteral("branches"), top.branches},
                                   {QStringLiteral("pullRequests"), top.pullRequests},
                                   {QStringLiteral("clean"), top.clean},
                                   {QStringLiteral("state"), top.state},
                                   {QStringLiteral("stateSymbol"), top.stateSymbol},
                                   {QStringLiteral("stateColor"), top.stateColor}};
    // Optional values are handed over as a flag and a text that is empty when absent, so QML can
    // tell a missing note from an empty one.
    return {{QStringLiteral("header"), headerRecord},
            {QStringLiteral("rows"), rows(graph, highlight)},
            {QStringLiteral("more"), moreText(graph)},
            {QStringLiteral("hasNote"), graph.note.has_value()},
            {QStringLiteral("note"), graph.note.value_or(QString())}};
}

QString RepositoryTree::folderName(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    // Cleaning drops a trailing "/", which would otherwise make the last section empty:
    // "/work/site/" becomes "/work/site" and then "site".
    const QString clean = QDir::cleanPath(folder);
    // The root folder has nothing after its only "/", so it is returned as its own name.
    if (clean == QStringLiteral("/")) {
        return clean;
    }
    return clean.section(u'/', -1);
}

QString RepositoryTree::readingText(const QString& folder) {
    return QStringLiteral("Reading %1…").arg(folderName(folder));
}

QString RepositoryTree::emptyText(const QString& folder) {
    return folderName(folder) + QStringLiteral(" is not a Git repository on this computer.");
}
