#pragma once

#include <QSet>
#include <QString>

#include <optional>
#include <tuple>

// One event of a repository's history shown by a git block: a pull request,
// merge, pull, push, rebase, branch or commit.
struct GitEvent {
    QString action;
    QString from;
    QString to;
    QString note;
    std::optional<qint64> count;
    std::optional<QString> url;

    // The seven action words a git block may carry; "commit" is the fallback.
    static const QSet<QString>& actions();

    auto fields() const { return std::tie(action, from, to, note, count, url); }
    bool operator==(const GitEvent& other) const;
};
