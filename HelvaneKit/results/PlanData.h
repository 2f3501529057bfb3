#pragma once

#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>
#include <QStringList>

// A plan of work, approved by its id and revision together; its steps are in
// plan order, each with its owner, AI provider, state and the steps it waits
// for (named by id, never checked).
struct PlanData : FieldwiseValue<PlanData> {
    struct Step : FieldwiseValue<Step> {
        Step() = default;
        Step(QString id, QString title, QString owner, ProviderKind provider, QString when, TaskState state,
             QStringList dependsOn)
            : id(std::move(id)),
              title(std::move(title)),
              owner(std::move(owner)),
              provider(provider),
              when(std::move(when)),
              state(state),
              dependsOn(std::move(dependsOn)) {}

        QString id;
        QString title;
        // Who carries the step out, as a display name.
        QString owner;
        ProviderKind provider = ProviderKind::claude;
        // When the step runs, as display text.
        QString when;
        TaskState state = TaskState::scheduled;
        QStringList dependsOn;

        auto fields() const { return std::tie(id, title, owner, provider, when, state, dependsOn); }
    };

    PlanData() = default;
    PlanData(QString planId, qint64 revision, QString title, QList<Step> steps, QString costNote)
        : planId(std::move(planId)),
          revision(revision),
          title(std::move(title)),
          steps(std::move(steps)),
          costNote(std::move(costNote)) {}

    QString planId;
    qint64 revision = 0;
    QString title;
    QList<Step> steps;
    // What the plan is expected to cost.
    QString costNote;

    auto fields() const { return std::tie(planId, revision, title, steps, costNote); }
};
