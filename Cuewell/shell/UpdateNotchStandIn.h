#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>

// Stands in for the update notch until it is built: it never shows, so
// there is nothing to close and no notes page to open.
class UpdateNotchStandIn {
public:
    bool showing() const { return false; }
    // The install button's action; set by the shell.
    std::function<void()> onUpdate = [] {};
    // The page after a restart into a new version, with its notes.
    void back(const QStringList& notes);
    QCoro::Task<> close();
};
