// The call session's settings: read back once, saved on each change, and the
// choices whose change does more than store a value.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterSignIn.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>

namespace {

// The key of one of the session's settings.
QString prompterSettingKey(const char* name) {
    return QStringLiteral("prompter.") + QLatin1String(name);
}

}  // namespace

using namespace std::chrono_literals;

// Listen, watch and focus are assigned directly because their setters call remember(), which
// writes the whole set: run halfway through, it would put starting values over stored ones not
// read yet.
void Prompter::restore() {
    // A later call must not put stored values over what has changed since the first.
    if (restored_) {
        return;
    }
    restored_ = true;
    const auto key = prompterSettingKey;
    // A flag never saved keeps the value its member started with.
    const auto readFlag = [&](const char* name, void (Prompter::*apply)(bool)) {
        if (defaults_.contains(key(name))) {
            (this->*apply)(defaults_.flag(key(name)));
        }
    };
    readFlag("instant", &Prompter::setInstant);
    if (defaults_.contains(key("listen"))) {
        assign(listen_, defaults_.flag(key("listen")), &Prompter::listenChanged);
    }
    if (defaults_.contains(key("watch"))) {
        assign(watch_, defaults_.flag(key("watch")), &Prompter::watchChanged);
    }
    if (const auto stored = PrompterModel::fromRawValue(defaults_.string(key("model")))) {
        assign(model_, *stored, &Prompter::modelChanged);
    }
    if (defaults_.contains(key("focus"))) {
        assign(focus_, defaults_.flag(key("focus")), &Prompter::focusChanged);
    }
    readFlag("talkAnswers", &Prompter::setAnswersInTalk);
    // remember() writes cuesMine_ under this same key; renaming it on one side only would lose the
    // saved choice.
    setCuesMine(defaults_.flag(key("cuesTurkish")));
    // The second language counts only together with a saved first one; when just the first is
    // there, other_ is cleared.
    if (defaults_.contains(key("mine"))) {
        setMine(defaults_.string(key("mine")));
        setOther(defaults_.contains(key("other")) ? std::optional<QString>(defaults_.string(key("other")))
                                                  : std::nullopt);
    }
    if (promptersets::engineFromRawValue(defaults_.string(key("engine"))) == HearingEngine::elevenlabs) {
        setEngine(HearingEngine::elevenlabs);
    }
    lookForElevenKey();
    if (PrompterHost::myVoice && defaults_.flag(key("speakAsMe")) && !speakAsMe_) {
        voice_->set(true);
    }
    if (defaults_.contains(key("spoken"))) {
        setSpoken(defaults_.string(key("spoken")));
    }
    if (defaults_.contains(key("language"))) {
        setLanguage(defaults_.string(key("language")));
    }
    // A language outside the pair can't stay chosen. With en-US and de-DE, a stored fr-FR becomes
    // auto, while a stored auto stays. With en-US alone, both fr-FR and auto become en-US.
    const QStringList languages = pair();
    if (!languages.contains(language_)) {
        const bool keepAuto = language_ == QStringLiteral("auto") && other_;
        if (!keepAuto) {
            setLanguage(other_ ? QStringLiteral("auto") : mine_);
        }
    }
    // Unlike language_, spoken_ has to name one of the pair, so auto is no way out here and the
    // first language steps in.
    if (!languages.contains(spoken_)) {
        setSpoken(languages.front());
    }
    restoreTexts();
}

// Brief and talk are read from the store only while they are empty, so text given before the
// restore wins over the saved text.
void Prompter::restoreTexts() {
    if (brief_.isEmpty()) {
        setBrief(defaults_.string(prompterSettingKey("brief")));
    }
    if (talk_.isEmpty()) {
        setTalk(defaults_.string(prompterSettingKey("talk")));
    }
    setBriefs(defaults_.strings(prompterSettingKey("briefs")));
    // Files already in the context stay, in front. Stored paths follow if they still name a file
    // and aren't listed yet: with a.pdf in the context and a.pdf, b.pdf and a deleted c.pdf
    // stored, the result is a.pdf, b.pdf.
    QList<QUrl> files = context_;
    for (const QString& path : defaults_.strings(prompterSettingKey("files"))) {
        const QUrl file = QUrl::fromLocalFile(path);
        if (QFileInfo(path).isFile() && !files.contains(file)) {
            files.append(file);
        }
    }
    setContext(files);
}

