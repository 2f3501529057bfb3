#pragma once

#include "HelvaneUI/shell/ShellProject.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The projects an agents flow block shows, as QML hands them from the
// dispatcher to the block: shared and never changed.
class AgentsFlowProjects {
    Q_GADGET
    QML_VALUE_TYPE(agentsflowprojects)
    Q_PROPERTY(int count READ count)

public:
    AgentsFlowProjects();
    explicit AgentsFlowProjects(QList<ShellProject> projects);

    const QList<ShellProject>& projects() const { return *projects_; }
    int count() const { return int(projects_->size()); }

    bool operator==(const AgentsFlowProjects& other) const {
        return projects_ == other.projects_ || *projects_ == *other.projects_;
    }

private:
    std::shared_ptr<const QList<ShellProject>> projects_;
};
