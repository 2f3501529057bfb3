/*
 * Turns the session, or a scripted state, into the maps the panel view binds to, and turns
 * presses, hovers and drops into session calls. A session signal reaches refreshFromSession, which
 * looks up the groups of values behind it and hands them to refresh. That reads the groups into
 * state_, merges in the view's own target, caught and hint, and lets refreshLook compute again the
 * pieces that read those groups. Changes of the view's own state take the same path with
 * Read::own.
 */
#include "Cuewell/prompter/views/PrompterViewModel.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/ControlChips.h"
#include "Cuewell/prompter/views/ExplanationLook.h"
#include "Cuewell/prompter/views/FocusLook.h"
#include "Cuewell/prompter/views/LineLook.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/PanelFrame.h"
#include "Cuewell/prompter/views/ScriptDrop.h"
#include "Cuewell/prompter/views/StripTexts.h"
#include "Cuewell/prompter/views/WaterDrop.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "Platform/clock/Clock.h"

#include <QFutureWatcher>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using Read = SessionReads::Read;
using Reads = SessionReads::Reads;

// One part of a look: the values it shows, computed from the groups of the
// state it reads, and only again when one of them changed.
struct Piece {
    // A group left out here would leave old values on show when only that group changes.
    Reads reads;
    // The function has to return the same keys each time, since refreshLook adds and overwrites
    // keys but never removes one.
    QVariantMap (*of)(const PrompterViewState&);
};

QVariantMap meterOf(const PrompterViewState& state) {
    return {{QStringLiteral("level"), double(state.micLevel)},
            {QStringLiteral("on"), state.micOn},
            {QStringLiteral("voice"), state.micVoice}};
}

// The strip's main line: the large explanation, the line on stage (with
// the notice of a step back), or the waiting sentence.
QVariantMap mainLineOf(const PrompterViewState& state) {
    // Waiting stays when there is neither a large explanation nor a line. An explanation that goes
    // under the line leaves the choice to the line.
    PanelKinds::MainLine main = PanelKinds::MainLine::Waiting;
    QVariantMap explanation;
    // The line on stage as a list of none or one, identified by the line's
    // id: a new line enters as the old one leaves.
    QVariantList stage;
    if (state.explanation && !state.explainsUnder) {
        main = PanelKinds::MainLine::LargeExplanation;
        explanation = ExplanationLook::of(*state.explanation, true).toVariant();
    } else if (state.shownLine) {
        main = PanelKinds::MainLine::StageLine;
        stage.append(QVariantMap{{QStringLiteral("id"), state.shownLine->id.toString(QUuid::WithoutBraces)},
                                 {QStringLiteral("look"), LineLook::of(*state.shownLine, state.back).toVariant()}});
    }
    // Each key is written in each case, empty where it does not apply, so that refreshLook
    // overwrites what an earlier case left. With back at 2 the notice has text and the opacity is
    // steppedBackOpacity; at 0 the notice is empty and the opacity 1.0.
    return {
        {QStringLiteral("main"), int(main)},
        {QStringLiteral("explanation"), explanation},
        {QStringLiteral("stage"), stage},
        {QStringLiteral("notice"), state.back > 0 ? striptexts::backNotice(state.back) : QString()},
        {QStringLiteral("lineOpacity"), state.back > 0 ? LineLook::steppedBackOpacity : 1.0},
        {QStringLiteral("lineMinScale"), state.open ? LineLook::narrowedScale : 1.0},
    };
}

QVariantMap waitingOf(const PrompterViewState& state) {
    return {{QStringLiteral("waiting"), striptexts::waiting(state)}};
}

