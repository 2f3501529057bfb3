#include "HelvaneUI/shell/ShellViewState.h"

namespace {

template <typename Changed>
void assign(QString& field, const QString& value, ShellViewState* state, Changed changed) {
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
