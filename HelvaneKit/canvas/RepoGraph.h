#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <tuple>
#include <vector>

// One working copy as the repository block shows it: its branches with their
// tracking state, its uncommitted changes and its pull requests. The host
// builds it; the two readers below only turn text into values.
//
// Nothing here runs git: the listing comes from GitRunner::branchListing,
// run in a folder that passed CanvasPaths::confine, which lets nothing of
// the repository's own configuration run.
struct RepoGraph {
    struct Branch {
        QString name;
        bool current = false;
        std::optional<QString> upstream;
        qint64 ahead = 0;
        qint64 behind = 0;
        bool gone = false;
        QString when;
        QString subject;
        bool remoteOnly = false;

        const QString& id() const { return name; }
        // The age of the last commit as a compact token ("3m", "2h", "1d").
        QString age() const;

        auto fields() const {
            return std::tie(name, current, upstream, ahead, behind, gone, when, subject, remoteOnly);
        }
        bool operator==(const Branch& other) const;
    };

    struct PullRequest {
        qint64 number = 0;
        QString title;
        QString branch;
        QString checks;
        bool draft = false;

        qint64 id() const { return number; }

        auto fields() const { return std::tie(number, title, branch, checks, draft); }
        bool operator==(const PullRequest& other) const;
    };

    QString name;
    QString folder;
    std::vector<Branch> branches;
    qint64 uncommitted = 0;
    std::vector<PullRequest> pullRequests;
    std::optional<QString> github;
    std::optional<QString> note;

    // A listing of branch references, one per line with seven fields joined
    // by "|": "*" for the current branch, the full reference name, the short
    // name, the upstream's short name, the tracking text ("[ahead 2, behind
    // 1]", "[gone]"), the relative age and the subject, which may itself hold
    // "|". This is what
    //   for-each-ref --format='%(HEAD)|%(refname)|%(refname:short)|
    //   %(upstream:short)|%(upstream:track)|%(committerdate:relative)|
    //   %(subject)' refs/heads refs/remotes
    // prints (without the line breaks). Local branches come first, then the
    // remote branches no local branch tracks; remote HEAD pointers and lines
    // of another shape are skipped.
    static std::vector<Branch> parseRefs(QStringView listing);

    // "3 minutes ago" gives "3m", "2 years, 3 months ago" "2y", "yesterday"
    // "1d", anything with "now" or "second" "now"; a text without a number
    // and unit comes back unchanged.
    static QString compactAge(const QString& age);

    auto fields() const { return std::tie(name, folder, branches, uncommitted, pullRequests, github, note); }
    bool operator==(const RepoGraph& other) const;
};
