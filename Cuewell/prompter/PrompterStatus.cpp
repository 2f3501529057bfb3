/*
 * Words the status lines of the prompter's panel and, in kindOf(), turns some of them back into a
 * kind. The session holds its status as plain text, so the wording itself carries state: the
 * start-up check takes down its own line only while kindOf() still recognises it. Titles, names
 * and reasons are put in as the caller gives them, without any trimming or checking.
 */
#include "Cuewell/prompter/PrompterStatus.h"

QString PrompterStatus::starting() {
    return QStringLiteral("Starting…");
}

// kindOf() doesn't count this line as starting, since it compares with the whole text of
// starting(): "Starting Claude…" gives no kind.
QString PrompterStatus::startingModel(const QString& title) {
    return QStringLiteral("Starting ") + title + QStringLiteral("…");
}

QString PrompterStatus::couldNotStart(const QString& reason) {
    return QStringLiteral("Couldn't start the prompter's AI: ") + reason;
}

// The reason goes in front as a sentence of its own, so it has to bring its own full stop.
QString PrompterStatus::fellBack(const QString& reason, const QString& title) {
    return reason + u' ' + title + QStringLiteral(" answers this call.");
}

QString PrompterStatus::listening() {
    return QStringLiteral("Listening to the call");
}

// The first two words must stay as they are, because kindOf() knows the line by them; the rest may
// change freely.
QString PrompterStatus::notListening() {
    return QStringLiteral("Not listening — ask anything below");
}

QString PrompterStatus::checking() {
    return QStringLiteral("Checking…");
}

QString PrompterStatus::notAnswering(const QString& title) {
    return title + QStringLiteral(" isn't answering; switching to another AI…");
}

// A time of 1.24 s with listening on gives "Ready: Claude answers in 1.2 s, you and the call are
// heard". The opening "Ready: " is what kindOf() looks for, and reportCheck() needs that to take
// the line down after five seconds.
QString PrompterStatus::ready(const QString& title, std::chrono::duration<double> took, bool listening) {
    QString text = QStringLiteral("Ready: ") + title + QStringLiteral(" answers in ") +
                   QString::number(took.count(), 'f', 1) + QStringLiteral(" s");
    if (listening) {
        text += QStringLiteral(", you and the call are heard");
    }
    return text;
}

// Recognises a line by its words, whole where they are fixed and by their beginning where they
// vary. No status and a line of any other wording both give none, so callers can't tell the two
// apart from the result.
std::optional<PrompterStatus::Kind> PrompterStatus::kindOf(const std::optional<QString>& status) {
    if (!status) {
        return std::nullopt;
    }
    if (*status == starting()) {
        return Kind::starting;
    }
    // The words every "not listening" line begins with.
    if (status->startsWith(QStringLiteral("Not listening"))) {
        return Kind::notListening;
    }
    // Compared whole, so "Checking the microphone…" from checkingSound() isn't taken for the
    // start-up check, whose end would otherwise take that line away.
    if (*status == checking()) {
        return Kind::checking;
    }
    if (status->startsWith(QStringLiteral("Ready: "))) {
        return Kind::ready;
    }
    // Calls the same function that words the line, so rewording it there needs no change here.
    if (*status == microphoneGone()) {
        return Kind::microphoneGone;
    }
    return std::nullopt;
}

QString PrompterStatus::checkNotKept(const QString& title) {
    return title + QStringLiteral(" didn't answer the test before the call as asked. Its answers may not keep to the "
                                  "prompter's rules.");
}

QString PrompterStatus::silentMicrophone() {
    return QStringLiteral("No sound from your microphone. Answers still come; the words won't follow your voice.");
}

// The order of the list is the order on the panel. kindOf() sees only the joined text, so a line
// it knows by its beginning is recognised only when it comes first.
QString PrompterStatus::together(const QStringList& lines) {
    return lines.join(u'\n');
}

QString PrompterStatus::nobodyAnswering() {
    return QStringLiteral("No AI is answering. Is the internet on? Trying again…");
}

QString PrompterStatus::noSoundServer(const QString& appName) {
    return appName + QStringLiteral(" can't hear: no sound server (PulseAudio or PipeWire) is running.");
}

// The preflight knows its own line by comparing the status with the text it last set, so this line
// is replaced only while it is still the one shown.
QString PrompterStatus::checkingSound() {
    return QStringLiteral("Checking the microphone…");
}

QString PrompterStatus::noMicrophone() {
    return QStringLiteral("No microphone is connected.");
}