// Writes the whole set on each call, not just the value that changed. Before restore() has run it
// does nothing, since the members then hold starting values that would replace the stored ones.
void Prompter::remember() {
    if (!restored_) {
        return;
    }
    const auto key = prompterSettingKey;
    defaults_.set(key("instant"), instant_);
    defaults_.set(key("listen"), listen_);
    defaults_.set(key("watch"), watch_);
    defaults_.set(key("model"), model_.rawValue());
    defaults_.set(key("language"), language_);
    defaults_.set(key("focus"), focus_);
    defaults_.set(key("talkAnswers"), answersInTalk_);
    defaults_.set(key("cuesTurkish"), cuesMine_);
    defaults_.set(key("mine"), mine_);
    if (other_) {
        defaults_.set(key("other"), *other_);
    } else {
        // The missing key is how restore() tells one language from two, so an old second language
        // mustn't stay behind.
        defaults_.remove(key("other"));
    }
    defaults_.set(key("spoken"), spoken_);
    defaults_.set(key("engine"), promptersets::rawValue(engine_));
    defaults_.set(key("brief"), brief_);
    defaults_.set(key("briefs"), briefs_);
    defaults_.set(key("talk"), talk_);
    QStringList paths;
    for (const QUrl& file : std::as_const(context_)) {
        paths.append(file.toLocalFile());
    }
    defaults_.set(key("files"), paths);
    if (!defaults_.flush()) {
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the settings could not be saved to ") +
                                            defaults_.filePath();
    }
}

// makeRoom() runs while mode_ still holds the old mode, positionPanel() once the new one is in
// place. The mode is not among the values remember() writes.
void Prompter::setMode(PrompterMode value) {
    if (mode_ == value) {
        return;
    }
    makeRoom();
    mode_ = value;
    emit modeChanged();
    positionPanel(false);
}

// The value is assigned before preflightAgain() is called, as that reads listen_ to decide whether
// a sound check is wanted. Only a running meeting starts or stops the hearing.
void Prompter::setListen(bool value) {
    assign(listen_, value, &Prompter::listenChanged);
    remember();
    if (!active_ || mode_ != PrompterMode::meeting) {
        preflightAgain();
        return;
    }
    if (value) {
        hearing_->startListening();
    } else {
        hearing_->stopListening();
    }
}

// No preflight is asked for here, unlike in setListen(): preflightWanted() doesn't depend on
// watch_.
void Prompter::setWatch(bool value) {
    assign(watch_, value, &Prompter::watchChanged);
    remember();
    if (!active_ || mode_ != PrompterMode::meeting) {
        return;
    }
    if (value) {
        looks_->startWatching();
    } else {
        looks_->stopWatching();
    }
}

void Prompter::setFocus(bool value) {
    makeRoom();
    assign(focus_, value, &Prompter::focusChanged);
    setFocusStep(0);
    focusStepAt_ = platform::Clock::shared().now();
    remember();
    positionPanel(true);
}

// Saved under its own key straight away, not by remember(), so it is stored even before restore()
// has run. Trimming lets briefAsks() take blank text as not given.
void Prompter::setWhoIAm(const QString& value) {
    const QString text = value.trimmed();
    assign(whoIAm_, text, &Prompter::whoIAmChanged);
    defaults_.set(QStringLiteral("prompter.whoIAm"), text);
}

// Keeps only whether a key is stored, not the key itself. The session may be destroyed during the
// wait, so self is checked before a member is touched.
QCoro::Task<> Prompter::lookForElevenKey() {
    const QPointer<Prompter> self(this);
    const bool stored = (co_await PrompterKeys::get(QStringLiteral("elevenlabs"))).has_value();
    if (self) {
        setHasElevenKey(stored);
    }
}

void Prompter::saveElevenKey(const QString& typed) {
    const QString key = typed.trimmed();
    if (key.isEmpty()) {
        return;
    }
    keepElevenKey(key);
}

// The key is taken by value because the coroutine can outlive the call: saveElevenKey() may return
// at the first wait, and its own string is then gone.
QCoro::Task<> Prompter::keepElevenKey(QString key) {
    const QPointer<Prompter> self(this);
    const bool saved = co_await PrompterKeys::set(QStringLiteral("elevenlabs"), key);
    if (!self) {
        co_return;
    }
    setHasElevenKey(saved);
    setStatus(saved ? PrompterStatus::keySaved() : PrompterStatus::keyRefused());
}

