/*
 * Joins the composer and the talk stage to whichever shell is set. Composer events go out to the
 * shell's host, and host and shell changes come back through show, which copies the current store,
 * projects and runner state into the composer. The outward connections are made once in the
 * constructor, while the inward ones are made for each shell that setShell takes on.
 */
#include "HelvaneUI/conversation/ShellConversation.h"

#include "HelvaneUI/shell/ExpandedShellRules.h"
#include "HelvaneUI/shell/ShellFollow.h"

ShellConversation::ShellConversation(QObject* parent) : QObject(parent) {
    composer_.setSurface(Surface::notch);
    composer_.setStyle(ComposerModel::Style::shell);
    composer_.setShowScope(true);
    // The lambdas look up shell_ when the signal fires, so these connections stay right across a
    // change of shell and do nothing without one, or once the shell has been destroyed and the
    // QPointer has gone null.
    connect(&composer_, &ComposerModel::submitted, this, [this] {
        if (shell_) {
            shell_->host()->submit();
        }
    });
    connect(&composer_, &ComposerModel::focusChange, this, [this](bool focused) {
        if (shell_) {
            shell_->host()->composerFocusChanged(focused);
        }
    });
    connect(&composer_, &ComposerModel::reconnectAsked, this, [this] {
        if (shell_) {
            shell_->host()->reconnectRunner();
        }
    });
    connect(&composer_, &ComposerModel::answerHereAsked, this, [this] {
        if (shell_) {
            shell_->host()->sendOnThisMac();
        }
    });
}

void ShellConversation::followHooksOf(QQuickItem* item) {
    composer_.followHooksOf(item);
}

void ShellConversation::endTalk() const {
    // The hook is a callable that may be unset, and calling an empty std::function would throw.
    if (composer_.hooks().toggleTalk) {
        composer_.hooks().toggleTalk();
    }
}

void ShellConversation::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell, &NotchShellModel::inputsChanged, this, &ShellConversation::show);
        connect(shell, &NotchShellModel::dataChanged, this, &ShellConversation::show);
        connect(shell->host(), &ShellHost::composerChanged, this, &ShellConversation::show);
    }
    // The composer is refilled before shellChanged goes out, so listeners already read the new
    // shell's state.
    show();
    emit shellChanged();
}

void ShellConversation::show() {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    // The composer's store stands for both models in this test, so the two have to be set together
    // or the talk stage would stay on an old store.
    if (composer_.store() != store) {
        composer_.setStore(store);
        talk_.setStore(store);
    }
    // Without a shell both stores are null, but the composer's other settings keep their last
    // values.
    if (!shell_) {
        return;
    }
    const ShellActions& actions = shell_->host()->actions();
    composer_.setProjects(expandedshellrules::projectChoices(shell_->data()));
    composer_.setSendAvailable(expandedshellrules::sendAvailable(actions, shell_->data()));
    composer_.setBlockedReason(actions.runnerIssue);
    composer_.setCanReconnect(actions.reconnectRunner.has_value());
    composer_.setCanSendHere(actions.sendOnThisMac.has_value());
    composer_.setFocusRequested(actions.composerFocused);
}