// The status slot: a hover hint, the Next button or the status line.
QVariantMap statusSlotOf(const PrompterViewState& state) {
    // A hint beats the Next button, and the button beats the status. The slots not chosen are
    // filled as well: with a hint over a waiting next line, slot is HoverHint while nextText still
    // holds the line.
    const std::optional<QString> hint = striptexts::hint(state);
    PanelKinds::StatusSlot slot = PanelKinds::StatusSlot::StatusText;
    if (hint) {
        slot = PanelKinds::StatusSlot::HoverHint;
    } else if (state.next) {
        slot = PanelKinds::StatusSlot::NextButton;
    }
    const QString status = striptexts::status(state);
    const int lines = striptexts::statusLines(status);
    return {
        {QStringLiteral("slot"), int(slot)},
        {QStringLiteral("hint"), hint.value_or(QString())},
        {QStringLiteral("nextLabel"), striptexts::nextLabel(state.talkAnswer)},
        {QStringLiteral("nextText"), state.next ? state.next->text : QString()},
        {QStringLiteral("status"), status},
        {QStringLiteral("statusLines"), lines},
        // A line too long for the slot keeps its end, where what is heard
        // now is; of a status of two lines each keeps its beginning, also
        // when only the first has room.
        {QStringLiteral("statusElide"), int(lines > 1 ? Qt::ElideRight : Qt::ElideLeft)},
    };
}

QVariantMap listeningOf(const PrompterViewState& state) {
    return {{QStringLiteral("listen"), state.listen},
            {QStringLiteral("language"), striptexts::languageTag(state.spoken)},
            {QStringLiteral("meter"), meterOf(state)}};
}

QVariantMap stripChipsOf(const PrompterViewState& state) {
    return {{QStringLiteral("meeting"), state.mode == PrompterMode::meeting},
            {QStringLiteral("accent"), panelcolours::paleBlue()}};
}

// The pieces of one look share one map, so no two may return the same key. A refresh with
// Read::mic alone runs listeningOf here and focusMeterOf in focusPieces, and leaves the main line
// and the chips as they were.
const Piece stripPieces[] = {
    {Read::explanation | Read::line | Read::panel, mainLineOf},
    {Read::switches, waitingOf},
    {Read::own | Read::next | Read::switches | Read::talk | Read::status, statusSlotOf},
    {Read::switches | Read::mic, listeningOf},
    {Read::status | Read::panel, stripChipsOf},
};

QVariantMap controlsOf(const PrompterViewState& state) {
    return {
        {QStringLiteral("chips"), controlchips::toVariant(controlchips::meeting(state))},
        {QStringLiteral("scriptChips"), controlchips::toVariant(controlchips::script(state))},
        {QStringLiteral("askSymbol"), state.thinking ? symbolName("ellipsis") : symbolName("bubble.left")},
        {QStringLiteral("thinking"), state.thinking},
        {QStringLiteral("askPlaceholder"), striptexts::askPlaceholder()},
        {QStringLiteral("model"), state.running ? striptexts::modelShortName(*state.running) : QString()},
        {QStringLiteral("part"), striptexts::partCounter(state.scriptPart, state.scriptPartCount)},
        {QStringLiteral("engine"), striptexts::engineName(state.scribe)},
        {QStringLiteral("dividerColour"), panelcolours::white(0.14)},
        {QStringLiteral("fieldColour"), panelcolours::white(0.08)},
    };
}

const Piece controlsPieces[] = {
    {Read::switches | Read::panel | Read::explanation | Read::status | Read::talk, controlsOf},
};

// The read-along column: the note of a step back, the large explanation in
// place of the rows, the empty word, or the rows.
QVariantMap focusColumnOf(const PrompterViewState& state) {
    // A large explanation takes the place of the rows, so they are passed on empty and the empty
    // word is left out too. Otherwise, no rows give "Listening…" while listen is on and "Focus"
    // while it is off.
    const bool large = state.explanation && !state.explainsUnder;
    const QList<Prompter::FocusRow> rows = large ? QList<Prompter::FocusRow>() : state.focusRows;
    return {
        {QStringLiteral("backNote"), state.back > 0 ? striptexts::backNote(state.back) : QString()},
        {QStringLiteral("rows"), FocusLook::toVariant(FocusLook::rows(rows))},
        {QStringLiteral("empty"), rows.isEmpty() && !large
                                      ? (state.listen ? QStringLiteral("Listening…") : QStringLiteral("Focus"))
                                      : QString()},
        {QStringLiteral("explanation"),
         large ? ExplanationLook::of(*state.explanation, true).toVariant() : QVariantMap()},
    };
}

