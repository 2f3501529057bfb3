#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What one agent or goal is doing now, as the live activity reports it.
// Goals have ids beginning "goal-". Not the phone snapshot's item
// (MacSnapshotNowItem): this one is what the shell's rows read.
//
// Beside the record stand the rules every live surface shares: when a
// working item counts as silent, the order of states, a goal's step line,
// the counts and the one-line summary, and the reader of a board's goal
// line. None reads the clock: `now` is always given. Plain values, usable
// on any thread.
struct NowItem {
    struct State {
        enum class Case {
            waitingForYou,
            waitingOn,
            stopped,
            working,
            // Working, but no sign of life for a while.
            silent,
            done
        };
        Case kind = Case::working;
        // What the item waits for or why it stopped; empty for the others.
        QString text;

        static State waitingForYou(QString text) { return {Case::waitingForYou, std::move(text)}; }
        static State waitingOn(QString text) { return {Case::waitingOn, std::move(text)}; }
        static State stopped(QString text) { return {Case::stopped, std::move(text)}; }
        static State working() { return {Case::working, QString()}; }
        static State silent() { return {Case::silent, QString()}; }
        static State done() { return {Case::done, QString()}; }

        bool operator==(const State&) const = default;
    };

    QString id;
    QString who;
    std::optional<ProviderKind> provider;
    QString title;
    // May hold several lines.
    std::optional<QString> detail;
    State state;
    // The name of the project the item belongs to.
    std::optional<QString> project;
    // When the work began.
    QDateTime since;
    // The last sign of progress.
    std::optional<QDateTime> lastSign;
    // Whether the user may stop the work from a list.
    bool canStop = false;
    // How long, in seconds, a working item may show no progress before it
    // counts as silent; none is never.
    std::optional<double> silentAfter;
    // Progress: for a goal, steps done of steps in all.
    std::optional<qint64> done;
    std::optional<qint64> total;
    std::optional<QString> unit;
    std::optional<double> pct;
    // What the host found when progress stopped.
    std::optional<QString> evidence;

    // One step of a goal: its title and its status, as the board says.
    struct Step {
        QString title;
        QString status;
        bool operator==(const Step&) const = default;
    };
    QList<Step> steps;

    bool isGoal() const { return id.startsWith(u"goal-"); }
    // The item at `now`: a working item quiet for longer than `silentAfter`
    // (from its last sign, else from `since`) is silent.
    NowItem at(const QDateTime& now) const;
    // Goals -1, waiting for you 0, stopped and silent 1, working 2,
    // waiting on 3, done 4; lower first.
    int rank() const;
    // A goal's "2/5 steps", when it has a total of at least one.
    std::optional<QString> stepsLine() const;

    // Items working at `now`, goals left out.
    static int workingCount(const QList<NowItem>& items, const QDateTime& now);
    // "1 needs you · 2 stuck · 3 working · 1 waiting", each part only when
    // its count is above zero; none when no part is.
    static std::optional<QString> summary(const QList<NowItem>& items, const QDateTime& now);
    // "Goal: <title> — <n> <step>: <status>; …" as a title and its steps;
    // none for a line that does not begin "Goal: ".
    static std::optional<std::pair<QString, QList<Step>>> boardGoal(QStringView line);

    bool operator==(const NowItem&) const = default;
};
