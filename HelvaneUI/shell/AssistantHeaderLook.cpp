/*
 * Derives the orb's look and its caption on demand from the shell's store and the inputs set from
 * outside; the getters keep no copy of store values. follow() wires one set of connections to the
 * shell and another to its current store, and the second is rebuilt whenever the shell reports
 * changed inputs. Store changes lead to lookChanged(), on which bindings read the getters again,
 * while the poke number has its own signal. A running talk takes precedence over listening,
 * working and the status caption.
 */
#include "HelvaneUI/shell/AssistantHeaderLook.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"

using namespace Qt::StringLiterals;

AssistantHeaderLook::AssistantHeaderLook(QObject* parent) : QObject(parent) {}

void AssistantHeaderLook::setShell(NotchShellModel* shell) {
    if (shell == shell_) {
        return;
    }
    // The pointer and the connections move before any signal goes out, so listeners already read
    // the new shell. The look and the poke number both come from the shell, hence all three
    // signals.
    shell_ = shell;
    follow();
    emit shellChanged();
    emit lookChanged();
    emit pokeChanged();
}

void AssistantHeaderLook::follow() {
    letGo(connections_);
    if (!shell_) {
        return;
    }
    const auto followStore = [this] {
        // This runs again on every inputsChanged, so the earlier connections must go first.
        // Otherwise each run would add another set, and one store change would emit lookChanged()
        // several times.
        letGo(storeConnections_);
        PresentationStore* store = shell_ ? shell_->store() : nullptr;
        if (!store) {
            return;
        }
        for (auto signal : {&PresentationStore::talkingChanged, &PresentationStore::draftChanged,
                            &PresentationStore::voiceListeningChanged, &PresentationStore::voiceLevelChanged,
                            &PresentationStore::talkLevelChanged, &PresentationStore::liveStatusChanged,
                            &PresentationStore::messagesChanged}) {
            storeConnections_ << connect(store, signal, this, &AssistantHeaderLook::lookChanged);
        }
    };
    followStore();
    // followStore is captured by copy because this lambda outlives the call to follow().
    connections_ << connect(shell_, &NotchShellModel::inputsChanged, this, [this, followStore] {
        followStore();
        emit lookChanged();
    });
    connections_ << connect(shell_->viewState(), &ShellViewState::orbPokeChanged, this,
                            &AssistantHeaderLook::pokeChanged);
}

void AssistantHeaderLook::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    // inputsChanged() serves the properties that are set and lookChanged() the ones derived from
    // them, such as orbScale, so the input setters emit both.
    emit inputsChanged();
    emit lookChanged();
}

void AssistantHeaderLook::setWorking(bool working) {
    if (working == working_) {
        return;
    }
    working_ = working;
    emit inputsChanged();
    emit lookChanged();
}

void AssistantHeaderLook::setStatus(bool status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    emit inputsChanged();
    emit lookChanged();
}

void AssistantHeaderLook::setCaption(bool caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    emit inputsChanged();
    emit lookChanged();
}

void AssistantHeaderLook::setToggleVoice(std::function<void()> toggleVoice) {
    const bool had = bool(toggleVoice_);
    toggleVoice_ = std::move(toggleVoice);
    // Only the presence of a callback shows, through help(), so replacing one callback with
    // another emits nothing.
    if (had != bool(toggleVoice_)) {
        emit lookChanged();
    }
}

bool AssistantHeaderLook::talking() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store && store->talking();
}

QString AssistantHeaderLook::orbDraft() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store ? store->draft() : QString();
}

bool AssistantHeaderLook::orbListening() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store && store->voiceListening() && !store->talking();
}

double AssistantHeaderLook::orbLevel() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store ? store->voiceLevel() : 0;
}

bool AssistantHeaderLook::orbWorking() const {
    return working_ && !talking();
}

bool AssistantHeaderLook::orbNodding() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store && store->talking() && store->talkLevel() < quietLevel;
}

double AssistantHeaderLook::swell() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    // At talk level 0.5 the swell is 1 + 0.12 * 0.5 = 1.06. With scale 2, orbScale() gives 2.12
    // while frameWidth() stays at 180, so the swell does not move the layout around the frame.
    return store && store->talking() ? 1 + talkSwell * store->talkLevel() : 1;
}

double AssistantHeaderLook::orbScale() const {
    return scale_ * swell();
}

double AssistantHeaderLook::glowOpacity() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    return store && store->talking() ? glowAtFullLevel * store->talkLevel() : 0;
}

QString AssistantHeaderLook::captionKind() const {
    if (talking()) {
        // With the status turned off a talk has no caption at all; it does not fall back to the
        // working caption.
        return status_ ? u"talk"_s : u"none"_s;
    }
    return working_ && caption_ ? u"status"_s : u"none"_s;
}

QString AssistantHeaderLook::statusText() const {
    if (captionKind() != u"status"_s) {
        return {};
    }
    PresentationStore* store = shell_->store();
    if (store->liveStatus()) {
        return *store->liveStatus();
    }
    const std::optional<ConversationMessage> latest = store->latestReply();
    // Having no reply yet reads as thinking, and so does a latest reply in any delivery state but
    // working.
    return latest && latest->delivery == MessageDelivery::working ? homeanswertexts::writing()
                                                                  : homeanswertexts::thinking();
}

QString AssistantHeaderLook::help() const {
    return toggleVoice_ ? homeanswertexts::talkToYourAI() : homeanswertexts::yourAI();
}

int AssistantHeaderLook::poke() const {
    return shell_ ? shell_->viewState()->orbPoke() : 0;
}

void AssistantHeaderLook::tap() {
    requireGuiThread(this, "AssistantHeaderLook::tap");
    if (!shell_) {
        return;
    }
    // The bounce goes through the shell's view state, where poke() reads it back, and is asked for
    // during a talk as well.
    shell_->viewState()->pokeOrb();
    if (!talking() && toggleVoice_) {
        toggleVoice_();
    }
}
