/*
 * Computes what the setup card displays from a SetupCardState, as maps with string keys. Small
 * predicates choose the pane, the script card, the earlier-briefs button, the work row and the
 * sign-in title; header(), tidy(), full() and briefList() join their answers with texts, symbols
 * and colours. The functions only read the state and keep nothing between calls.
 * SetupCardModel::refresh() calls the four builders and compares each map with the previous one,
 * so a renamed key or a changed value reaches the card that way. Both forms are built on each
 * refresh, whichever is in use.
 */
#include "Cuewell/prompter/views/SetupCardLook.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/SetupChoices.h"
#include "Cuewell/prompter/views/SetupTexts.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QColor>

namespace setupcard {

namespace {

// The cards around the editors brighten while files are dragged over the
// panel.
double cardOpacity(bool target) {
    return target ? 0.1 : 0.06;
}

// One entry of the header's mode switch. The "mode" value is the SetupKinds form of the mode, the
// type SetupCardModel::chooseMode() takes and converts back for the session.
QVariantMap modeButton(PrompterMode mode, const QString& title, bool on) {
    // The selected button is black on white(); the other takes the palette's secondary colour on
    // white(0.08). The header derives both flags from state.meeting(), so exactly one of the two
    // buttons is on.
    return {
        {QStringLiteral("mode"), QVariant::fromValue(SetupKinds::mode(mode))},
        {QStringLiteral("name"), QStringLiteral("mode-") + promptersets::rawValue(mode)},
        {QStringLiteral("title"), title},
        {QStringLiteral("colour"), on ? QColor(Qt::black) : Palette::dark().secondary},
        {QStringLiteral("fill"), on ? panelcolours::white() : panelcolours::white(0.08)},
    };
}

}  // namespace

SetupKinds::Pane pane(const SetupCardState& state) {
    // The options flag counts only in meeting mode. In script mode it may still be set, and the
    // call below then returns Script.
    if (state.meeting() && state.showOptions) {
        return SetupKinds::Pane::Options;
    }
    return fullPane(state);
}

SetupKinds::Pane fullPane(const SetupCardState& state) {
    // The mode is tested before the flags, so a talk or briefs flag left set has no effect in
    // script mode and applies again on return to meeting mode.
    if (!state.meeting()) {
        return SetupKinds::Pane::Script;
    }
    if (state.showTalk) {
        return SetupKinds::Pane::Talk;
    }
    if (state.showBriefs) {
        return SetupKinds::Pane::Briefs;
    }
    return SetupKinds::Pane::Brief;
}

bool scriptCard(const SetupCardState& state) {
    return state.deck && (state.answersInTalk || state.deckChip);
}

bool showsEarlier(const SetupCardState& state, bool tidyForm) {
    if (state.briefs.isEmpty() || !state.meeting() || state.showTalk) {
        return false;
    }
    // With the options open and briefs at hand, the tidy form gives false and the full form true,
    // because fullPane() never yields the options panel.
    return !(tidyForm && state.showOptions);
}

bool showsWorkRow(const SetupCardState& state) {
    return state.workRow && !state.showOptions && !state.showTalk;
}

std::optional<QString> signInTitle(const SetupCardState& state) {
    if (!state.signInNeeded || !state.meeting()) {
        return std::nullopt;
    }
    // The test above has made sure that signInNeeded holds a value before it is dereferenced here.
    return setuptexts::signIn(*state.signInNeeded);
}

QString briefLabel(const QString& brief) {
    // Works on a copy, so the stored brief keeps its line feeds. Each one becomes one space: "a",
    // two line feeds and "b" give "a", two spaces and "b".
    QString label = brief;
    label.replace(u'\n', u' ');
    return label;
}

QVariantMap hostView(const std::optional<PrompterHost::View>& view) {
    // The three keys are present even without a view, so a reader finds show false, an empty
    // source and a null model. The conditional gives nullptr the type of the model pointer, so the
    // variant holds a typed null pointer and not a bare nullptr.
    return {
        {QStringLiteral("show"), view.has_value()},
        {QStringLiteral("source"), view ? view->source : QUrl()},
        {QStringLiteral("model"), QVariant::fromValue(view ? view->model.data() : nullptr)},
    };
}

QVariantMap header(const SetupCardState& state) {
    // An absent sign-in title turns into an empty string in the map, as an absent status does, so
    // emptiness is the sign that there is nothing to show.
    const std::optional<QString> signIn = signInTitle(state);
    const Palette& palette = Palette::dark();
    return {
        {QStringLiteral("meetingTitle"), setuptexts::meeting()},
        {QStringLiteral("meetingSymbol"), symbolName("person.2.fill")},
        {QStringLiteral("scriptTitle"), setuptexts::presentation()},
        {QStringLiteral("scriptSymbol"), symbolName("text.alignleft")},
        {QStringLiteral("scriptOn"), !state.meeting()},
        {QStringLiteral("modes"),
         QVariantList{modeButton(PrompterMode::meeting, setuptexts::meeting(), state.meeting()),
                      modeButton(PrompterMode::script, setuptexts::presentation(), !state.meeting())}},
        {QStringLiteral("status"), state.status.value_or(QString())},
        {QStringLiteral("statusColour"), palette.warning},
        {QStringLiteral("signIn"), signIn.value_or(QString())},
        {QStringLiteral("start"), setuptexts::start()},
        // A start under way is not started again.
        {QStringLiteral("startEnabled"), !state.starting},
        {QStringLiteral("closeSymbol"), symbolName("xmark")},
        {QStringLiteral("closeColour"), palette.secondary},
    };
}

QVariantMap tidy(const SetupCardState& state) {
    const bool card = scriptCard(state);
    // The deck hint needs both an empty script and a view from the host; the first character typed
    // into the script removes it.
    const bool deckHint = state.script.isEmpty() && state.deckSources;
    // A row that must not show is passed as hostView(std::nullopt), which also drops its source
    // and model instead of only clearing the show flag. The script fill is white(0) without a
    // card; with one it is white(0.06), or white(0.1) while files are over the panel.
    return {
        {QStringLiteral("pane"), int(pane(state))},
        {QStringLiteral("workRow"), showsWorkRow(state) ? hostView(state.workRow) : hostView(std::nullopt)},
        {QStringLiteral("scriptCard"), card},
        {QStringLiteral("scriptPlaceholder"), state.deck ? setuptexts::scriptWithDeck() : setuptexts::scriptPlain()},
        {QStringLiteral("scriptFill"), panelcolours::white(card ? cardOpacity(state.target) : 0)},
        {QStringLiteral("deckHint"), deckHint ? hostView(state.deckSources) : hostView(std::nullopt)},
        {QStringLiteral("talkPlaceholder"), setuptexts::talkTidy()},
        {QStringLiteral("briefPlaceholder"), state.briefAsks},
        {QStringLiteral("briefFill"), panelcolours::white(cardOpacity(state.target))},
        {QStringLiteral("ruleColour"), panelcolours::white(0.07)},
        {QStringLiteral("earlier"), showsEarlier(state, true)},
        {QStringLiteral("earlierSymbol"), symbolName("clock.arrow.circlepath")},
        {QStringLiteral("earlierColour"), state.showBriefs ? Palette::dark().primary : Palette::dark().secondary},
    };
}

QVariantMap full(const SetupCardState& state) {
    // Splits the key controls: with ElevenLabs and a stored key keyForget is true, with ElevenLabs
    // and no key keyField is true, and with another engine both are false. The voice entry does
    // not look at the engine: it needs myVoice, a stored key and meeting mode.
    const bool eleven = state.engine == HearingEngine::elevenlabs;
    const bool meeting = state.meeting();
    // The chip is built in both modes; the separate "cues" entry below is what limits it to
    // meeting mode.
    QVariantMap cues = setupchoices::chip(setuptexts::cuesIn(PrompterLanguage::native(state.mine, false)),
                                          symbolName("character.bubble"), state.cuesMine);
    // Uses fullPane() and showsEarlier() with false, so an options flag left over from the tidy
    // form hides nothing here.
    return {
        {QStringLiteral("pane"), int(fullPane(state))},
        {QStringLiteral("languageTitle"), state.languageTitle},
        {QStringLiteral("scriptFocus"), !meeting},
        {QStringLiteral("focus"), setupchoices::chip(setuptexts::focus(), symbolName("scope"), state.focus)},
        {QStringLiteral("cues"), meeting},
        {QStringLiteral("cuesChip"), cues},
        {QStringLiteral("hearingTitle"), eleven ? setuptexts::hearingElevenLabs() : setuptexts::hearingOnDevice()},
        {QStringLiteral("voice"), state.myVoice && state.hasElevenKey && meeting},
        {QStringLiteral("voiceTitle"), state.voiceTitle},
        {QStringLiteral("keyForget"), eleven && state.hasElevenKey},
        {QStringLiteral("keyField"), eleven && !state.hasElevenKey},
        {QStringLiteral("keyPlaceholder"), setuptexts::keyPlaceholderFull()},
        {QStringLiteral("listen"), setupchoices::chip(setuptexts::listenToTheCall(),
                                                      symbolName(state.listen ? "ear.fill" : "ear"), state.listen)},
        {QStringLiteral("watch"), setupchoices::chip(setuptexts::watchTheScreen(), symbolName("display"), state.watch)},
        {QStringLiteral("talk"),
         setupchoices::chip(setuptexts::howYouTalk(), symbolName("quote.bubble"), state.showTalk)},
        {QStringLiteral("scriptPlaceholder"), setuptexts::scriptPlain()},
        {QStringLiteral("talkPlaceholder"), setuptexts::talkFull()},
        {QStringLiteral("briefPlaceholder"), state.briefAsks},
        {QStringLiteral("earlier"), showsEarlier(state, false)},
        {QStringLiteral("earlierSymbol"), symbolName("clock.arrow.circlepath")},
        {QStringLiteral("earlierColour"), state.showBriefs ? Palette::dark().primary : Palette::dark().secondary},
    };
}

QVariantMap briefList(const SetupCardState& state) {
    QVariantList entries;
    // The index is the brief's position in state.briefs, and SetupCardModel::pickBrief() uses it
    // to look up the session's list. Sorting or filtering the entries here must therefore keep the
    // original positions.
    for (qsizetype i = 0; i < state.briefs.size(); ++i) {
        entries.append(
            QVariantMap{{QStringLiteral("index"), int(i)}, {QStringLiteral("label"), briefLabel(state.briefs.at(i))}});
    }
    return {
        {QStringLiteral("newTitle"), setuptexts::newBrief()},
        {QStringLiteral("newSymbol"), symbolName("plus")},
        {QStringLiteral("newColour"), Palette::dark().primary},
        {QStringLiteral("entryColour"), Palette::dark().secondary},
        {QStringLiteral("entries"), entries},
        {QStringLiteral("fill"), panelcolours::white(0.06)},
    };
}

}  // namespace setupcard
