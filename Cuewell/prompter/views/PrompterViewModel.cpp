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

template <typename T>
void update(T& field, const T& value, QObject* owner, void (PrompterViewModel::*changed)()) {
    if (field == value) {
        return;
    }
    field = value;
    emit(static_cast<PrompterViewModel*>(owner)->*changed)();
}

QVariantMap meterOf(const PrompterViewState& state) {
    return {{QStringLiteral("level"), double(state.micLevel)},
            {QStringLiteral("on"), state.micOn},
            {QStringLiteral("voice"), state.micVoice}};
}

QVariantMap stripOf(const PrompterViewState& state) {
    QVariantMap strip;
    PanelKinds::MainLine main = PanelKinds::MainLine::Waiting;
    if (state.explanation && !state.explainsUnder) {
        main = PanelKinds::MainLine::LargeExplanation;
        strip.insert(QStringLiteral("explanation"), ExplanationLook::of(*state.explanation, true).toVariant());
    } else if (state.shownLine) {
        main = PanelKinds::MainLine::StageLine;
        strip.insert(QStringLiteral("line"), LineLook::of(*state.shownLine, state.back).toVariant());
        strip.insert(QStringLiteral("lineId"), state.shownLine->id.toString(QUuid::WithoutBraces));
        strip.insert(QStringLiteral("lineRead"), state.shownLine->read);
    }
    strip.insert(QStringLiteral("main"), int(main));
    strip.insert(QStringLiteral("waiting"), striptexts::waiting(state));
    strip.insert(QStringLiteral("notice"), state.back > 0 ? striptexts::backNotice(state.back) : QString());
    strip.insert(QStringLiteral("lineOpacity"), state.back > 0 ? LineLook::steppedBackOpacity : 1.0);
    strip.insert(QStringLiteral("lineMinScale"), state.open ? LineLook::narrowedScale : 1.0);
    const std::optional<QString> hint = striptexts::hint(state);
    PanelKinds::StatusSlot slot = PanelKinds::StatusSlot::StatusText;
    if (hint) {
        slot = PanelKinds::StatusSlot::HoverHint;
    } else if (state.next) {
        slot = PanelKinds::StatusSlot::NextButton;
    }
    strip.insert(QStringLiteral("slot"), int(slot));
    strip.insert(QStringLiteral("hint"), hint.value_or(QString()));
    strip.insert(QStringLiteral("nextLabel"), striptexts::nextLabel(state.talkAnswer));
    strip.insert(QStringLiteral("nextText"), state.next ? state.next->text : QString());
    strip.insert(QStringLiteral("status"), striptexts::status(state));
    strip.insert(QStringLiteral("listen"), state.listen);
    strip.insert(QStringLiteral("language"), striptexts::languageTag(state.spoken));
    strip.insert(QStringLiteral("meter"), meterOf(state));
    strip.insert(QStringLiteral("meeting"), state.mode == QStringLiteral("meeting"));
    strip.insert(QStringLiteral("chipsBare"), state.open.has_value());
    strip.insert(QStringLiteral("accent"), panelcolours::paleBlue());
    return strip;
}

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

QVariantMap focusOf(const PrompterViewState& state) {
    const bool large = state.explanation && !state.explainsUnder;
    const QList<Prompter::FocusRow> rows = large ? QList<Prompter::FocusRow>() : state.focusRows;
    QVariantMap focus{
        {QStringLiteral("backNote"), state.back > 0 ? striptexts::backNote(state.back) : QString()},
        {QStringLiteral("rows"), FocusLook::toVariant(FocusLook::rows(rows))},
        {QStringLiteral("empty"), rows.isEmpty() && !large
                                      ? (state.listen ? QStringLiteral("Listening…") : QStringLiteral("Focus"))
                                      : QString()},
        {QStringLiteral("hasNext"), state.next.has_value()},
        {QStringLiteral("nextLabel"), striptexts::nextLabel(state.talkAnswer)},
        {QStringLiteral("language"), striptexts::languageTag(state.spoken)},
        {QStringLiteral("meter"), meterOf(state)},
        {QStringLiteral("chips"), controlchips::toVariant(controlchips::focusBar(state))},
        {QStringLiteral("accent"), panelcolours::paleBlue()},
    };
    if (large) {
        focus.insert(QStringLiteral("explanation"), ExplanationLook::of(*state.explanation, true).toVariant());
    }
    return focus;
}

