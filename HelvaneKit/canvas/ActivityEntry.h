#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <tuple>
#include <vector>

// One entry of a project's activity log: who did what, with what detail and
// outcome. Read only from the log, never written back.
struct ActivityEntry {
    QDateTime at;
    QString actor;
    QString action;
    QString detail;
    QString outcome;

    // The time in seconds since 1970, the action and a hash of the detail,
    // joined by hyphens; the hash is stable within one run of the program.
    QString id() const;

    // A sentence for the fixed tool actions ("Delegated a job"), the outcome
    // of an approval capitalised ("Denied By User"), and any other action
    // without "helvane_", with spaces for "_", capitalised ("Git Push").
    QString title() const;

    // The last `last` entries of a log of one JSON object per line, oldest
    // first. A line without "action" as a text, or that is not a JSON
    // object, is skipped; an entry without a readable time takes the moment
    // of parsing.
    static std::vector<ActivityEntry> parse(QByteArrayView log, qint64 last);

    auto fields() const { return std::tie(at, actor, action, detail, outcome); }
    bool operator==(const ActivityEntry& other) const;
};
