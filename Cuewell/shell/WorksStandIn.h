#pragma once

#include <QUuid>

#include <functional>

// Stands in for the works store until it is built: it keeps no works, so
// no current work reaches the prompter and no editor is ever asked for.
class WorksStandIn {
public:
    // Called with a work's id when its editor should open; set by the shell.
    std::function<void(QUuid)> onEdit = [](QUuid) {};
};
