/*
 * Both constructors allocate a list, the default one an empty list, so projects() has something to
 * dereference.
 */
#include "AgentsFlowProjects.h"

AgentsFlowProjects::AgentsFlowProjects() : projects_(std::make_shared<const QList<ShellProject>>()) {}

AgentsFlowProjects::AgentsFlowProjects(QList<ShellProject> projects)
    : projects_(std::make_shared<const QList<ShellProject>>(std::move(projects))) {}
