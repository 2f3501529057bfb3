#pragma once

#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/NowItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The live deck's rows: the work running now and the results that just
// came back, from the shell's activity items and live results at a given
// moment, most pressing first; and the short age texts of a row. Pure
// values and functions, usable on any thread; nothing reads the clock.
class LiveDeck {
public:
    LiveDeck() = delete;

    struct Row {
        struct Kind {
            enum class Case {
                goal,
                ended,
                work,
                waiting,
                stuck,
                back
            };
            Case kind = Case::work;
            // A goal's steps.
            qint64 done = 0;
            qint64 total = 0;
            // Whether a watched job that ended finished well.
            bool ok = false;

            static Kind goal(qint64 done, qint64 total) { return {Case::goal, done, total, false}; }
            static Kind ended(bool ok) { return {Case::ended, 0, 0, ok}; }
            static Kind work() { return {Case::work, 0, 0, false}; }
            static Kind waiting() { return {Case::waiting, 0, 0, false}; }
            static Kind stuck() { return {Case::stuck, 0, 0, false}; }
            static Kind back() { return {Case::back, 0, 0, false}; }
            bool operator==(const Kind&) const = default;
        };

        QString id;
        Kind kind;
        std::optional<ProviderKind> provider;
        QString title;
        QString stage;
        QString who;
        QDateTime since;
        std::optional<QDateTime> lastSign;
        // The detail's lines after its first, joined by line feeds.
        QString history;
        bool canStop = false;
        std::optional<QString> project;
        std::optional<qint64> done;
        std::optional<qint64> total;
        std::optional<QString> unit;
        std::optional<double> pct;

        // Progress from 0 up to 1: steps done of all, else the percentage;
        // none without either. Capped at 1, not floored.
        std::optional<double> fraction() const;
        bool operator==(const Row&) const = default;
    };

    // Results unread for less than this long come back as rows.
    static constexpr qint64 resultsKeptSeconds = 43'200;

    // The rows at `at`: goals, then the stuck and failed, then work and
    // waiting, then the finished, each group in input order; then the
    // unread results of the last 12 hours.
    static QList<Row> rows(const QList<NowItem>& items, const QList<LiveResult>& results, const QDateTime& at);
    // "ended just now", "moved 10m ago", "back 5m", or the bare time.
    static QString age(const Row& row, const QDateTime& now);
    // "now" under a minute, "5m", "2h 0m"; no days.
    static QString ago(const QDateTime& start, const QDateTime& now);
};
