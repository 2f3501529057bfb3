#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/DesiredState.h"
#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// One unit of agent work inside a project, as it travels between the
// platform's server, runners and devices. Built and decoded without checks;
// validate() applies the content rules.
struct AgentTask {
    QString id;
    QString projectId;
    QString title;
    TaskState state;
    DesiredState desiredState;
    qint64 version = 0;
    QString profile;
    QStringList acceptance;
    std::optional<QStringList> dependencyIds;
    // Minor currency units.
    std::optional<qint64> budgetMinor;
    std::optional<QString> currency;
    std::optional<QString> deadline;

    // The first broken rule, in a fixed order, as a "task: " message.
    platform::Outcome<ContractError> validate() const;

    static platform::Result<AgentTask> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const AgentTask& other) const;
};

size_t qHash(const AgentTask& task, size_t seed = 0);
