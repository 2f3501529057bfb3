/*
 * Keeps the setup card's maps in step with a session and turns presses into session calls. A press
 * writes to the session, whose change signal runs refresh(); that takes a new SetupCardState, adds
 * the card's own flags, rebuilds the maps and emits signals only for what differs. Changes of the
 * flags end in the same refresh(). Without a session the three texts live in state_. While the
 * session is active refresh() returns early and the last look stays. Deleting the stored key is
 * asynchronous, in a coroutine that checks the model and the session again when it resumes.
 */
#include "Cuewell/prompter/views/SetupCardModel.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterHostViews.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/SetupCardLook.h"
#include "Cuewell/prompter/views/SetupChoices.h"
#include "Cuewell/prompter/views/SetupFiles.h"
#include "Cuewell/prompter/views/SetupTexts.h"

namespace {

const QString elevenLabsProvider = QStringLiteral("elevenlabs");

// Stores the value only when it differs from the field, and reports whether it did. Maps are
// compared as a whole, so one changed entry counts.
bool change(QVariantMap& field, const QVariantMap& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

SetupCardModel::SetupCardModel(QObject* parent) : QObject(parent) {
    refresh();
}

SetupCardModel::SetupCardModel(Prompter& prompter, QObject* parent) : QObject(parent), prompter_(&prompter) {
    // The session pointer is set in the initialiser list, before follow() connects to it;
    // refresh() then fills the maps once, since no signal has come yet.
    follow();
    refresh();
}

void SetupCardModel::follow() {
    // What the card shows, and what its derived texts (the brief's
    // placeholder, the language and voice captions, the script's language)
    // are made of; the strip's lines and levels are not among them.
    using Signal = void (Prompter::*)();
    // Pointers of one type let a single loop connect them. A signal with parameters does not fit
    // this array and needs its own connect.
    const Signal signals_[] = {
        &Prompter::activeChanged,       &Prompter::modeChanged,         &Prompter::statusChanged,
        &Prompter::signInNeededChanged, &Prompter::startingChanged,     &Prompter::scriptChanged,
        &Prompter::briefChanged,        &Prompter::talkChanged,         &Prompter::briefsChanged,
        &Prompter::workChanged,         &Prompter::whoIAmChanged,       &Prompter::answersInTalkChanged,
        &Prompter::instantChanged,      &Prompter::modelChanged,        &Prompter::listenChanged,
        &Prompter::watchChanged,        &Prompter::focusChanged,        &Prompter::languageChanged,
        &Prompter::mineChanged,         &Prompter::otherChanged,        &Prompter::cuesMineChanged,
        &Prompter::engineChanged,       &Prompter::hasElevenKeyChanged, &Prompter::speakAsMeChanged,
        &Prompter::voiceProblemChanged, &Prompter::contextChanged,      &Prompter::unreadableChanged,
        &Prompter::fileSizesChanged,    &Prompter::filesSummaryChanged,
    };
    for (const Signal signal : signals_) {
        connect(prompter_, signal, this, &SetupCardModel::refresh);
    }
    // The host's views (the talk's deck chip) come and go with the host.
    connect(&PrompterHostViews::shared(), &PrompterHostViews::changed, this, &SetupCardModel::refresh);
}

void SetupCardModel::refresh() {
    // The card shows only before a call; during one nothing here is read.
    if (prompter_ && prompter_->active()) {
        // Flags set meanwhile are kept in their members but reach the maps only at a later
        // refresh. activeChanged is among the followed signals, so the end of the call brings one.
        return;
    }
    SetupCardState state = prompter_ ? SetupCardState::of(*prompter_) : SetupCardState();
    // The state built above starts empty without a session, so the texts are carried over from the
    // old one; otherwise opening a pane would wipe what was typed.
    if (!prompter_) {
        state.brief = state_.brief;
        state.script = state_.script;
        state.talk = state_.talk;
    }
    state.showOptions = showOptions_;
    state.showTalk = showTalk_;
    state.showBriefs = showBriefs_;
    state.target = target_;
    // The old state is copied and the new one stored before any signal goes out, so a slot that
    // reads brief() or mode() already gets the new value.
    const SetupCardState before = state_;
    state_ = state;

    // The tidy and mode properties are read from the state and also notify through lookChanged, so
    // they are compared here beside the maps. The lines below use |= because change() must run for
    // each map; a short-circuiting || would leave the later maps old after the first difference.
    bool changed = before.tidy != state.tidy || before.mode != state.mode;
    changed |= change(header_, setupcard::header(state));
    changed |= change(card_, setupcard::tidy(state));
    changed |= change(full_, setupcard::full(state));
    changed |= change(briefList_, setupcard::briefList(state));
    changed |= change(choices_, setupchoices::column(state));
    changed |= change(options_, setupchoices::options(state));
    changed |= change(modelChip_, setupchoices::modelChip(state));
    changed |= change(moreSettings_, setupchoices::moreSettings(state));
    changed |= change(fileLine_, setupfiles::line(state));
    changed |= change(fileRow_, setupfiles::row(state));
    if (changed) {
        emit lookChanged();
    }
    // The texts have signals of their own, so an edit that alters no map notifies its editor
    // without making the bindings on the maps run again.
    if (before.brief != state.brief) {
        emit briefChanged();
    }
    if (before.script != state.script) {
        emit scriptChanged();
    }
    if (before.talk != state.talk) {
        emit talkChanged();
    }
}

void SetupCardModel::setFlags(bool options, bool talk, bool briefs) {
    // The three flags are compared and set together, so a move from one pane to another makes one
    // refresh and never shows the state in between.
    if (showOptions_ == options && showTalk_ == talk && showBriefs_ == briefs) {
        return;
    }
    showOptions_ = options;
    showTalk_ = talk;
    showBriefs_ = briefs;
    refresh();
}

void SetupCardModel::setText(QString SetupCardState::*field, const QString& text,
                             void (Prompter::*write)(const QString&), void (SetupCardModel::*changed)()) {
    // With a session, state_ is not written here: it takes the text when the session's change
    // signal runs refresh(). Without one, the text goes straight into state_, and the comparison
    // prevents a signal for an unchanged text.
    if (prompter_) {
        // The session notifies, and the refresh that follows passes it on.
        (prompter_->*write)(text);
    } else if (state_.*field != text) {
        state_.*field = text;
        emit(this->*changed)();
    }
}

void SetupCardModel::setBrief(const QString& text) {
    setText(&SetupCardState::brief, text, &Prompter::setBrief, &SetupCardModel::briefChanged);
}

void SetupCardModel::setScript(const QString& text) {
    setText(&SetupCardState::script, text, &Prompter::setScript, &SetupCardModel::scriptChanged);
}

void SetupCardModel::setTalk(const QString& text) {
    setText(&SetupCardState::talk, text, &Prompter::setTalk, &SetupCardModel::talkChanged);
}

// The unsent key is neither in the state nor in a map, so typing it needs no refresh.
void SetupCardModel::setElevenKey(const QString& text) {
    if (elevenKey_ == text) {
        return;
    }
    elevenKey_ = text;
    emit elevenKeyChanged();
}

void SetupCardModel::setTarget(bool over) {
    // Repeated reports of the same drag state stop here; only a real change rebuilds the maps with
    // the brighter or dimmer fills.
    if (target_ == over) {
        return;
    }
    target_ = over;
    refresh();
}

void SetupCardModel::pickMode(bool right) {
    // The briefs flag passes through unchanged, so an open list of earlier briefs is back when the
    // user returns to meeting mode.
    setFlags(false, false, showBriefs_);
    if (prompter_) {
        prompter_->setMode(right ? PrompterMode::script : PrompterMode::meeting);
    }
}

void SetupCardModel::chooseMode(SetupKinds::Mode mode) {
    if (prompter_) {
        prompter_->setMode(SetupKinds::sessionMode(mode));
    }
}

void SetupCardModel::start() {
    // The session refuses a second start itself; the button is also off
    // while one is under way.
    if (prompter_ && !prompter_->starting()) {
        prompter_->startSession();
    }
}

void SetupCardModel::signIn() {
    if (prompter_) {
        prompter_->signIn();
    }
}

void SetupCardModel::close() {
    if (prompter_) {
        prompter_->hide();
    }
}

void SetupCardModel::toggleEarlier() {
    setFlags(showOptions_, showTalk_, !showBriefs_);
}

void SetupCardModel::newBrief() {
    if (prompter_) {
        // An empty brief is written before remember() is called, so that call already finds the
        // new text in the session.
        prompter_->setBrief(QString());
        prompter_->remember();
    }
    setFlags(showOptions_, showTalk_, false);
}

void SetupCardModel::pickBrief(int index) {
    // An index outside the list changes no text: with three briefs 0 to 2 are taken, while -1 or 3
    // only closes the list.
    if (prompter_ && index >= 0 && index < prompter_->briefs().size()) {
        prompter_->setBrief(prompter_->briefs().at(index));
        prompter_->remember();
    }
    setFlags(showOptions_, showTalk_, false);
}

void SetupCardModel::pickAnswers(bool instant) {
    if (prompter_) {
        prompter_->setInstant(instant);
        prompter_->remember();
    }
}

void SetupCardModel::nextModel() {
    if (!prompter_) {
        return;
    }
    // The host's hook may be unset; an empty list then stands for no offer, and
    // setupchoices::nextModel() decides what follows. When it returns nothing, the session keeps
    // its model and its sign-in request.
    const QList<PrompterModel> offered = PrompterHost::choices ? PrompterHost::choices() : QList<PrompterModel>();
    const std::optional<PrompterModel> next = setupchoices::nextModel(offered, prompter_->model());
    if (!next) {
        return;
    }
    prompter_->setModel(*next);
    // Clears the sign-in request together with the model change, so signInTitle() no longer gives
    // the header a title.
    prompter_->setSignInNeeded(std::nullopt);
    prompter_->remember();
}

void SetupCardModel::toggleListen() {
    if (prompter_) {
        prompter_->setListen(!prompter_->listen());
    }
}

void SetupCardModel::toggleWatch() {
    if (prompter_) {
        prompter_->setWatch(!prompter_->watch());
    }
}

void SetupCardModel::toggleFocus() {
    if (prompter_) {
        prompter_->setFocus(!prompter_->focus());
    }
}

void SetupCardModel::nextLanguage() {
    if (prompter_) {
        prompter_->nextLanguage();
    }
}

void SetupCardModel::toggleAnswersInTalk() {
    if (prompter_) {
        prompter_->setAnswersInTalk(!prompter_->answersInTalk());
        prompter_->remember();
    }
}

void SetupCardModel::pressMoreSettings() {
    // While the talk editor is open, the press only closes it and leaves the options flag alone.
    // From talk open and options closed, the first press shows neither and the second opens the
    // options.
    if (showTalk_) {
        // Closing the talk editor keeps what was typed there.
        if (prompter_) {
            prompter_->remember();
        }
        setFlags(showOptions_, false, false);
        return;
    }
    setFlags(!showOptions_, false, false);
}

void SetupCardModel::openYou() {
    if (PrompterHost::openYou) {
        PrompterHost::openYou();
    }
}

void SetupCardModel::toggleCues() {
    if (prompter_) {
        prompter_->setCuesMine(!prompter_->cuesMine());
        prompter_->remember();
    }
}

void SetupCardModel::pickHearing(bool eleven) {
    if (prompter_) {
        prompter_->setEngine(eleven ? HearingEngine::elevenlabs : HearingEngine::apple);
        prompter_->remember();
    }
}

void SetupCardModel::toggleHearing() {
    if (prompter_) {
        // Any engine other than ElevenLabs switches to ElevenLabs, and ElevenLabs switches to
        // apple.
        pickHearing(prompter_->engine() != HearingEngine::elevenlabs);
    }
}

void SetupCardModel::submitKey() {
    // The copy must come first, because the next line empties elevenKey_, and the session is to
    // get the typed text.
    const QString typed = elevenKey_;
    setElevenKey(QString());
    if (prompter_) {
        prompter_->saveElevenKey(typed);
    }
}

void SetupCardModel::forgetKey() {
    // Only one deletion runs at a time; forget() clears the flag when the answer is back, and
    // presses until then are ignored.
    if (!prompter_ || forgetting_) {
        return;
    }
    forgetting_ = true;
    // The returned task is dropped on purpose of the flow: a QCoro task starts at once and runs on
    // without its handle, and forgetDone tells when it has ended.
    forget();
}

QCoro::Task<> SetupCardModel::forget() {
    // The model can be destroyed while the deletion is awaited. This guard lives in the coroutine,
    // not in the model, so it can be tested before any member is touched.
    const QPointer<SetupCardModel> self(this);
    const bool gone = co_await PrompterKeys::forget(elevenLabsProvider);
    if (!self) {
        co_return;
    }
    forgetting_ = false;
    // The session is tested again because prompter_ is a QPointer and may have become null during
    // the wait.
    if (prompter_) {
        // Only a confirmed deletion clears the key flag and moves the engine to apple. A refusal
        // changes the status alone, so full() goes on offering keyForget if ElevenLabs is
        // selected.
        if (gone) {
            prompter_->setHasElevenKey(false);
            prompter_->setEngine(HearingEngine::apple);
            prompter_->remember();
        } else {
            prompter_->setStatus(setuptexts::forgetRefused());
        }
    }
    // Sent after success and refusal alike, and also when the session has gone. The flag is
    // already cleared, so a listener may call forgetKey() again at once.
    emit forgetDone();
}

void SetupCardModel::pressTalkOption() {
    // A host that provides openYou takes over the press, and the card's flags stay as they are.
    // Otherwise the options give way to the talk editor, which fullPane() places before the
    // briefs.
    if (PrompterHost::openYou) {
        PrompterHost::openYou();
        return;
    }
    setFlags(false, true, showBriefs_);
}

void SetupCardModel::toggleSpeakAsMe() {
    if (prompter_) {
        prompter_->setSpeakAsMe(!prompter_->speakAsMe());
    }
}

void SetupCardModel::toggleTalk() {
    // Opening and closing both clear the briefs flag and both end in remember(). The options flag
    // is kept, but with the talk editor open in meeting mode pane() still puts the options first.
    setFlags(showOptions_, !showTalk_, false);
    if (prompter_) {
        prompter_->remember();
    }
}

void SetupCardModel::removeFile(const QUrl& file) {
    if (prompter_) {
        // Replaces the session's file list with one that leaves out this file; contextChanged then
        // brings the new file line and row through refresh().
        prompter_->setContext(setupfiles::without(prompter_->context(), file));
        prompter_->remember();
    }
}
