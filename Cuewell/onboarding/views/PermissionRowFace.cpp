/*
 * Works out the whole face of a permission row from the permission, its state and the desktop's
 * facts, remembering nothing between calls. The symbol, title and purpose depend on the permission
 * alone; the state then picks the control, the pill and the warning. A denied state needs further
 * decisions: first the unheard languages for speech, then what the computer lacks and whether the
 * sound settings can help.
 */
#include "Cuewell/onboarding/views/PermissionRowFace.h"

#include "Cuewell/onboarding/views/SetupTexts.h"
#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QLocale>

namespace {

struct Row {
    QString symbol;
    QString title;
    QString purpose;
};

Row rowOf(Permission permission) {
    switch (permission) {
    case Permission::microphone:
        return {
            symbolName("mic.fill"), QStringLiteral("Microphone"),
            QStringLiteral("Hears you, so the line lights up as you read it and your AI knows what you already said.")};
    case Permission::speech:
        return {symbolName("waveform"), QStringLiteral("Speech Recognition"),
                QStringLiteral("Turns speech into words: on this computer where a speech model has your language, "
                               "otherwise through the ElevenLabs transcriber with your key. No recording is kept.")};
    case Permission::screen:
        return {symbolName("rectangle.on.rectangle"), QStringLiteral("Call sound and screen"),
                QStringLiteral("Hears the call (Zoom, Meet, Teams…) and, if you turn it on, sees a shared slide. Your "
                               "screen is never recorded.")};
    }
    // A value outside the cases above gives a row with empty texts.
    return {};
}

// What the row says a refused permission lacks, and whether the sound
// settings can mend it.
QString lackText(PermissionFacts::Lack lack) {
    using Lack = PermissionFacts::Lack;
    switch (lack) {
    case Lack::soundServer:
        return setuptexts::noSoundServer();
    case Lack::microphone:
        return setuptexts::noMicrophone();
    case Lack::output:
        return setuptexts::noSoundOutput();
    case Lack::display:
        return setuptexts::noDisplay();
    case Lack::nothing:
        break;
    }
    // Reached when a permission is denied though no lack is named, so the row still has a warning
    // to show.
    return setuptexts::nothingHeard();
}

// A missing sound server or display gives false, so those rows get no button even where the
// desktop has sound settings.
bool soundSettingsMend(PermissionFacts::Lack lack) {
    return lack == PermissionFacts::Lack::microphone || lack == PermissionFacts::Lack::output;
}

}  // namespace

PermissionRowFace PermissionRowFace::of(Permission permission, Permission::State state, const Facts& facts) {
    const Row row = rowOf(permission);
    PermissionRowFace face;
    face.symbol = row.symbol;
    face.title = row.title;
    face.purpose = row.purpose;
    // Each case sets the control itself, because a new face starts as a pill without text.
    switch (state) {
    case Permission::State::allowed:
        face.control = PermissionControls::Control::Pill;
        face.pillText = setuptexts::allowed();
        face.pillColor = Look::good();
        break;
    case Permission::State::notAsked:
        face.control = PermissionControls::Control::Allow;
        break;
    case Permission::State::denied:
        // Tested before the lack, which is not looked at once a language is unheard. With an empty
        // list, speech falls through to the general refusal below.
        if (permission == Permission::speech && !facts.unheard.isEmpty()) {
            // Nothing here refuses speech: a language without a model on
            // this computer goes to the cloud transcriber instead, once it
            // is picked and has its key; until then it is not heard.
            const QString languages = QLocale(QLocale::English).createSeparatedList(facts.unheard);
            // With Czech and Welsh unheard, both branches name "Czech and Welsh" in the warning.
            // Without the cloud the row has no control; with it, a pill in the warning colour.
            if (!facts.cloud) {
                face.warning = setuptexts::notHeard(languages);
                face.control = PermissionControls::Control::None;
                break;
            }
            face.warning = setuptexts::heardInTheCloud(languages);
            face.control = PermissionControls::Control::Pill;
            face.pillText = setuptexts::cloud();
            face.pillColor = Look::warn();
            break;
        }
        face.warning = lackText(facts.lack);
        // With no microphone and sound settings at hand, the warning gains a second text and the
        // row a button; without sound settings the same lack shows its warning alone.
        if (facts.soundSettings && soundSettingsMend(facts.lack)) {
            face.warning += setuptexts::pickItInSoundSettings();
            face.control = PermissionControls::Control::OpenSettings;
        } else {
            face.control = PermissionControls::Control::None;
        }
        break;
    }
    return face;
}
