/*
 * Copies the host's pulse into the pulse model on each canvasChanged, and sends the model's opened
 * signal back to the host with the pulse's project. The actions are read afresh at both moments,
 * so neither path relies on an earlier state.
 */
#include "HelvaneUI/conversation/ShellMastersPulse.h"

#include "HelvaneUI/shell/ShellFollow.h"

ShellMastersPulse::ShellMastersPulse(QObject* parent) : QObject(parent) {
    connect(&pulse_, &MastersPulseModel::opened, this, [this] {
        if (!shell_) {
            return;
        }
        const ShellActions& actions = shell_->host()->actions();
        if (actions.mastersPulse && actions.openMasters) {
            (*actions.openMasters)(actions.mastersPulse->projectId);
        }
    });
}

void ShellMastersPulse::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell->host(), &ShellHost::canvasChanged, this, &ShellMastersPulse::show);
    }
    show();
    emit shellChanged();
}

void ShellMastersPulse::show() {
    const ShellActions* actions = shell_ ? &shell_->host()->actions() : nullptr;
    // The conditional yields a temporary copy, which the const reference keeps alive to the end of
    // the function.
    const std::optional<MastersPulse>& pulse = actions ? actions->mastersPulse : std::optional<MastersPulse>{};
    // Without a pulse the model keeps its last one, and only the emptied messageId tells that it
    // is gone.
    if (pulse) {
        pulse_.setPulse(*pulse);
    }
    const QString id = pulse ? pulse->message.id : QString();
    if (id != messageId_) {
        messageId_ = id;
        emit messageIdChanged();
    }
}
