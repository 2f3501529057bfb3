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
    QString consequence;
};

Row rowOf(Permission permission) {
    switch (permission) {
    case Permission::microphone:
        return {
            symbolName("mic.fill"), QStringLiteral("Microphone"),
            QStringLiteral("Hears you, so the line lights up as you read it and your AI knows what you already said."),
            QStringLiteral("Without it: your own words aren't followed.")};
    case Permission::speech:
        return {symbolName("waveform"), QStringLiteral("Speech Recognition"),
                QStringLiteral("Turns speech into words: on this computer where a speech model has your language, "
                               "otherwise through the ElevenLabs transcriber with your key. No recording is kept."),
                QStringLiteral("Without it: nothing is heard; you can still type questions.")};
    case Permission::screen:
        return {symbolName("rectangle.on.rectangle"), QStringLiteral("Screen & System Audio Recording"),
                QStringLiteral("Hears the call (Zoom, Meet, Teams…) and, if you turn it on, sees a shared slide. Your "
                               "screen is never recorded."),
                QStringLiteral("Without it: the other side isn't heard.")};
    }
    return {};
}

}  // namespace

PermissionRowFace PermissionRowFace::of(Permission permission, Permission::State state, const QStringList& unheard) {
    const Row row = rowOf(permission);
    PermissionRowFace face;
    face.symbol = row.symbol;
    face.title = row.title;
    face.purpose = row.purpose;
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
        if (permission == Permission::speech && !unheard.isEmpty()) {
            // Nothing here refuses speech: a language without a model on
            // this computer goes to the cloud transcriber instead.
            face.warning = setuptexts::heardInTheCloud(QLocale(QLocale::English).createSeparatedList(unheard));
            face.control = PermissionControls::Control::Pill;
            face.pillText = setuptexts::cloud();
            face.pillColor = Look::warn();
            break;
        }
        face.warning = row.consequence + setuptexts::turnItOn();
        face.control = PermissionControls::Control::OpenSettings;
        break;
    }
    return face;
}
