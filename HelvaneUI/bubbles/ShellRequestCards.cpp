/*
 * Keeps four cards in step with the requests waiting at the shell's host and sends their answers
 * back. `setShell` subscribes to the host's prompt changes, and `show` then copies the first
 * request of each kind into its card. Three cards are permanent members wired once in the
 * constructor, while the secret card is replaced for each new request. The stored ids tie an
 * answer to its request and tell `show` whether a request is new.
 */
#include "HelvaneUI/bubbles/ShellRequestCards.h"

#include "HelvaneUI/shell/ShellControlActions.h"
#include "HelvaneUI/shell/ShellFollow.h"

ShellRequestCards::ShellRequestCards(QObject* parent) : QObject(parent) {
    // These connections last as long as the object and look up the shell and the id when the
    // signal fires. A change of shell or request therefore needs no rewiring, and without a shell
    // the answer is dropped.
    connect(&signIn_, &SignInCardModel::acted, this, [this] {
        if (shell_) {
            shell_->host()->signInAction(signInId_);
        }
    });
    connect(&signIn_, &SignInCardModel::cancelled, this, [this] {
        if (shell_) {
            shell_->host()->signInCancel(signInId_);
        }
    });
    connect(&keyShare_, &KeyShareCardModel::given, this, [this](const QString& name) {
        if (shell_) {
            shell_->host()->answerKeyShare(keyShareId_, name);
        }
    });
    connect(&keyShare_, &KeyShareCardModel::declined, this, [this] {
        if (shell_) {
            // An empty name is how a refusal is told apart from a chosen key.
            shell_->host()->answerKeyShare(keyShareId_, QString());
        }
    });
    connect(&handoff_, &HandoffCardModel::openRequested, this, [this] {
        if (shell_) {
            shell_->host()->handoffOpen(handoffId_);
        }
    });
    connect(&handoff_, &HandoffCardModel::doneReported, this, [this] {
        if (shell_) {
            // Finishing and cancelling share one call; the last argument is true for done and
            // false for cancelled.
            ShellControlActions::handoff(shell_->host()->actions(), handoffId_, true);
        }
    });
    connect(&handoff_, &HandoffCardModel::cancelled, this, [this] {
        if (shell_) {
            ShellControlActions::handoff(shell_->host()->actions(), handoffId_, false);
        }
    });
    connect(&handoff_, &HandoffCardModel::codeSubmitted, this, [this](const QString& code) {
        if (shell_) {
            shell_->host()->handoffCode(handoffId_, code);
        }
    });
    connect(&handoff_, &HandoffCardModel::approved, this, [this] {
        if (shell_) {
            shell_->host()->handoffApprove(handoffId_);
        }
    });
}

void ShellRequestCards::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell->host(), &ShellHost::promptsChanged, this, &ShellRequestCards::show);
    }
    // Run even for a null shell, so that a secret card from the previous one is taken down, and
    // before `shellChanged`, so that listeners find the cards already updated.
    show();
    emit shellChanged();
}

const ShellActions* ShellRequestCards::actions() const {
    // Null without a shell. The pointer is borrowed from the host, so it is fetched anew for each
    // use and not stored.
    return shell_ ? &shell_->host()->actions() : nullptr;
}

void ShellRequestCards::show() {
    const ShellActions* record = actions();
    // The sign-in prompt is set again on every change, even under the same id, so later details of
    // the same request reach the card. With no sign-in waiting, the card keeps its last prompt and
    // id.
    if (record && !record->signIns.isEmpty()) {
        signInId_ = record->signIns.first().id;
        signIn_.setPrompt(record->signIns.first());
    }
    // A new request starts its card afresh; the same one keeps the choice
    // or the code the user is typing.
    if (record && !record->keyShares.isEmpty() && record->keyShares.first().id != keyShareId_) {
        keyShareId_ = record->keyShares.first().id;
        keyShare_.setRequest(record->keyShares.first());
    }
    if (record && !record->handoffs.isEmpty() && record->handoffs.first().id != handoffId_) {
        handoffId_ = record->handoffs.first().id;
        handoff_.setPrompt(record->handoffs.first());
    }
    // Unlike the other ids, this one is cleared when no request waits, which is what removes the
    // card.
    const QString secretId = record && !record->secretPrompts.isEmpty() ? record->secretPrompts.first().id : QString();
    if (secretId != secretId_ || (!secretId.isEmpty() && !secret_)) {
        secretId_ = secretId;
        // The old card is only moved aside here, because QML still holds a pointer to it until
        // `secretChanged` is emitted.
        std::unique_ptr<SecretCard> old = std::move(secret_);
        if (!secretId.isEmpty()) {
            // The callbacks capture the id by value instead of reading `secretId_`: a replaced
            // card that still answers, such as with a delayed file drop, then speaks for its own
            // request and not for its successor. The guarded pointer turns null if the shell is
            // destroyed.
            const QPointer<NotchShellModel> shell = shell_;
            secret_ = std::make_unique<SecretCard>(
                record->secretPrompts.first(), SecretCard::Actions{[shell, secretId](const QString& value) {
                                                                       if (shell) {
                                                                           shell->host()->submitSecret(secretId, value);
                                                                       }
                                                                   },
                                                                   [shell, secretId](const QUrl& file) {
                                                                       if (shell) {
                                                                           shell->host()->submitSecretFile(secretId,
                                                                                                           file);
                                                                       }
                                                                   },
                                                                   [shell, secretId] {
                                                                       if (shell) {
                                                                           shell->host()->chooseSecretFile(secretId);
                                                                       }
                                                                   },
                                                                   [shell, secretId] {
                                                                       if (shell) {
                                                                           shell->host()->cancelSecret(secretId);
                                                                       }
                                                                   }});
        }
        // Emitted after the new card is in place and before the old one is given up, so bindings
        // move over while both still exist.
        emit secretChanged();
        if (old) {
            // Deletion waits for the event loop, since this may be running inside one of the old
            // card's own callbacks.
            old.release()->deleteLater();
        }
    }
}
