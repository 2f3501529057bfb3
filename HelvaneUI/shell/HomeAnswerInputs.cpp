/*
 * Connects a home answer model to its shell and reads the few things such models share: the held
 * focus, the canvas bubbles and the newest user turn. A model calls `follow` once per shell and
 * then reads through the other functions, again on each `changed`. The readers keep no state, and
 * those taking a shell give empty results for a null one.
 */
#include "HelvaneUI/shell/HomeAnswerInputs.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/NotchShellModel.h"

namespace homeanswerinputs {

// The store's connection is held apart from the shell's because it is replaced alone when the
// shell gets another store.
void Following::drop() {
    letGo(shell);
    QObject::disconnect(store);
}

void follow(NotchShellModel* shell, QObject* receiver, Following& following, const std::function<void()>& changed) {
    // Dropping comes before the null check, so following a null shell simply stops following the
    // old one.
    following.drop();
    if (!shell) {
        return;
    }
    following.shell << QObject::connect(shell->host(), &ShellHost::canvasChanged, receiver, changed);
    ShellViewState* view = shell->viewState();
    for (auto signal :
         {&ShellViewState::wholeReplyChanged, &ShellViewState::wholeAskChanged, &ShellViewState::openEarlierChanged}) {
        following.shell << QObject::connect(view, signal, receiver, changed);
    }
    // Holds `following` by reference, since it runs again on later signals. The old store is let
    // go first, so its messages no longer call `changed`, even when the new store is null.
    const auto followStore = [shell, receiver, &following, changed] {
        QObject::disconnect(following.store);
        if (PresentationStore* store = shell->store()) {
            following.store = QObject::connect(store, &PresentationStore::messagesChanged, receiver, changed);
        }
    };
    // Only connects: `changed` is not called for the starting state, which the caller reads
    // itself.
    followStore();
    following.shell << QObject::connect(shell, &NotchShellModel::inputsChanged, receiver, [followStore, changed] {
        // The new store is connected before `changed` runs, so its later messages are already
        // followed.
        followStore();
        changed();
    });
}

HeldFocus held(NotchShellModel* shell) {
    PresentationStore* store = shell ? shell->store() : nullptr;
    if (!store) {
        return {};
    }
    HeldFocus held;
    held.focus = store->homeFocus(shell->host()->actions().canvasSince);
    held.held = held.focus.asked.has_value();
    return held;
}

QStringList bubbleTexts(NotchShellModel* shell) {
    if (!shell) {
        return {};
    }
    const CanvasView* canvas = HomeAnswer::freshCanvas(shell->host()->actions());
    if (!canvas) {
        return {};
    }
    QStringList texts;
    for (const CanvasBlock& block : canvas->blocks()) {
        if (const auto* bubble = block.as<canvasblocks::Bubble>()) {
            texts << bubble->text;
        }
    }
    return texts;
}

std::optional<ConversationMessage> newestUserTurn(const QList<ConversationMessage>& shown, bool notes) {
    // With a user turn, then a system note by the user, then a reply, `notes` true gives the note
    // and false gives the turn before it.
    for (auto turn = shown.crbegin(); turn != shown.crend(); ++turn) {
        if (turn->author == ConversationMessage::Author::user && (notes || !turn->isSystemNote())) {
            return *turn;
        }
    }
    return std::nullopt;
}

}  // namespace homeanswerinputs
