#include "HelvaneUI/shell/HomeAnswerModel.h"

#include "HelvaneKit/conversation/GuiThread.h"

void HomeAnswerModel::setShell(NotchShellModel* shell) {
    if (shell == shell_) {
        return;
    }
    shell_ = shell;
    homeanswerinputs::follow(shell, this, following_, [this] { update(); });
    emit shellChanged();
    update();
}

void HomeAnswerModel::openChat(const char* from) const {
    requireGuiThread(this, from);
    if (shell_) {
        shell_->host()->actions().openRoute(ShellRoute::chat);
    }
}
