/*
 * Keeps a history page model over the host's current history source. The model is replaced whole
 * rather than refilled, on a change of shell and when the host's source appears or goes away.
 */
#include "HelvaneUI/conversation/ShellHistoryPage.h"

#include "HelvaneUI/shell/ShellFollow.h"

ShellHistoryPage::ShellHistoryPage(QObject* parent) : QObject(parent), model_(new HistoryPageModel(this)) {}

void ShellHistoryPage::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell->host(), &ShellHost::pagesChanged, this, [this] {
            // pagesChanged may fire while the source is neither gained nor lost, and then the
            // model stays as it is.
            if (shell_->host()->hasHistory() != sourced_) {
                show();
            }
        });
    }
    show();
    emit shellChanged();
}

void ShellHistoryPage::show() {
    const std::optional<HistorySource> source = shell_ ? shell_->host()->actions().history : std::nullopt;
    sourced_ = source.has_value();
    HistoryPageModel* previous = model_;
    model_ = new HistoryPageModel(source.value_or(HistorySource{}), this);
    emit modelChanged();
    // The old model goes only after modelChanged has moved readers to the new one, and through the
    // event loop, so a caller still inside it can finish.
    previous->deleteLater();
}