QVariantMap focusNextOf(const PrompterViewState& state) {
    return {{QStringLiteral("hasNext"), state.next.has_value()},
            {QStringLiteral("nextLabel"), striptexts::nextLabel(state.talkAnswer)}};
}

QVariantMap focusMeterOf(const PrompterViewState& state) {
    return {{QStringLiteral("language"), striptexts::languageTag(state.spoken)},
            {QStringLiteral("meter"), meterOf(state)}};
}

QVariantMap focusChipsOf(const PrompterViewState& state) {
    return {{QStringLiteral("chips"), controlchips::toVariant(controlchips::focusBar(state))},
            {QStringLiteral("accent"), panelcolours::paleBlue()}};
}

const Piece focusPieces[] = {
    {Read::line | Read::rows | Read::explanation | Read::switches, focusColumnOf},
    {Read::next | Read::talk, focusNextOf},
    {Read::mic, focusMeterOf},
    {Read::explanation | Read::panel, focusChipsOf},
};

QVariantMap frameOf(const PrompterViewState& state) {
    return PanelFrame::of(state).toVariant();
}

const Piece framePieces[] = {
    {Read::panel | Read::water | Read::explanation | Read::own, frameOf},
};

// Passes false where the strip and the read-along column pass true, and does not look at
// explainsUnder, so these values are filled whenever an explanation exists.
QVariantMap explanationOf(const PrompterViewState& state) {
    return state.explanation ? ExplanationLook::of(*state.explanation, false).toVariant() : QVariantMap();
}

const Piece explanationPieces[] = {
    {Read::explanation, explanationOf},
};

// Computes again the pieces of a look that read any of `reads`, and
// notifies once when any value it shows changed.
template <std::size_t count>
void refreshLook(QVariantMap& look, const Piece (&pieces)[count], const PrompterViewState& state, Reads reads,
                 PrompterViewModel* owner, void (PrompterViewModel::*changed)()) {
    bool differs = false;
    for (const Piece& piece : pieces) {
        if (!(piece.reads & reads)) {
            continue;
        }
        const QVariantMap values = piece.of(state);
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            auto now = look.find(value.key());
            if (now == look.end()) {
                look.insert(value.key(), value.value());
                differs = true;
            } else if (*now != value.value()) {
                *now = value.value();
                differs = true;
            }
        }
    }
    // Emitted after the last piece is stored, so a reader of the property sees the new look whole,
    // and once even if several pieces changed.
    if (differs) {
        emit(owner->*changed)();
    }
}

// Files dropped now are read as the script: script mode, before the call.
bool beforeScript(const Prompter& prompter) {
    return prompter.mode() == PrompterMode::script && !prompter.active();
}

QVariantMap waterOf(const PrompterViewState& state, QPointF last) {
    const QPointF point = WaterDrop::point(state.water, last);
    return {{QStringLiteral("on"), state.water.has_value()},
            {QStringLiteral("x"), point.x()},
            {QStringLiteral("y"), point.y()}};
}

}  // namespace

PrompterViewModel::PrompterViewModel(QObject* parent) : QObject(parent), setup_(new SetupCardModel(this)) {
    refresh(SessionReads::all());
}

PrompterViewModel::PrompterViewModel(Prompter& prompter, QObject* parent)
    : QObject(parent), prompter_(&prompter), setup_(new SetupCardModel(prompter, this)) {
    // Connects first, then reads everything: the looks start from the session's current values,
    // and later signals read only their own groups.
    follow();
    refresh(SessionReads::all());
}

