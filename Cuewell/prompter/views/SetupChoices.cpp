/*
 * Turns a SetupCardState into the maps behind the choices column, the options panel, the model
 * chip and the button that opens the options. The builders read nothing of the session but the
 * state they are given, so a change shows only when they are called again with a newer one. The
 * On/Off switches go through onOff and then chip, and so share one shape. nextModel stands apart
 * and only picks from a list.
 */
#include "Cuewell/prompter/views/SetupChoices.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/SetupCardLook.h"
#include "Cuewell/prompter/views/SetupTexts.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QStringList>

namespace setupchoices {

std::optional<PrompterModel> nextModel(const QList<PrompterModel>& list, PrompterModel current) {
    if (list.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype at = list.indexOf(current);
    // A missing model has index -1, so at + 1 is 0 and the first model comes back without a case
    // of its own. With three models, the last is at 2 and (2 + 1) % 3 is 0 again. The empty list
    // has to be turned away before this line, as the remainder by zero is undefined.
    return list.at((at + 1) % list.size());
}

// These three keys are the shape of each chip built here; a reader finds them by name, so a
// renamed key has to change there too.
QVariantMap chip(const QString& title, const QString& symbol, bool on) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("symbol"), symbol}, {QStringLiteral("on"), on}};
}

// One flag picks both the word and the lit state, so the two cannot disagree.
QVariantMap onOff(const QString& symbol, bool on) {
    return chip(on ? setuptexts::on() : setuptexts::off(), symbol, on);
}

// The rows of both modes go into the map whatever the mode is; the "meeting" entry tells which set
// applies.
QVariantMap column(const SetupCardState& state) {
    const Palette& palette = Palette::dark();
    // Guards the dereference below. A known language shows its native name in the primary colour,
    // an unknown one the hint that it is read from the text, in the muted colour.
    const bool known = state.scriptLanguage.has_value();
    return {
        {QStringLiteral("meeting"), state.meeting()},
        {QStringLiteral("answersTitle"), setuptexts::answers()},
        {QStringLiteral("assist"), setuptexts::assist()},
        {QStringLiteral("assistSymbol"), symbolName("sparkle")},
        {QStringLiteral("instant"), setuptexts::instant()},
        {QStringLiteral("instantSymbol"), symbolName("bolt.fill")},
        {QStringLiteral("instantOn"), state.instant},
        {QStringLiteral("aiTitle"), setuptexts::ai()},
        {QStringLiteral("listenTitle"), setuptexts::hearsTheCall()},
        {QStringLiteral("listen"), onOff(symbolName(state.listen ? "ear.fill" : "ear"), state.listen)},
        {QStringLiteral("watchTitle"), setuptexts::seesYourScreen()},
        {QStringLiteral("watch"), onOff(symbolName("display"), state.watch)},
        {QStringLiteral("focusTitle"), setuptexts::focusMode()},
        {QStringLiteral("focus"), onOff(symbolName("scope"), state.focus)},
        {QStringLiteral("focusNote"), setuptexts::focusNote()},
        {QStringLiteral("focusNoteColour"), palette.muted},
        {QStringLiteral("languageTitle"), setuptexts::theCallIsIn()},
        {QStringLiteral("language"), state.languageTitle},
        {QStringLiteral("scriptLanguageTitle"), setuptexts::language()},
        {QStringLiteral("scriptLanguage"),
         known ? PrompterLanguage::native(*state.scriptLanguage, false) : setuptexts::readFromYourText()},
        {QStringLiteral("scriptLanguageColour"), known ? palette.primary : palette.muted},
        {QStringLiteral("deck"), state.deck.has_value()},
        {QStringLiteral("deckCard"), setupcard::hostView(state.deck)},
        {QStringLiteral("answersQuestionsTitle"), setuptexts::answersQuestions()},
        {QStringLiteral("answersQuestions"), onOff(symbolName("questionmark.bubble"), state.answersInTalk)},
        {QStringLiteral("titleColour"), palette.muted},
        {QStringLiteral("fill"), panelcolours::white(0.04)},
    };
}

