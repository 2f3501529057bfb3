#pragma once

#include "HelvaneKit/connect/AgentRow.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the phone's agent screen shows of one agent row, as the snapshot
// had it when the screen was made: which AI it is and in what state, its
// latest event, owner, place and project, and while it is active the Pause
// and Stop buttons, which call back their creator and nothing else.
class PhoneAgentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY agentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY agentChanged)
    Q_PROPERTY(QString back READ back NOTIFY agentChanged)
    // The provider by its raw value, and its display name.
    Q_PROPERTY(QString provider READ provider NOTIFY agentChanged)
    Q_PROPERTY(QString providerName READ providerName NOTIFY agentChanged)
    // The task state by its wire name.
    Q_PROPERTY(QString state READ state NOTIFY agentChanged)
    Q_PROPERTY(bool active READ active NOTIFY agentChanged)
    Q_PROPERTY(QString lastEvent READ lastEvent NOTIFY agentChanged)
    Q_PROPERTY(QString owner READ owner NOTIFY agentChanged)
    Q_PROPERTY(QString environmentLabel READ environmentLabel NOTIFY agentChanged)
    Q_PROPERTY(QString projectName READ projectName NOTIFY agentChanged)
    // The screen's fixed texts: now, latestEvent, details, owner, runsOn,
    // project, liveFooter, liveOutput, evidence, pause, stop.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneAgentModel(QObject* parent = nullptr);

    void setAgent(const AgentRow& agent);
    const AgentRow& agent() const { return agent_; }
    // Left out, a button does nothing.
    void setOnPause(std::function<void()> onPause) { onPause_ = std::move(onPause); }
    void setOnStop(std::function<void()> onStop) { onStop_ = std::move(onStop); }

    QString title() const { return agent_.title; }
    // The project's name, a middle dot and the place it runs, also when
    // the name is empty.
    QString subtitle() const;
    QString back() const { return agent_.projectName; }
    QString provider() const { return agent_.provider.rawValue(); }
    QString providerName() const { return agent_.provider.displayName(); }
    QString state() const { return agent_.state.rawValue(); }
    // Pause and Stop show, and the tile runs, only while this holds.
    bool active() const { return agent_.state.isActive(); }
    QString lastEvent() const { return agent_.lastEvent; }
    QString owner() const { return agent_.owner; }
    QString environmentLabel() const;
    QString projectName() const { return agent_.projectName; }
    static QVariantMap texts();

    Q_INVOKABLE void pause() const;
    Q_INVOKABLE void stop() const;

signals:
    void agentChanged();

private:
    AgentRow agent_;
    std::function<void()> onPause_;
    std::function<void()> onStop_;
};
