/*
 * Speaks answer lines in the user's own voice and marks on the strip how far the speech has come.
 * Switching on needs a key, a device, a voice id and a started voice, in that order, and only then
 * is the setting turned on. Speaking hands a line's text to the voice, whose progress returns
 * through played and ended. Both ways wait for the key, so they check their conditions again
 * afterwards.
 */
#include "Cuewell/prompter/SpokenAnswers.h"

#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/VoiceOut.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/UserAccount.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString speakAsMeKey = QStringLiteral("prompter.speakAsMe");
const QString voiceIDKey = QStringLiteral("prompter.voiceID");

}  // namespace

// The hooks hold no state: each looks up the shared voice, the keys or the account when it is
// called.
SpokenAnswers::Voice SpokenAnswers::Voice::standard() {
    Voice voice;
    voice.start = [] { return VoiceOut::shared().start(); };
    voice.stop = [] { VoiceOut::shared().stop(); };
    voice.isOn = [] { return VoiceOut::shared().isOn(); };
    voice.device = [] { return VoiceOut::shared().device(); };
    voice.say = [](const QString& text, const QString& key, const QString& id, const std::optional<QString>& language,
                   Progress progress, Done done) {
        VoiceOut::shared().say(text, key, id, language, std::move(progress), std::move(done));
    };
    voice.hush = [] { VoiceOut::shared().hush(); };
    voice.hasDevice = [] { return VoiceOut::virtualDevice().has_value(); };
    voice.findVoice = [](const QString& name, const QString& key) { return VoiceOut::findVoice(name, key); };
    voice.elevenKey = [] { return PrompterKeys::get(QStringLiteral("elevenlabs")); };
    voice.fullName = [] { return platform::UserAccount::fullName(); };
    return voice;
}

SpokenAnswers::SpokenAnswers(platform::Defaults& defaults, Facts facts, Calls calls)
    : voice(Voice::standard()), defaults_(defaults), facts_(std::move(facts)), calls_(std::move(calls)) {
    // Only the voice id is read back here, not whether speaking was on. Without a stored id,
    // turnOn searches by name.
    if (defaults_.contains(voiceIDKey)) {
        voiceID_ = defaults_.string(voiceIDKey);
    }
}

QString SpokenAnswers::voiceName() const {
    // The first word of the full name, with extra spaces skipped; a blank name gives "Me".
    const QStringList words = voice.fullName().split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QStringLiteral("Me") : words.front();
}

void SpokenAnswers::set(bool on) {
    // Raised before turnOn reads it, so an earlier switching-on that still waits finds itself
    // outdated. On followed quickly by off therefore ends off.
    ++attempt_;
    calls_.setVoiceProblem(std::nullopt);
    if (on) {
        turnOn();
        return;
    }
    calls_.setSpeakAsMe(false);
    defaults_.set(speakAsMeKey, false);
    voice.stop();
}

QCoro::Task<> SpokenAnswers::turnOn() {
    const QPointer<SpokenAnswers> self(this);
    const quint64 attempt = attempt_;
    // `self` comes first, since `attempt_` may only be read while the object lives.
    const auto outdated = [&] { return !self || attempt_ != attempt; };
    const std::optional<QString> key = co_await voice.elevenKey();
    if (outdated()) {
        co_return;
    }
    if (!key) {
        calls_.setVoiceProblem(PrompterStatus::voiceNeedsKey());
        co_return;
    }
    if (!voice.hasDevice()) {
        calls_.setVoiceProblem(PrompterStatus::voiceNeedsDevice());
        co_return;
    }
    // A known id skips the search. A search that finds nothing also removes the stored id, so the
    // next try searches again.
    if (!voiceID_) {
        const std::optional<QString> found = co_await voice.findVoice(voiceName(), *key);
        if (outdated()) {
            co_return;
        }
        voiceID_ = found;
        if (found) {
            defaults_.set(voiceIDKey, *found);
        } else {
            defaults_.remove(voiceIDKey);
        }
    }
    if (!voiceID_) {
        calls_.setVoiceProblem(PrompterStatus::noVoiceNamed(voiceName()));
        co_return;
    }
    // A returned text is the problem to show. The setting is turned on and stored only once the
    // voice has started.
    if (const std::optional<QString> failure = voice.start()) {
        calls_.setVoiceProblem(*failure);
        co_return;
    }
    calls_.setSpeakAsMe(true);
    defaults_.set(speakAsMeKey, true);
}

