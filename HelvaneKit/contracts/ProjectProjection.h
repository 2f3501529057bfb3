#pragma once

#include "HelvaneKit/contracts/EventEnvelope.h"
#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <deque>
#include <optional>

// Folds one project's event stream into what the surfaces show: each task's
// state with its runner and provider, online runners, known resources,
// approvals waiting for the user, unread results, and four counters. Events
// are taken strictly in sequence; a repeated id within the dedup window is a
// duplicate, an old number is stale, and a jump ahead is a gap after which
// the holder fetches a snapshot. A plain value: copies are independent.
//
// Ids are held in composed (NFC) form, so canonically equal ids are one id.
class ProjectProjection {
public:
    struct TaskView {
        QString id;
        TaskState state;
        // The runner named by the latest event that named one.
        std::optional<QString> runnerId;
        // The provider named by the event that created the view.
        std::optional<ProviderKind> provider;
        // seq of the event that last changed the view.
        qint64 updatedSeq = 0;

        bool operator==(const TaskView&) const = default;
    };

    struct Counters {
        qint64 resources = 0;
        qint64 working = 0;
        qint64 ready = 0;
        qint64 needsYou = 0;

        bool operator==(const Counters&) const = default;
    };

    struct ApplyResult {
        enum class Kind {
            gap,
            rejected,
            applied,
            duplicate,
            stale
        };
        Kind kind;
        // gap: the next expected number and the one that came.
        qint64 expected = 0;
        qint64 got = 0;
        // rejected: "foreign project" or "invalid event".
        QString reason;

        static ApplyResult gap(qint64 expected, qint64 got) { return {Kind::gap, expected, got, {}}; }
        static ApplyResult rejected(QString reason) { return {Kind::rejected, 0, 0, std::move(reason)}; }
        static ApplyResult of(Kind kind) { return {kind, 0, 0, {}}; }

        bool operator==(const ApplyResult&) const = default;
    };

    // The next expected event is afterSeq + 1; the last dedupWindow applied
    // event ids are remembered.
    ProjectProjection(QString projectId, qint64 afterSeq, qint64 dedupWindow);

    ApplyResult apply(const EventEnvelope& event);

    // Replaces the state with a snapshot taken at seq (which may be lower than
    // lastSeq) and clears needsReplay; remembered event ids stay. Each task id
    // should come once; of repeats the last view is kept.
    void applySnapshot(qint64 seq, const QList<TaskView>& tasks, const QSet<QString>& resources,
                       const QSet<QString>& onlineRunners, const QSet<QString>& pendingApprovals,
                       const QSet<QString>& unreadResults);

    void markRead(const QString& resultId);

    Counters counters() const;

    const QString& projectId() const { return projectId_; }
    qint64 lastSeq() const { return lastSeq_; }
    bool needsReplay() const { return needsReplay_; }
    const QHash<QString, TaskView>& tasks() const { return tasks_; }
    const QSet<QString>& onlineRunners() const { return onlineRunners_; }
    const QSet<QString>& resources() const { return resources_; }
    const QSet<QString>& pendingApprovals() const { return pendingApprovals_; }
    const QSet<QString>& unreadResults() const { return unreadResults_; }

    bool operator==(const ProjectProjection&) const = default;

    // The state each task event type sets, unless its payload names one.
    static const QHash<QString, TaskState>& typeToState();

private:
    // How the other event types change one of the id sets.
    struct SetRule {
        QSet<QString> ProjectProjection::*set;
        QString key;
        bool add;
    };
    static const QHash<QString, SetRule>& setRules();

    void remember(const QString& eventId);
    void reduce(const EventEnvelope& event);
    void reduceTask(const EventEnvelope& event);

    QString projectId_;
    qint64 lastSeq_ = 0;
    bool needsReplay_ = false;
    QHash<QString, TaskView> tasks_;
    QSet<QString> onlineRunners_;
    QSet<QString> resources_;
    QSet<QString> pendingApprovals_;
    QSet<QString> unreadResults_;
    std::deque<QString> seenEventIds_;
    QSet<QString> seenSet_;
    qint64 dedupWindow_ = 0;
};