void PrompterViewModel::follow() {
    const QMetaObject* meta = prompter_->metaObject();
    const QMetaMethod refreshing = metaObject()->method(metaObject()->indexOfMethod("refreshFromSession()"));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal()) {
            // Several properties may share one notify signal, so their groups are joined: if one
            // property belongs to the mic group and another to the status group, the signal reads
            // both.
            readsBySignal_[property.notifySignalIndex()] |= SessionReads::of(property.name());
            connect(prompter_, property.notifySignal(), this, refreshing);
        }
    }
}

// senderSignalIndex gives the key that follow stored under. It is -1 when no signal is behind the
// call, and an index absent from the map reads all groups.
void PrompterViewModel::refreshFromSession() {
    refresh(readsBySignal_.value(senderSignalIndex(), SessionReads::all()));
}

// From here on refresh shows the scripted copy even if a session is set: the session's signals
// still arrive but nothing is read from it, while presses still act on it.
void PrompterViewModel::script(const PrompterViewState& state) {
    scripted_ = true;
    scriptedState_ = state;
    refresh(SessionReads::all());
}

void PrompterViewModel::refresh(SessionReads::Reads reads) {
    // Kept from before the read, because remember needs the old water beside the new one to settle
    // last_.
    const std::optional<QPointF> water = state_.water;
    if (scripted_ || !prompter_) {
        state_ = scriptedState_;
    } else {
        state_.read(*prompter_, reads);
    }
    // The view's own state joins what the session (or the script) shows.
    const PrompterViewState& base = scripted_ || !prompter_ ? scriptedState_ : PrompterViewState();
    // With a session the base is a default state, so only target_, caught_ and hint_ count. With a
    // script either source can switch a flag on, and a scripted hint wins over hint_. This comes
    // before the looks, which show these values.
    state_.target = base.target || target_;
    state_.caught = base.caught || caught_;
    state_.hint = base.hint ? base.hint : hint_;
    last_ = WaterDrop::remember(water, state_.water, last_);

    refreshLook(frame_, framePieces, state_, reads, this, &PrompterViewModel::frameChanged);
    refreshLook(strip_, stripPieces, state_, reads, this, &PrompterViewModel::stripChanged);
    refreshLook(controls_, controlsPieces, state_, reads, this, &PrompterViewModel::controlsChanged);
    refreshLook(focus_, focusPieces, state_, reads, this, &PrompterViewModel::focusChanged);
    refreshLook(explanation_, explanationPieces, state_, reads, this, &PrompterViewModel::explanationChanged);
    // Water is built apart from the pieces because it needs last_ besides the state; it is
    // replaced as a whole on any difference.
    if (reads & Read::water) {
        const QVariantMap water = waterOf(state_, last_);
        if (water_ != water) {
            water_ = water;
            emit waterChanged();
        }
    }
}

void PrompterViewModel::setQuestion(const QString& question) {
    if (question_ == question) {
        return;
    }
    question_ = question;
    emit questionChanged();
}

void PrompterViewModel::setHint(const std::optional<QString>& hint) {
    if (hint_ == hint) {
        return;
    }
    hint_ = hint;
    refresh(Read::own);
}

void PrompterViewModel::tell(bool on, const QString& key) {
    setHint(controlchips::tell(hint_, on, key));
}