QString SpokenAnswers::title() const {
    const QString title = QStringLiteral("My voice: ");
    // A problem is shown ahead of "off", as a failed switching-on leaves both.
    if (facts_.voiceProblem()) {
        return title + *facts_.voiceProblem();
    }
    if (!facts_.speakAsMe()) {
        return title + QStringLiteral("off");
    }
    return title + voiceName() + QStringLiteral(" → ") + voice.device().value_or(QStringLiteral("mic"));
}

QString SpokenAnswers::spokenText(const QString& line) {
    // The blanks before a marker go with it: "Sixty (check) percent" is spoken as "Sixty percent".
    static const QRegularExpression marker(QStringLiteral("\\s*\\((check|kontrol et)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString text = line;
    text.remove(marker);
    return text.trimmed();
}

void SpokenAnswers::speak(const QUuid& line) {
    speakNow(line);
}

// The id is taken by value, because the caller's reference may be gone by the time the key
// arrives.
QCoro::Task<> SpokenAnswers::speakNow(QUuid line) {
    if (!facts_.speakAsMe() || !voice.isOn() || !voiceID_) {
        co_return;
    }
    const QPointer<SpokenAnswers> self(this);
    const std::optional<QString> key = co_await voice.elevenKey();
    // Speaking may have been switched off, or the object destroyed, during the wait.
    if (!self || !key || !facts_.speakAsMe() || !voice.isOn() || !voiceID_) {
        co_return;
    }
    // Looked up after the wait, so the text spoken is the line's present one, and a line dropped
    // meanwhile is not spoken.
    const QList<PrompterLine>& lines = facts_.lines();
    const auto found =
        std::find_if(lines.cbegin(), lines.cend(), [&](const PrompterLine& one) { return one.id == line; });
    if (found == lines.cend() || found->kind != PrompterKind::say || found->text.isEmpty()) {
        co_return;
    }
    // Copied out, so a change to the lines by the calls below cannot affect it.
    const QString text = found->text;
    // Counted on the line as shown, markers included, since the reading marks refer to that text.
    const int words = int(ReadAlong::plainWords(text).size());
    calls_.note(QStringLiteral("Me: ") + text);
    // Set before the voice is called, so that an end reported at once still finds it to clear.
    speakingLine_ = line;
    voice.say(
        spokenText(text), *key, *voiceID_, PrompterLanguage::code(facts_.spoken()),
        [self, line, words](double fraction) {
            if (self) {
                self->played(line, words, fraction);
            }
        },
        [self, line, words](bool whole) {
            if (self) {
                self->ended(line, words, whole);
            }
        });
}

void SpokenAnswers::played(const QUuid& line, int words, double fraction) {
    QList<PrompterLine> lines = facts_.lines();
    for (PrompterLine& one : lines) {
        if (one.id != line) {
            continue;
        }
        // Rounded down and held to the word count: half of 9 words gives 4. A report that brings
        // no more words changes nothing, so the mark does not move back.
        const int reached = std::min(words, int(fraction * words));
        if (one.read >= reached) {
            return;
        }
        one.read = reached;
        one.heardTo = std::max(one.heardTo, reached);
        calls_.setLines(lines);
        return;
    }
}

void SpokenAnswers::ended(const QUuid& line, int words, bool whole) {
    // Another line may have begun since; its mark must stay.
    if (speakingLine_ == line) {
        speakingLine_.reset();
    }
    // Speech cut short leaves the line at the words reached and not done.
    if (!whole) {
        return;
    }
    QList<PrompterLine> lines = facts_.lines();
    for (PrompterLine& one : lines) {
        if (one.id == line) {
            // Sets the full count, whatever the last progress report had reached.
            one.read = words;
            one.done = true;
            calls_.setLines(lines);
            return;
        }
    }
}

// Only silences the voice; `speakingLine_` is cleared in ended, when the voice reports the end.
void SpokenAnswers::hush() {
    voice.hush();
}
