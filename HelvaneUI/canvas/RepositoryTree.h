#pragma once

#include "HelvaneKit/canvas/RepoGraph.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

// What the repository tree block draws of a repository: the header, the
// rows handed to the thread tree (the current branch as the root, the
// other drawn branches under it, each branch's pull requests under it),
// the line for the branches left out, and its texts.
struct RepositoryTree {
    struct Header {
        QString title;
        // "acme ·" for a slug "acme/site"; none without a "/".
        std::optional<QString> owner;
        QString branches;      // "1 branch", "9 branches"
        QString pullRequests;  // "· 3 PR", empty for none
        bool clean = true;
        QString state;  // "Clean", "3 changed"
        QString stateSymbol;
        QColor stateColor;
    };

    struct BranchRow {
        QString id;
        QString name;  // without "origin/" for a branch only a remote has
        bool current = false;
        bool remoteOnly = false;
        bool lit = false;
        QColor dot;
        QColor avatarFill;
        QString symbol;
        QString ahead;  // "↑2", empty for none
        QString behind;
        bool gone = false;
        QString age;  // "3h"
        QString subject;
    };

    static constexpr size_t mostBranches = 8;

    // The branches drawn: the first eight, in the repository's order.
    static std::vector<RepoGraph::Branch> listed(const RepoGraph& graph);
    // The root among them: the first current one, else the first.
    static size_t rootOf(const std::vector<RepoGraph::Branch>& listed);
    // Whether a branch lights up for the highlight: its name or subject
    // holds it, in any letter case of the user's language; an absent or
    // empty highlight lights none.
    static bool isLit(const RepoGraph::Branch& branch, const std::optional<QString>& highlight);

    static Header header(const RepoGraph& graph);
    static BranchRow branchRow(const RepoGraph::Branch& branch, bool lit);
    // The thread tree's rows: maps with `id`, `depth` and `kind` ("branch"
    // or "pullRequest") and the fields their row draws.
    static QVariantList rows(const RepoGraph& graph, const std::optional<QString>& highlight);
    // "+4 more branches" (the same words for one), empty when all show.
    static QString moreText(const RepoGraph& graph);
    // The header, rows, hidden-branch line and note as QML reads them.
    static QVariantMap of(const RepoGraph& graph, const std::optional<QString>& highlight);

    // The folder's last path component, a trailing "/" ignored.
    static QString folderName(const QString& folder);
    static QString readingText(const QString& folder);
    static QString emptyText(const QString& folder);
};
