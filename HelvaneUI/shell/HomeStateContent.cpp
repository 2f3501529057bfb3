/*
 * Works out what the home page shows and keeps it current for QML. Signals from the shell, its
 * expanded model, its host and its layout state all lead to `update()`, which builds a fresh look
 * and orb slot from the shell's present state and emits `lookChanged` only when one of them
 * differs. Nothing is patched in place, so a new input needs both a read in `update()` and a
 * connection that triggers it.
 */
#include "HelvaneUI/shell/HomeStateContent.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/ShellFollow.h"
#include "HelvaneUI/shell/ShellState.h"

using namespace Qt::StringLiterals;

// Starts from the default look and sets only what the state uses, so flags of other states stay
// false. `Kind::restingUpdate` requires `actions.update` to hold a value, as it is dereferenced
// there.
HomeStateLook HomeStateLook::of(const HomeAnswer& home, const ShellActions& actions, const ShellLayout& layout,
                                const ShellData& data) {
    HomeStateLook look;
    const bool busyWork = data.working > 0;
    const bool readyWork = data.ready > 0;
    switch (home.kind) {
    case HomeAnswer::Kind::talk:
        look.state = State::talk;
        look.talkUpdate = actions.update.has_value();
        break;
    case HomeAnswer::Kind::answer:
        look.state = State::answer;
        look.updateLine = home.updateLine;
        // An answer still being made cannot be put away; `dismissAnswer()` checks this same flag.
        look.putAway = !home.working;
        break;
    case HomeAnswer::Kind::restingUpdate: {
        look.state = State::update;
        look.orb = true;
        const UpdateInfo::Phase& phase = actions.update->phase;
        look.orbWorking = phase.busy();
        look.orbUnseen = phase.kind == UpdateInfo::Phase::Kind::available;
        // An installed update with empty notes leaves this false, as does any other phase.
        look.updateReported = phase.kind == UpdateInfo::Phase::Kind::updated && !actions.update->notes.isEmpty();
        break;
    }
    case HomeAnswer::Kind::restingPins:
        look.state = State::pins;
        look.orb = !layout.hideAssistant;
        look.orbWorking = busyWork;
        look.orbUnseen = readyWork;
        look.pins = layout.homePins;
        break;
    case HomeAnswer::Kind::hidden:
        look.state = State::hidden;
        break;
    case HomeAnswer::Kind::resting:
        look.state = State::idle;
        look.orb = true;
        look.orbWorking = busyWork;
        look.orbUnseen = readyWork;
        look.pulse = actions.mastersPulse.has_value();
        break;
    }
    return look;
}

QString HomeStateLook::stateName() const {
    switch (state) {
    case State::talk:
        return u"talk"_s;
    case State::answer:
        return u"answer"_s;
    case State::update:
        return u"update"_s;
    case State::pins:
        return u"pins"_s;
    case State::hidden:
        return u"hidden"_s;
    case State::idle:
        return u"idle"_s;
    }
    return u"idle"_s;
}

void HomeStateContent::setShell(NotchShellModel* shell) {
    // On false the call ends here, with no second set of connections and no signal.
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell->expanded(), &ExpandedShellModel::homeChanged, this, &HomeStateContent::update);
        connect(shell->host(), &ShellHost::updateChanged, this, &HomeStateContent::update);
        connect(shell->host(), &ShellHost::canvasChanged, this, &HomeStateContent::update);
        connect(shell, &NotchShellModel::dataChanged, this, &HomeStateContent::update);
        // The shell may hold another `ShellState` after this, so the layout connection is renewed
        // before the look is read again.
        connect(shell, &NotchShellModel::inputsChanged, this, [this] {
            followLayout();
            update();
        });
    }
    // Also runs for a null shell: the old layout connection is dropped and the look returns to the
    // default idle one.
    followLayout();
    update();
    emit shellChanged();
}

QString HomeStateContent::putAwayHelp() {
    return homeanswertexts::putAwayHelp();
}

void HomeStateContent::dismissAnswer() const {
    requireGuiThread(this, "dismissAnswer");
    if (shell_ && look_.putAway) {
        shell_->host()->actions().dismissCanvas();
    }
}

void HomeStateContent::followLayout() {
    // Dropped first, since otherwise each `inputsChanged` would add one more connection and a
    // layout change would run `update()` several times.
    disconnect(layoutConnection_);
    if (ShellState* state = shell_ ? shell_->shellState() : nullptr) {
        layoutConnection_ = connect(state, &ShellState::layoutChanged, this, &HomeStateContent::update);
    }
}

void HomeStateContent::update() {
    HomeStateLook next;
    CanvasLayout placement = CanvasLayout::Case::right;
    if (shell_) {
        // Without a shell state the default layout stands in.
        const ShellLayout layout = shell_->shellState() ? shell_->shellState()->layout() : ShellLayout{};
        const HomeAnswer& home = shell_->expanded()->homeAnswer();
        next = HomeStateLook::of(home, shell_->host()->actions(), layout, shell_->data());
        placement = home.layout;
    }
    const HomeOrbSlot slot = HomeOrbSlot::of(next, placement);
    // The first result passes without comparison, as `shown_` is still false.
    if (shown_ && next == look_ && slot == slot_) {
        return;
    }
    shown_ = true;
    look_ = next;
    slot_ = slot;
    // Sent after both members are stored, so a handler reads a look and a slot that belong
    // together.
    emit lookChanged();
}
