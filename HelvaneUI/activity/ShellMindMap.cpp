/*
 * Passes the shell's projects and live items to the map it owns, and the map's stop requests to
 * the shell's host.
 */
#include "HelvaneUI/activity/ShellMindMap.h"

#include "HelvaneUI/shell/ShellFollow.h"

ShellMindMap::ShellMindMap(QObject* parent) : QObject(parent) {
    map_.setStop([this](const QString& id) {
        if (shell_) {
            shell_->host()->stopNow(id);
        }
    });
}

void ShellMindMap::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell, &NotchShellModel::dataChanged, this, &ShellMindMap::show);
        connect(shell->host(), &ShellHost::liveWorkChanged, this, &ShellMindMap::show);
    }
    show();
    emit shellChanged();
}

// Both inputs are set on each call, whichever signal came, and without a shell both become empty
// lists, so no old lanes remain.
void ShellMindMap::show() {
    map_.setProjects(shell_ ? shell_->data().projects : QList<ShellProject>());
    map_.setNow(shell_ ? shell_->host()->actions().now : QList<NowItem>());
}
