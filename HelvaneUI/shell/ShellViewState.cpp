/*
 * Stores view state for QML with one order throughout: the field is written first, then its signal
 * goes out, so a handler reads the new value. The two counters skip the equality check because
 * each call changes them.
 */
#include "HelvaneUI/shell/ShellViewState.h"

namespace {

// `changed` points to a signal, so one body serves the text, flag and number fields.
template <typename Value, typename Changed>
void assign(Value& field, const Value& value, ShellViewState* state, Changed changed) {
    if (field == value) {
        return;
    }
    field = value;
    emit(state->*changed)();
}

}  // namespace

void ShellViewState::setWholeReply(const QString& id) {
    assign(wholeReply_, id, this, &ShellViewState::wholeReplyChanged);
}

void ShellViewState::setWholeAsk(const QString& id) {
    assign(wholeAsk_, id, this, &ShellViewState::wholeAskChanged);
}

void ShellViewState::setOpenEarlier(const QString& id) {
    assign(openEarlier_, id, this, &ShellViewState::openEarlierChanged);
}

void ShellViewState::pokeOrb() {
    ++orbPoke_;
    emit orbPokeChanged();
}

void ShellViewState::showEarlierChat() {
    // The first two calls give 60, then 90.
    chatLimit_ += chatPage;
    emit chatLimitChanged();
}

void ShellViewState::setChatAtBottom(bool atBottom) {
    assign(chatAtBottom_, atBottom, this, &ShellViewState::chatAtBottomChanged);
}

void ShellViewState::setChatUnseen(int unseen) {
    assign(chatUnseen_, unseen, this, &ShellViewState::chatUnseenChanged);
}
