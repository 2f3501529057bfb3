#include "Cuewell/prompter/SpokenAnswers.h"

#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/VoiceOut.h"
#include "Cuewell/prompter/Prompter.h"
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

SpokenAnswers::SpokenAnswers(Prompter& prompter) : voice(Voice::standard()), prompter_(prompter) {
    if (prompter_.defaults_.contains(voiceIDKey)) {
        voiceID_ = prompter_.defaults_.string(voiceIDKey);
    }
}

QString SpokenAnswers::voiceName() const {
    const QStringList words = voice.fullName().split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QStringLiteral("Me") : words.front();
}

void SpokenAnswers::set(bool on) {
    ++attempt_;
    prompter_.setVoiceProblem(std::nullopt);
    if (on) {
        turnOn();
        return;
    }
    prompter_.assign(prompter_.speakAsMe_, false, &Prompter::speakAsMeChanged);
    prompter_.defaults_.set(speakAsMeKey, false);
    voice.stop();
}

QCoro::Task<> SpokenAnswers::turnOn() {
    const QPointer<SpokenAnswers> self(this);
    const quint64 attempt = attempt_;
    const auto outdated = [&] { return !self || attempt_ != attempt; };
    const std::optional<QString> key = co_await voice.elevenKey();
    if (outdated()) {
        co_return;
    }
    if (!key) {
        prompter_.setVoiceProblem(PrompterStatus::voiceNeedsKey());
        co_return;
    }
    if (!voice.hasDevice()) {
        prompter_.setVoiceProblem(PrompterStatus::voiceNeedsDevice());
        co_return;
    }
    if (!voiceID_) {
        const std::optional<QString> found = co_await voice.findVoice(voiceName(), *key);
        if (outdated()) {
            co_return;
        }
        voiceID_ = found;
        if (found) {
            prompter_.defaults_.set(voiceIDKey, *found);
        } else {
            prompter_.defaults_.remove(voiceIDKey);
        }
    }
    if (!voiceID_) {
        prompter_.setVoiceProblem(PrompterStatus::noVoiceNamed(voiceName()));
        co_return;
    }
    if (const std::optional<QString> failure = voice.start()) {
        prompter_.setVoiceProblem(*failure);
        co_return;
    }
    prompter_.assign(prompter_.speakAsMe_, true, &Prompter::speakAsMeChanged);
    prompter_.defaults_.set(speakAsMeKey, true);
}

QString SpokenAnswers::title() const {
    const QString title = QStringLiteral("My voice: ");
    if (prompter_.voiceProblem()) {
        return title + *prompter_.voiceProblem();
    }
    if (!prompter_.speakAsMe()) {
        return title + QStringLiteral("off");
    }
    return title + voiceName() + QStringLiteral(" → ") + voice.device().value_or(QStringLiteral("mic"));
}

QString SpokenAnswers::spokenText(const QString& line) {
    static const QRegularExpression marker(QStringLiteral("\\s*\\((check|kontrol et)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString text = line;
    text.remove(marker);
    return text.trimmed();
}

void SpokenAnswers::speak(const QUuid& line) {
    speakNow(line);
}

QCoro::Task<> SpokenAnswers::speakNow(QUuid line) {
    if (!prompter_.speakAsMe() || !voice.isOn() || !voiceID_) {
        co_return;
    }
    const QPointer<SpokenAnswers> self(this);
    const std::optional<QString> key = co_await voice.elevenKey();
    if (!self || !key || !prompter_.speakAsMe() || !voice.isOn() || !voiceID_) {
        co_return;
    }
    const QList<PrompterLine>& lines = prompter_.lines();
    const auto found =
        std::find_if(lines.cbegin(), lines.cend(), [&](const PrompterLine& one) { return one.id == line; });
    if (found == lines.cend() || found->kind != PrompterKind::say || found->text.isEmpty()) {
        co_return;
    }
    const QString text = found->text;
    const int words = int(ReadAlong::plainWords(text).size());
    prompter_.note(QStringLiteral("Me: ") + text);
    speakingLine_ = line;
    voice.say(
        spokenText(text), *key, *voiceID_, PrompterLanguage::code(prompter_.spoken()),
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
    QList<PrompterLine> lines = prompter_.lines();
    for (PrompterLine& one : lines) {
        if (one.id != line) {
            continue;
        }
        const int reached = std::min(words, int(fraction * words));
        if (one.read >= reached) {
            return;
        }
        one.read = reached;
        one.heardTo = std::max(one.heardTo, reached);
        prompter_.setLines(lines);
        return;
    }
}

void SpokenAnswers::ended(const QUuid& line, int words, bool whole) {
    if (speakingLine_ == line) {
        speakingLine_.reset();
    }
    if (!whole) {
        return;
    }
    QList<PrompterLine> lines = prompter_.lines();
    for (PrompterLine& one : lines) {
        if (one.id == line) {
            one.read = words;
            one.done = true;
            prompter_.setLines(lines);
            return;
        }
    }
}

void SpokenAnswers::hush() {
    voice.hush();
}
