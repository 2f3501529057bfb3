#pragma once

#include "HelvaneKit/connect/ExecutionEnvironment.h"
#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

// One agent at work on a task, as the workspace screens list it.
struct AgentRow {
    QString id;
    ProviderKind provider = ProviderKind::claude;
    QString title;
    QString projectId;
    QString projectName;
    // Display name of the member the agent works for.
    QString owner;
    ExecutionEnvironment environment = ExecutionEnvironment::local;
    TaskState state = TaskState::queued;
    // The latest event's text, shown as it stands.
    QString lastEvent;

    bool operator==(const AgentRow&) const = default;
};

size_t qHash(const AgentRow& agent, size_t seed = 0);
