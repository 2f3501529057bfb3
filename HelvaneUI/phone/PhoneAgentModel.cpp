/*
 * Keeps a copy of one agent row and derives what the screen shows from it on each read. setAgent()
 * replaces the whole row and signals once for all the properties that depend on it, even if the
 * new row is equal. pause() and stop() leave the row alone, so the shown state changes only with
 * another setAgent().
 */
#include "HelvaneUI/phone/PhoneAgentModel.h"

#include "HelvaneKit/contracts/WireEnum.h"

PhoneAgentModel::PhoneAgentModel(QObject* parent) : QObject(parent) {}

void PhoneAgentModel::setAgent(const AgentRow& agent) {
    agent_ = agent;
    emit agentChanged();
}

QString PhoneAgentModel::subtitle() const {
    return agent_.projectName + QStringLiteral(" · ") + environmentLabel();
}

QString PhoneAgentModel::environmentLabel() const {
    // The label is the wire value itself, so changing that value changes the text on screen.
    return WireEnum<ExecutionEnvironment>::rawValue(agent_.environment);
}

QVariantMap PhoneAgentModel::texts() {
    return {{QStringLiteral("now"), QStringLiteral("Now")},
            {QStringLiteral("latestEvent"), QStringLiteral("Latest event")},
            {QStringLiteral("details"), QStringLiteral("Details")},
            {QStringLiteral("owner"), QStringLiteral("Owner")},
            {QStringLiteral("runsOn"), QStringLiteral("Runs on")},
            {QStringLiteral("project"), QStringLiteral("Project")},
            {QStringLiteral("liveFooter"),
             QStringLiteral("Live output, tools and evidence open from here once the runner streams them (M1).")},
            {QStringLiteral("liveOutput"), QStringLiteral("Live output")},
            {QStringLiteral("evidence"), QStringLiteral("Evidence")},
            {QStringLiteral("pause"), QStringLiteral("Pause")},
            {QStringLiteral("stop"), QStringLiteral("Stop")}};
}

void PhoneAgentModel::pause() const {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (onPause_) {
        onPause_();
    }
}

void PhoneAgentModel::stop() const {
    if (onStop_) {
        onStop_();
    }
}
