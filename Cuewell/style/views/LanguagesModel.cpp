/*
 * Turns the prompter's two languages into one map of ready-to-draw rows, and turns the user's
 * picks back into calls on the prompter. A change of either language runs check(), which refreshes
 * the cached facts about speech models and then calls redraw(). A change of the cue setting or the
 * key goes to redraw() alone, since those facts don't depend on it. Picks don't touch the map
 * themselves: they set the prompter, and its signals bring the change back here.
 */
#include "Cuewell/style/views/LanguagesModel.h"

#include "Cuewell/hearing/LiveTranscriber.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/views/LanguageList.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the button's label in redraw() and the first entry in entries(), so the two read
// alike.
const QString justTheOne = u"Just the one"_s;

}  // namespace

LanguagesModel::LanguagesModel(Prompter& prompter, QObject* parent) : QObject(parent), prompter_(prompter) {
    // Both functions are set before check() runs at the end of the constructor, because calling an
    // empty std::function throws. A replacement assigned later takes effect at the next check().
    hasModel = [](const QString& language) { return PrompterLanguage::onDevice(language); };
    together = [](const QStringList& languages) {
        // Each language is asked about on its own, and one unsupported language makes the answer
        // no. An empty list gives yes.
        return std::all_of(languages.cbegin(), languages.cend(),
                           [](const QString& language) { return LiveTranscriber::supports(language); });
    };
    connect(&prompter_, &Prompter::mineChanged, this, &LanguagesModel::check);
    connect(&prompter_, &Prompter::otherChanged, this, &LanguagesModel::check);
    connect(&prompter_, &Prompter::cuesMineChanged, this, &LanguagesModel::redraw);
    connect(&prompter_, &Prompter::hasElevenKeyChanged, this, &LanguagesModel::redraw);
    // Fills the face before the constructor returns, so the first read finds a complete map.
    check();
}

QString LanguagesModel::title() {
    return u"Your languages"_s;
}

QString LanguagesModel::searchHint() {
    return u"Search languages"_s;
}

QString LanguagesModel::nothingFound() {
    return u"No language by that name"_s;
}

// Asks hasModel and together once and keeps the answers, so that redraw() can run often without
// repeating the lookups. The three cached values must be in place before redraw(), which reads
// them through note().
void LanguagesModel::check() {
    const QStringList languages = prompter_.pair();
    // Without this, names from the previous pair would stay in the list and keep here_ false.
    missing_.clear();
    for (const QString& language : languages) {
        if (!hasModel(language)) {
            missing_.append(PrompterLanguage::native(language, false));
        }
    }
    here_ = missing_.isEmpty();
    together_ = together(languages);
    redraw();
}

// Works from the values check() cached, plus the key and second language as they are now. A key
// matters only when a model is missing; with two missing names A and B the text reads "for A and
// B".
QString LanguagesModel::note() const {
    QString text;
    if (here_) {
        text = u"Your speech is turned into words on this computer."_s;
    } else if (prompter_.hasElevenKey()) {
        text = u"This computer has no speech model for "_s + missing_.join(u" and "_s) +
               u", so in calls ElevenLabs turns that speech into words with your key."_s;
    } else {
        text = u"This computer has no speech model for "_s + missing_.join(u" and "_s) +
               u", so that speech isn't heard in calls. Add an ElevenLabs key to hear it through the cloud "
               u"transcriber."_s;
    }
    // The sentence speaks of "these two", so it needs a second language as well as a failed
    // together_.
    if (!together_ && prompter_.other()) {
        text += u" This computer can't listen for these two at once; pick the call's language in the prompter "
                u"before you start."_s;
    }
    return text;
}

QVariantMap LanguagesModel::row(const QString& icon, const QString& title, const QString& detail,
                                const QString& label) const {
    return {{u"icon"_s, icon}, {u"title"_s, title}, {u"detail"_s, detail}, {u"label"_s, label}};
}

void LanguagesModel::redraw() {
    const QString mine = prompter_.mine();
    // No second language becomes an empty string, for which label() returns justTheOne and which
    // turns showsCues off.
    const QString other = prompter_.other().value_or(QString());
    QVariantMap face{
        {u"mine"_s, row(u"person.wave.2"_s, u"I mostly speak"_s, u"The language you take notes and think in."_s,
                        LanguageList::label(mine, QString()))},
        {u"other"_s, row(u"globe"_s, u"Some of my calls are in"_s,
                         u"It hears which of the two is spoken and answers in that one."_s,
                         LanguageList::label(other, justTheOne))},
        {u"cues"_s, row(u"character.bubble"_s, u"Show my cues in "_s + PrompterLanguage::native(mine, false),
                        u"Even when the call isn't. Words to read out loud stay in the call's language."_s, {})},
        {u"showsCues"_s, !other.isEmpty()},
        {u"cuesMine"_s, prompter_.cuesMine()},
        {u"noteSymbol"_s, here_ ? u"lock.fill"_s : u"info.circle"_s},
        {u"note"_s, note()},
    };
    // Comparing whole maps keeps QML from updating when nothing visible changed. The new map is
    // stored before the signal, so a listener that reads face() gets the new one.
    if (face != face_) {
        face_ = std::move(face);
        emit faceChanged();
    }
}

QVariantList LanguagesModel::entries(const QString& search, bool other) const {
    const QString value = other ? prompter_.other().value_or(QString()) : prompter_.mine();
    QVariantList listed;
    if (other && LanguageList::showsNone(search)) {
        // The empty id is what chooseOther() takes as no second language, and the entry is marked
        // on while there is none.
        listed.append(QVariantMap{
            {u"id"_s, QString()}, {u"name"_s, justTheOne}, {u"detail"_s, QString()}, {u"on"_s, value.isEmpty()}});
    }
    for (const QString& language : LanguageList::rows(search, PrompterLanguage::system())) {
        listed.append(QVariantMap{{u"id"_s, language},
                                  {u"name"_s, PrompterLanguage::native(language, true)},
                                  {u"detail"_s, PrompterLanguage::name(language)},
                                  {u"on"_s, language == value}});
    }
    return listed;
}

// Searches with the same arguments as entries(), so the result is the first language shown there.
// The "none" entry is passed over.
QString LanguagesModel::firstMatch(const QString& search) const {
    const QStringList found = LanguageList::rows(search, PrompterLanguage::system());
    return found.isEmpty() ? QString() : found.first();
}

void LanguagesModel::chooseMine(const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    const std::optional<QString> other = prompter_.other();
    // Picking the second language as one's own swaps the two: with A as mine and B as other,
    // picking B gives B and A. The codes are compared rather than the whole identifiers, so
    // another identifier with the same code swaps too, and the pair doesn't end up with one
    // language twice.
    if (other && PrompterLanguage::code(language) == PrompterLanguage::code(*other)) {
        prompter_.setLanguages(language, prompter_.mine());
    } else {
        prompter_.setLanguages(language, other);
    }
}

void LanguagesModel::chooseOther(const QString& language) {
    // An empty string must become nullopt, because the prompter would otherwise hold a second
    // language without a name.
    prompter_.setLanguages(prompter_.mine(), language.isEmpty() ? std::nullopt : std::optional<QString>(language));
}

void LanguagesModel::setCuesMine(bool on) {
    // The setter comes first so that remember() finds the new value.
    prompter_.setCuesMine(on);
    prompter_.remember();
}
