#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// The AI work done earlier in a folder: how many Claude Code and Codex
// conversations and helper jobs were found, and the days it spans.
struct PastWork {
    qint64 claude = 0;
    qint64 codex = 0;
    qint64 jobs = 0;
    // The first and the last day of that work.
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;

    qint64 total() const { return claude + codex + jobs; }

    // One line such as "2 Claude Code and 1 Codex conversations · 1 helper
    // job · 3 Mar – 9 Apr": the conversations, the jobs, then (only with
    // both days) the days, each as the day of the month and the short month
    // in the order the locale writes them, one day alone when both fall on
    // the same day of the locale's calendar. Counts below 1 add nothing and
    // are written as plain digits. Empty when nothing is left. In the user's
    // locale, calendar and time zone as they are when it is asked.
    QString line() const;
    // The same in an ICU locale ("de_DE", "ja_JP@calendar=japanese") and an
    // IANA time zone.
    QString line(const QString& locale, const QByteArray& timeZone) const;

    bool operator==(const PastWork&) const = default;
};

size_t qHash(const PastWork& work, size_t seed = 0);
