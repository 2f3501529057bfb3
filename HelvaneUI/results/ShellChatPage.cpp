/*
 * Keeps the chat rows in step with the shell. Changes to the shell's inputs, canvas or host views
 * run `show`, which hands the rows their data, while changed hooks run `showLooks`, which hands
 * them the functions that draw it. Shell and rows may be set in either order, since both methods
 * do nothing until there are rows.
 */
#include "HelvaneUI/results/ShellChatPage.h"

#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/results/MessageBubbleLook.h"
#include "HelvaneUI/shell/ShellFollow.h"

ShellChatPage::ShellChatPage(QObject* parent) : QObject(parent) {
    connect(&actions_, &BubbleActions::hooksChanged, this, &ShellChatPage::showLooks);
}

void ShellChatPage::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell, &NotchShellModel::inputsChanged, this, &ShellChatPage::show);
        connect(shell, &NotchShellModel::dataChanged, this, &ShellChatPage::shellDataChanged);
        for (auto signal : {&ShellHost::canvasChanged, &ShellHost::hostViewsChanged}) {
            connect(shell->host(), signal, this, &ShellChatPage::show);
        }
    }
    show();
    emit shellChanged();
    emit shellDataChanged();
}

void ShellChatPage::setRows(ChatRows* rows) {
    if (rows_ != rows) {
        rows_ = rows;
        // The looks go in before the store, so the rows can already draw messages when these
        // arrive.
        showLooks();
        show();
        emit rowsChanged();
    }
}

CanvasShellData ShellChatPage::shellData() const {
    return shell_ ? CanvasShellData(shell_->data()) : CanvasShellData();
}

void ShellChatPage::show() {
    if (!rows_) {
        return;
    }
    if (!shell_) {
        // Without a shell only the store and view state are cleared; the shelf and repository
        // status keep their last values.
        rows_->setStore(nullptr);
        rows_->setViewState(nullptr);
        return;
    }
    const ShellActions& actions = shell_->host()->actions();
    rows_->setViewState(shell_->viewState());
    rows_->setShelf(actions.visualShelf);
    rows_->setRepositoryStatus(actions.repositoryStatus.has_value(), actions.repositoryStatusID);
    // Set last, after the view state, shelf and status.
    rows_->setStore(shell_->store());
}

void ShellChatPage::showLooks() {
    if (!rows_) {
        return;
    }
    // Hooks and documents are read through the page at each call, so the page must outlive the
    // rows' use of this function.
    rows_->setLooks({[this](const ConversationMessage& message) {
                         return messagebubblelook::of(message, false, actions_.hooks(), documents_);
                     },
                     [](const CanvasView& view) { return QVariant::fromValue(CanvasViewValue(view)); }});
}