QString PrompterStatus::keySaved() {
    return QStringLiteral("ElevenLabs key saved.");
}

// Shown for any failed save, as keepElevenKey() learns only whether the key was kept, not why.
QString PrompterStatus::keyRefused() {
    return QStringLiteral("The keyring refused to keep the key.");
}

// Gemini and Antigravity share a name, so the sign-in lines built from it read the same for both.
// A kind without a case here falls back to its raw value.
QString PrompterStatus::providerName(ProviderKind provider) {
    switch (provider) {
    case ProviderKind::claude:
        return QStringLiteral("Claude");
    case ProviderKind::codex:
        return QStringLiteral("Codex");
    case ProviderKind::gemini:
    case ProviderKind::antigravity:
        return QStringLiteral("Gemini");
    case ProviderKind::bedrock:
        return QStringLiteral("Bedrock");
    case ProviderKind::custom:
        return QStringLiteral("Custom agent");
    case ProviderKind::fake:
        return QStringLiteral("Fake agent");
    }
    return provider.rawValue();
}

QString PrompterStatus::signInOpens(ProviderKind provider) {
    return providerName(provider) + QStringLiteral("'s sign-in page opens in your browser — approve it there.");
}

QString PrompterStatus::signedIn(ProviderKind provider) {
    return providerName(provider) + QStringLiteral(" is signed in. Press Start.");
}

// PrompterSignIn::open() answers with this for Bedrock, custom and fake agents, so pressing
// sign-in for them still says something.
QString PrompterStatus::noSignIn(ProviderKind provider) {
    return providerName(provider) + QStringLiteral(" has no sign-in in this app.");
}

QString PrompterStatus::speechNotAllowed(const QString& appName) {
    return QStringLiteral("Allow Speech Recognition for ") + appName + QStringLiteral(" to hear the call.");
}

QString PrompterStatus::noElevenKeyYet() {
    return QStringLiteral("No ElevenLabs key yet — hearing on this computer for now.");
}

// Takes the language's display name, ready to be read, not a code such as "de".
QString PrompterStatus::oneLanguageOnly(const QString& nativeName) {
    return QStringLiteral("Hearing ") + nativeName +
           QStringLiteral(" only: this computer can't listen for both of your languages at once.");
}

QString PrompterStatus::cannotHearCall(const QString& appName, const QString& reason) {
    return appName + QStringLiteral(" can't hear the call: ") + reason;
}

QString PrompterStatus::callSoundStopped(const QString& appName) {
    return QStringLiteral("The sound system stopped, so ") + appName +
           QStringLiteral(" no longer hears the call. Once it runs again, turn Listen off and on.");
}

// The dash follows directly, so the cause should come without a full stop, unlike the reason given
// to fellBack().
QString PrompterStatus::cloudDown(const QString& why) {
    return why + QStringLiteral(" — hearing on this computer now.");
}

QString PrompterStatus::readerNotAllowed(const QString& appName) {
    return QStringLiteral("Allow Speech Recognition for ") + appName + QStringLiteral(" in your desktop's settings.");
}

QString PrompterStatus::nothingToRead() {
    return QStringLiteral("Paste or drop the text to read first.");
}

QString PrompterStatus::microphoneGone() {
    return QStringLiteral("Your microphone was unplugged or turned off, so your words aren't heard. Plug it in or "
                          "choose another in the sound settings: it is heard again as soon as it is there.");
}

QString PrompterStatus::microphoneUnavailable() {
    return QStringLiteral("The microphone isn't available.");
}

QString PrompterStatus::noQuestionYet() {
    return QStringLiteral("I didn't hear a question yet.");
}

QString PrompterStatus::noScreenLooks(const QString& appName, const QString& reason) {
    return appName + QStringLiteral(" can't look at the screen in this session: ") + reason;
}

QString PrompterStatus::noScreenYet(const QString& appName) {
    return appName + QStringLiteral(" couldn't take a look at the screen yet.");
}

// This and the two below are fragments, in lower case and without a full stop, so they read
// properly only as part of a longer text.
QString PrompterStatus::voiceNeedsKey() {
    return QStringLiteral("needs the ElevenLabs key");
}

QString PrompterStatus::voiceNeedsDevice() {
    return QStringLiteral("needs the sound server for its microphone");
}

QString PrompterStatus::noVoiceNamed(const QString& name) {
    return QStringLiteral("no voice named ") + name;
}
