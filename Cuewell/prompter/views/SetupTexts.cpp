/*
 * Holds the setup card's wording in one place, as small functions that return the text. Most are
 * fixed sentences; a few join in a provider's name, a language's native name or the name of the
 * on-device recogniser. The functions do not look at the card's state, so which of two texts
 * applies is settled by the code that calls them, such as setupchoices and setupfiles.
 */
#include "Cuewell/prompter/views/SetupTexts.h"

#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/prompter/PrompterStatus.h"

namespace setuptexts {

QString meeting() {
    return QStringLiteral("Meeting");
}

QString presentation() {
    return QStringLiteral("Presentation");
}

QString start() {
    return QStringLiteral("Start");
}

// The name comes from PrompterStatus, so the button follows whatever that calls the provider.
QString signIn(ProviderKind provider) {
    return QStringLiteral("Sign in to ") + PrompterStatus::providerName(provider);
}

QString scriptWithDeck() {
    return QStringLiteral("Drop your slides here, or paste what you'll say. It scrolls as you talk.");
}

QString scriptPlain() {
    return QStringLiteral("Paste what you'll say, or drop a text or PDF file here.");
}

QString talkTidy() {
    return QStringLiteral("How you talk: your words, your rhythm, what you'd never say. The words written for you to "
                          "say (Instant) follow it. It's kept.");
}

// Differs from talkTidy() only in naming the words said in the user's voice as well, so a change
// to the shared part belongs in both.
QString talkFull() {
    return QStringLiteral("How you talk: your words, your rhythm, what you'd never say. The words written for you to "
                          "say (Instant), and said in your voice, follow it. It's kept.");
}

QString newBrief() {
    return QStringLiteral("New brief");
}

QString answers() {
    return QStringLiteral("Answers");
}

QString assist() {
    return QStringLiteral("Assist");
}

QString instant() {
    return QStringLiteral("Instant");
}

QString ai() {
    return QStringLiteral("AI");
}

QString hearsTheCall() {
    return QStringLiteral("Hears the call");
}

QString seesYourScreen() {
    return QStringLiteral("Sees your screen");
}

QString focusMode() {
    return QStringLiteral("Focus mode");
}

QString focusNote() {
    return QStringLiteral("In the call: a narrow column right under the camera");
}

QString theCallIsIn() {
    return QStringLiteral("The call is in");
}

QString language() {
    return QStringLiteral("Language");
}

// Takes the place of the language's name in the choices column while the script's language is not
// known.
QString readFromYourText() {
    return QStringLiteral("Read from your text");
}

QString answersQuestions() {
    return QStringLiteral("Answers questions");
}

QString on() {
    return QStringLiteral("On");
}

QString off() {
    return QStringLiteral("Off");
}

QString moreSettings() {
    return QStringLiteral("More settings");
}

QString backToTheBrief() {
    return QStringLiteral("Back to the brief");
}

QString yourLanguages() {
    return QStringLiteral("Your languages");
}

// The name is joined on as given; the options panel passes the user's own language already in its
// native form.
QString yourCuesIn(const QString& nativeName) {
    return QStringLiteral("Your cues in ") + nativeName;
}

QString hearing() {
    return QStringLiteral("Hearing");
}

// The recogniser's name is asked for on each call instead of being written here. hearingOnDevice()
// builds on this text, so a change shows in both.
QString onDeviceFree() {
    return Recognition::onDeviceName() + QStringLiteral(" · free");
}

QString elevenLabs() {
    return QStringLiteral("ElevenLabs");
}

QString keyForget() {
    return QStringLiteral("Key ✓ · forget");
}

QString keyPlaceholderTidy() {
    return QStringLiteral("ElevenLabs key");
}

QString keyPlaceholderFull() {
    return QStringLiteral("Paste your ElevenLabs key");
}

QString howYouTalk() {
    return QStringLiteral("How you talk");
}

// Shown on the talk button while the talk text is empty; setEdit() takes over once there is some.
QString setItUp() {
    return QStringLiteral("Set it up");
}

QString setEdit() {
    return QStringLiteral("Set · edit");
}

QString saidInYourVoice() {
    return QStringLiteral("Said in your voice");
}

QString forgetRefused() {
    return QStringLiteral("The keyring refused to forget the key: it is still kept.");
}

QString cuesIn(const QString& nativeName) {
    return QStringLiteral("Cues in ") + nativeName;
}

QString hearingOnDevice() {
    return QStringLiteral("Hearing: ") + onDeviceFree();
}

QString hearingElevenLabs() {
    return QStringLiteral("Hearing: ElevenLabs");
}

QString listenToTheCall() {
    return QStringLiteral("Listen to the call");
}

QString watchTheScreen() {
    return QStringLiteral("Watch the screen");
}

QString focus() {
    return QStringLiteral("Focus");
}

// Only a missing host title falls back to the model's own. A title that is present but empty is
// returned as it is, and the chip then has no words.
QString modelTitle(PrompterModel model, const std::optional<QString>& hostTitle) {
    return hostTitle ? *hostTitle : model.title();
}

QString dropMeeting() {
    return QStringLiteral("Drop your deck, notes or pricing anywhere here");
}

// Replaces dropMeeting() in the file line while state.target is set, and only in a meeting.
QString letGo() {
    return QStringLiteral("Let go — it reads them before the call");
}

// The script card's hint while there is no script yet, so it speaks of the talk first;
// dropForQuestions() follows once there is text.
QString dropAfterTalk() {
    return QStringLiteral("For their questions: after your talk, drop reports or prices here too");
}

QString dropForQuestions() {
    return QStringLiteral("For their questions: drop reports, prices, anything it should know");
}

QString dropRow() {
    return QStringLiteral("Drop your deck, notes or pricing here — it reads them before the call");
}

// Serves as the chip's tooltip in place of the file's name, next to the warning colour.
QString unreadable() {
    return QStringLiteral("No text could be read in it: the AI won't know it");
}

QString summaryHelp() {
    return QStringLiteral("All read: your AI has every word. Searched: the files are long, so the parts that match "
                          "what is said go to your AI as the call goes.");
}

// More than a label: setupfiles::row compares the summary with this text to choose the check mark.
// A summary worded differently elsewhere would get the magnifying glass, so new wording has to
// reach both.
QString allRead() {
    return QStringLiteral("All read");
}

}  // namespace setuptexts
