/*
 * Hashes an agent row over the same members its equality compares, so equal rows hash alike.
 */
#include "HelvaneKit/connect/AgentRow.h"

#include <QHashFunctions>

size_t qHash(const AgentRow& agent, size_t seed) {
    seed = qHashMulti(seed, agent.id, agent.provider, agent.title, agent.projectId, agent.projectName, agent.owner);
    seed = WireEnum<ExecutionEnvironment>::hash(agent.environment, seed);
    return qHashMulti(seed, agent.state, agent.lastEvent);
}