// The toggles read the session itself rather than state_, which may be scripted. A number that is
// no Press value matches no case and does nothing. Nothing is refreshed here: the view learns the
// result through the session's signals.
void PrompterViewModel::press(int what) {
    if (!prompter_) {
        return;
    }
    Prompter& prompter = *prompter_;
    switch (PanelKinds::Press(what)) {
    case PanelKinds::Press::Instant:
        prompter.setInstant(!prompter.instant());
        prompter.remember();
        return;
    case PanelKinds::Press::Listen:
        prompter.setListen(!prompter.listen());
        return;
    case PanelKinds::Press::Screen:
        prompter.setWatch(!prompter.watch());
        return;
    case PanelKinds::Press::Focus:
        prompter.setFocus(!prompter.focus());
        return;
    case PanelKinds::Press::FocusOff:
        prompter.setFocus(false);
        return;
    case PanelKinds::Press::LookOnce:
        prompter.commentOnScreen();
        return;
    case PanelKinds::Press::Explain:
        prompter.explain();
        return;
    case PanelKinds::Press::CloseExplanation:
        prompter.closeExplanation();
        return;
    case PanelKinds::Press::TheyAsked:
        if (prompter.talkAnswer()) {
            prompter.backToScript();
        } else {
            prompter.answerTheRoom();
        }
        return;
    case PanelKinds::Press::Next:
        if (prompter.mode() == PrompterMode::script) {
            prompter.nextScriptPart();
        } else {
            prompter.showNext();
        }
        return;
    case PanelKinds::Press::Stop:
        prompter.stop();
        return;
    case PanelKinds::Press::Close:
        prompter.hide();
        return;
    }
}

void PrompterViewModel::submitQuestion() {
    // Copied first, because setQuestion clears question_. The field empties even when there is no
    // session to ask.
    const QString typed = question_;
    setQuestion(QString());
    if (prompter_) {
        prompter_->ask(typed);
    }
}

void PrompterViewModel::advanceFocus() {
    if (prompter_) {
        prompter_->focusAdvance();
    }
}

void PrompterViewModel::setTarget(bool over) {
    if (target_ == over) {
        return;
    }
    target_ = over;
    setup_->setTarget(over);
    refresh(Read::own);
}

void PrompterViewModel::take(const QList<QUrl>& files) {
    if (files.isEmpty()) {
        return;
    }
    caught_ = true;
    refresh(Read::own);
    // The highlight ends 180 ms after the drop, however long the reading takes, and also when
    // there is no session.
    platform::Clock::shared().after(caughtFor, this, [this] {
        caught_ = false;
        refresh(Read::own);
    });
    if (!prompter_) {
        return;
    }
    Prompter& prompter = *prompter_;
    QStringList paths;
    for (const QUrl& file : files) {
        paths.append(file.toLocalFile());
    }
    // During a call or in another mode the files become context at once, and the deck hook is not
    // asked.
    if (!beforeScript(prompter)) {
        prompter.addContext(files);
        return;
    }
    // The hook may be unset. When it returns true the drop ends here, with no script change, no
    // addContext and no dropRead.
    if (PrompterHost::takeDeck && PrompterHost::takeDeck(prompter, paths)) {
        return;
    }
    // The files are read off the GUI thread, so a large or binary drop never
    // holds up the panel; the script changes only if the session is still
    // before its start in script mode when the reading ends.
    auto* reading = new QFutureWatcher<QStringList>(this);
    // Connected before setFuture, so that a reading that ends at once is not missed.
    connect(reading, &QFutureWatcher<QStringList>::finished, this, [this, reading, files] {
        // The watcher is still in its own signal and its result is read below, so it is only
        // marked for deletion.
        reading->deleteLater();
        if (!prompter_) {
            return;
        }
        if (beforeScript(*prompter_)) {
            // The script is fetched now and not at the drop, so edits made or drops joined during
            // the reading are kept.
            const scriptdrop::Outcome outcome = scriptdrop::join(prompter_->script(), reading->result());
            if (outcome.script) {
                prompter_->setScript(*outcome.script);
                prompter_->setStatus(std::nullopt);
            } else {
                prompter_->setStatus(outcome.status);
            }
        }
        // Runs also when the mode changed meanwhile: the script then stays as it is, but the files
        // still become documents.
        prompter_->addContext(files);
        emit dropRead();
    });
    // The worker can outlive this call, so it gets its own copy of paths and touches no member.
    reading->setFuture(QtConcurrent::run([paths] { return scriptdrop::textsOf(paths); }));
}