QVariantMap options(const SetupCardState& state) {
    const Palette& palette = Palette::dark();
    // With ElevenLabs chosen, a kept key gives the forget button and a missing key gives the
    // field, never both. With another engine neither shows, yet the voice row can, since it asks
    // for the key and not for the engine.
    const bool eleven = state.engine == HearingEngine::elevenlabs;
    const QString mine = PrompterLanguage::native(state.mine, false);
    // The user's own language comes first, so the text is one name, or two with a dot between
    // them. The cues row hangs on the same second language: without it there is nothing to switch
    // between.
    QStringList languages{mine};
    if (state.other) {
        languages.append(PrompterLanguage::native(*state.other, false));
    }
    return {
        {QStringLiteral("languages"), state.openYou},
        {QStringLiteral("languagesTitle"), setuptexts::yourLanguages()},
        {QStringLiteral("languagesText"), languages.join(QStringLiteral(" · "))},
        {QStringLiteral("cues"), state.other.has_value()},
        {QStringLiteral("cuesTitle"), setuptexts::yourCuesIn(mine)},
        {QStringLiteral("cuesChip"), onOff(symbolName("character.bubble"), state.cuesMine)},
        {QStringLiteral("hearingTitle"), setuptexts::hearing()},
        {QStringLiteral("onDevice"), setuptexts::onDeviceFree()},
        {QStringLiteral("onDeviceSymbol"), symbolName("laptopcomputer")},
        {QStringLiteral("eleven"), setuptexts::elevenLabs()},
        {QStringLiteral("elevenSymbol"), symbolName("waveform")},
        {QStringLiteral("elevenOn"), eleven},
        {QStringLiteral("keyForget"), eleven && state.hasElevenKey},
        {QStringLiteral("keyForgetTitle"), setuptexts::keyForget()},
        {QStringLiteral("keyField"), eleven && !state.hasElevenKey},
        {QStringLiteral("keyPlaceholder"), setuptexts::keyPlaceholderTidy()},
        {QStringLiteral("talkTitle"), setuptexts::howYouTalk()},
        {QStringLiteral("talkButton"), state.talk.isEmpty() ? setuptexts::setItUp() : setuptexts::setEdit()},
        // Only the host's page is a step away; the editor opens in place.
        {QStringLiteral("talkChevron"), state.openYou},
        {QStringLiteral("voice"), state.myVoice && state.hasElevenKey},
        {QStringLiteral("voiceTitle"), setuptexts::saidInYourVoice()},
        {QStringLiteral("voiceButton"), state.voiceTitle},
        {QStringLiteral("chevronSymbol"), symbolName("chevron.right")},
        {QStringLiteral("titleColour"), palette.muted},
        {QStringLiteral("fill"), panelcolours::white(0.06)},
        {QStringLiteral("keyFill"), panelcolours::white(0.08)},
    };
}

QVariantMap modelChip(const SetupCardState& state) {
    return {
        {QStringLiteral("title"), setuptexts::modelTitle(state.model, state.modelTitle)},
        {QStringLiteral("symbol"), symbolName("cpu")},
        {QStringLiteral("chevron"), symbolName("chevron.down")},
        {QStringLiteral("colour"), Palette::dark().secondary},
    };
}

QVariantMap moreSettings(const SetupCardState& state) {
    // One flag drives the title and the fill together: showTalk alone is enough for the back title
    // and the stronger fill of 0.14, and with both flags false the fill is 0.09.
    const bool open = state.showOptions || state.showTalk;
    return {
        {QStringLiteral("open"), open},
        {QStringLiteral("title"), open ? setuptexts::backToTheBrief() : setuptexts::moreSettings()},
        {QStringLiteral("backSymbol"), symbolName("chevron.left")},
        {QStringLiteral("symbol"), symbolName("slider.horizontal.3")},
        {QStringLiteral("onwardSymbol"), symbolName("chevron.right")},
        {QStringLiteral("colour"), Palette::dark().primary},
        {QStringLiteral("fill"), panelcolours::white(open ? 0.14 : 0.09)},
    };
}

}  // namespace setupchoices