// Files dropped now are read as the script: script mode, before the call.
bool beforeScript(const Prompter& prompter) {
    return prompter.mode() == QStringLiteral("script") && !prompter.active();
}

QVariantMap waterOf(const PrompterViewState& state, QPointF last) {
    const QPointF point = WaterDrop::point(state.water, last);
    return {{QStringLiteral("on"), state.water.has_value()},
            {QStringLiteral("x"), point.x()},
            {QStringLiteral("y"), point.y()}};
}

}  // namespace

PrompterViewModel::PrompterViewModel(QObject* parent) : QObject(parent), setup_(new SetupCardModel(this)) {
    refresh();
}

PrompterViewModel::PrompterViewModel(Prompter& prompter, QObject* parent)
    : QObject(parent), prompter_(&prompter), setup_(new SetupCardModel(prompter, this)) {
    follow();
    refresh();
}

void PrompterViewModel::follow() {
    const QMetaObject* meta = prompter_->metaObject();
    const QMetaMethod refreshing = metaObject()->method(metaObject()->indexOfMethod("refreshFromSession()"));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal()) {
            connect(prompter_, property.notifySignal(), this, refreshing);
        }
    }
}

void PrompterViewModel::refreshFromSession() {
    refresh();
}

void PrompterViewModel::script(const PrompterViewState& state) {
    scripted_ = true;
    scriptedState_ = state;
    refresh();
}

void PrompterViewModel::refresh() {
    PrompterViewState state = scripted_ || !prompter_ ? scriptedState_ : PrompterViewState::of(*prompter_);
    state.target = state.target || target_;
    state.caught = state.caught || caught_;
    if (!state.hint) {
        state.hint = hint_;
    }
    const QPointF last = WaterDrop::remember(state_.water, state.water, last_);
    state_ = state;
    last_ = last;
    update(frame_, PanelFrame::of(state).toVariant(), this, &PrompterViewModel::frameChanged);
    update(strip_, stripOf(state), this, &PrompterViewModel::stripChanged);
    update(controls_, controlsOf(state), this, &PrompterViewModel::controlsChanged);
    update(focus_, focusOf(state), this, &PrompterViewModel::focusChanged);
    update(explanation_, state.explanation ? ExplanationLook::of(*state.explanation, false).toVariant() : QVariantMap(),
           this, &PrompterViewModel::explanationChanged);
    update(water_, waterOf(state, last_), this, &PrompterViewModel::waterChanged);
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
    refresh();
}

void PrompterViewModel::tell(bool on, const QString& key) {
    setHint(controlchips::tell(hint_, on, key));
}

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
        if (prompter.mode() == QStringLiteral("script")) {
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
    refresh();
}

void PrompterViewModel::take(const QList<QUrl>& files) {
    if (files.isEmpty()) {
        return;
    }
    caught_ = true;
    refresh();
    platform::Clock::shared().after(caughtFor, this, [this] {
        caught_ = false;
        refresh();
    });
    if (!prompter_) {
        return;
    }
    Prompter& prompter = *prompter_;
    QStringList paths;
    for (const QUrl& file : files) {
        paths.append(file.toLocalFile());
    }
    if (!beforeScript(prompter)) {
        prompter.addContext(files);
        return;
    }
    if (PrompterHost::takeDeck && PrompterHost::takeDeck(prompter, paths)) {
        return;
    }
    // The files are read off the GUI thread, so a large or binary drop never
    // holds up the panel; the script changes only if the session is still
    // before its start in script mode when the reading ends.
    auto* reading = new QFutureWatcher<QStringList>(this);
    connect(reading, &QFutureWatcher<QStringList>::finished, this, [this, reading, files] {
        reading->deleteLater();
        if (!prompter_) {
            return;
        }
        if (beforeScript(*prompter_)) {
            const scriptdrop::Outcome outcome = scriptdrop::join(prompter_->script(), reading->result());
            if (outcome.script) {
                prompter_->setScript(*outcome.script);
                prompter_->setStatus(std::nullopt);
            } else {
                prompter_->setStatus(outcome.status);
            }
        }
        prompter_->addContext(files);
        emit dropRead();
    });
    reading->setFuture(QtConcurrent::run([paths] { return scriptdrop::textsOf(paths); }));
}
