#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// A resumable point in the work of one attempt at a task: where the work
// stands in the repository, what it produced, which steps are done and which
// remain, the next action, and the decisions and test evidence that go with
// it. The record only carries this state: it has no content rules, and its
// times and commits are kept exactly as received.
struct Checkpoint {
    QString id;
    QString taskId;
    QString attemptId;
    qint64 epoch = 0;
    QString createdAt;
    std::optional<QString> baseSha;
    std::optional<QString> branch;
    std::optional<QString> commitSha;
    // None differs from an empty list.
    std::optional<QStringList> artifactIds;
    QStringList completedSteps;
    QStringList remainingSteps;
    QString nextAction;
    std::optional<QStringList> decisionIds;
    std::optional<QStringList> testEvidenceIds;
    bool portable = false;

    static platform::Result<Checkpoint> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const Checkpoint& other) const;
};

size_t qHash(const Checkpoint& checkpoint, size_t seed = 0);
