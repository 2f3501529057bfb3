/*
 * Points a home answer piece at a shell and routes its Chat press to that shell's host.
 */
#include "HelvaneUI/shell/HomeAnswerModel.h"

#include "HelvaneKit/conversation/GuiThread.h"

void HomeAnswerModel::setShell(NotchShellModel* shell) {
    if (shell == shell_) {
        return;
    }
    shell_ = shell;
    // Given the new shell, so a later change there reruns `update()`.
    homeanswerinputs::follow(shell, this, following_, [this] { update(); });
    emit shellChanged();
    update();
}

void HomeAnswerModel::openChat(ShellControlActions::Control control, const char* from) const {
    requireGuiThread(this, from);
    if (shell_) {
        ShellControlActions::press(shell_->host()->actions(), control);
    }
}
