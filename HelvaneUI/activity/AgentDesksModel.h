#pragma once

#include "HelvaneUI/activity/AgentDesks.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The desks view's tiles from what the host hands in: its projects, the
// assistant's status, whether the assistant works and is reachable, and
// what a tapped worker tile opens. Rebuilt whenever an input changes.
class AgentDesksModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The assistant's tile first, then the desks: {key, title, detail,
    // provider, active, assistant, accessibleLabel}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY tilesChanged)

public:
    explicit AgentDesksModel(QObject* parent = nullptr);

    void setProjects(QList<ShellProject> projects);
    void setAssistant(std::optional<QString> status, bool active, bool connected);
    void setOpenProject(std::function<void(const QString&)> openProject);

    const QList<AgentDesks::Desk>& desks() const { return desks_; }
    QVariantList tiles() const { return tiles_; }
    bool empty() const { return desks_.isEmpty(); }

    // The tile at that position; the assistant's (0) opens nothing.
    Q_INVOKABLE void open(int tile);

signals:
    void tilesChanged();

private:
    void rebuild();

    QList<ShellProject> projects_;
    std::optional<QString> status_;
    bool active_ = false;
    bool connected_ = false;
    QList<AgentDesks::Desk> desks_;
    QVariantList tiles_;
    std::function<void(const QString&)> openProject_;
};