void Prompter::signIn() {
    if (!signInNeeded_) {
        return;
    }
    const ProviderKind provider = *signInNeeded_;
    setStatus(PrompterStatus::signInOpens(provider));
    QPointer<Prompter> self(this);
    PrompterSignIn::begin(provider, [self, provider](bool signedIn, std::optional<QString> message) {
        if (!self) {
            return;
        }
        // Only success clears signInNeeded_, so after a failure signIn() can be called again. A
        // failure without a message clears the status, and the line about the browser doesn't
        // stay.
        if (signedIn) {
            self->setStatus(PrompterStatus::signedIn(provider));
            self->setSignInNeeded(std::nullopt);
        } else {
            self->setStatus(message);
        }
    });
}

// Puts the current brief first and keeps at most 12. With A, B, C kept and B current, the list
// becomes B, A, C; a thirteenth brief pushes out the last.
void Prompter::keepBrief() {
    const QString kept = brief_.trimmed();
    if (kept.isEmpty()) {
        return;
    }
    constexpr qsizetype keptBriefs = 12;
    QStringList earlier{kept};
    for (const QString& old : std::as_const(briefs_)) {
        if (old.trimmed() != kept) {
            earlier.append(old);
        }
    }
    setBriefs(earlier.mid(0, keptBriefs));
}

// Two languages start on auto, one on itself, and spoken_ goes back to the first. Two names with
// the same code count as one language, so the second is dropped.
void Prompter::setLanguages(const QString& mine, const std::optional<QString>& other) {
    setMine(mine);
    std::optional<QString> second = other;
    if (second && PrompterLanguage::code(*second) == PrompterLanguage::code(mine)) {
        second.reset();
    }
    setOther(second);
    setLanguage(second ? QStringLiteral("auto") : mine);
    setSpoken(mine);
    if (!second) {
        setCuesMine(false);
    }
    remember();
}

// Steps through the pair and then auto, for instance en-US, de-DE, auto, en-US. In script mode
// auto is left out, so a current auto isn't found and the first language is taken.
void Prompter::nextLanguage() {
    QStringList cycle = pair();
    if (mode_ != PrompterMode::script && other_) {
        cycle.append(QStringLiteral("auto"));
    }
    const qsizetype at = cycle.indexOf(language_);
    const QString choice = at < 0 ? cycle.front() : cycle.at((at + 1) % cycle.size());
    setLanguage(choice);
    if (choice != QStringLiteral("auto")) {
        setSpoken(choice);
    }
    remember();
    // Another language may lack what hearing it needs.
    preflightAgain();
}

std::optional<QString> Prompter::scriptLanguage() const {
    constexpr qsizetype fewestWords = 3;
    constexpr qsizetype lookedAt = 2000;
    // Only the opening is looked at, so a long script costs no more than a
    // short one: the setup card asks on every change of the script.
    const QString opening = script_.left(lookedAt);
    if (ReadAlong::plainWords(opening).size() < fewestWords) {
        return std::nullopt;
    }
    return PrompterLanguage::of(opening, pair());
}

// mine_ comes first and the list is never empty, which restore() and nextLanguage() rely on when
// they take its front.
QStringList Prompter::pair() const {
    QStringList languages{mine_};
    if (other_) {
        languages.append(*other_);
    }
    return languages;
}

bool Prompter::isAuto() const {
    return language_ == QStringLiteral("auto") && other_.has_value();
}

QString Prompter::languageTitle() const {
    if (isAuto()) {
        QStringList codes;
        for (const QString& language : pair()) {
            // English rules for capitals, whatever the system's language: Turkish ones would make
            // "İT" of the code "it".
            codes.append(QLocale(QLocale::English).toUpper(PrompterLanguage::code(language)));
        }
        return QStringLiteral("Auto ") + codes.join(u'/');
    }
    // Auto without a second language fails isAuto() and is shown as mine_.
    const QString chosen = language_ == QStringLiteral("auto") ? mine_ : language_;
    return PrompterLanguage::native(chosen, false);
}

QString Prompter::briefAsks() const {
    if (work_) {
        return QStringLiteral("What's this one for? Who's there and what you want out of it. ") + work_->name +
               QStringLiteral(" it already knows.");
    }
    if (!whoIAm_.isEmpty()) {
        return QStringLiteral("Brief it: who you're meeting and why, what you want out of it, how to answer (prices, "
                              "limits, tone). Who you are it already knows.");
    }
    return QStringLiteral("Brief it: who you are, who you're meeting and why, what you want out of it, how to answer "
                          "(prices, limits, tone). It's kept for next time.");
}
