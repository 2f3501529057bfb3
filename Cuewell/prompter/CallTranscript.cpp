/*
 * Turns the phrases heard on both sides of a call into notes and keeps the call's own echo out of
 * the user's. The other side's phrases are noted, kept with their time and then answered or passed
 * on, depending on the mode. A phrase from the microphone needs a voice close to its first words,
 * then waits for a second look that compares it with the other side's recent words. The cloud
 * engine's texts also drive the reader, gathered for each line on stage under a task number.
 */
#include "Cuewell/prompter/CallTranscript.h"

#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "HelvaneKit/text/SpacesAndTabs.h"
#include "Platform/clock/Clock.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The words that carry a phrase: plain words of more than two characters.
QStringList significant(const QString& text) {
    QStringList words = ReadAlong::plainWords(text);
    words.removeIf([](const QString& word) { return word.size() <= 2; });
    return words;
}

std::chrono::nanoseconds transcriptUptime() {
    return platform::Clock::shared().uptime();
}

double transcriptSeconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

void CallTranscript::theySaid(const QString& said) {
    // Engines pad phrases with spaces or tabs; a line break in one means something.
    const QString text = trimmedSpacesAndTabs(said);
    if (text.isEmpty()) {
        return;
    }
    calls_.closeTurn(text);
    if (facts_.mode() == PrompterMode::script) {
        recordThem(text);
        constexpr qsizetype fewestWords = 3;
        constexpr qint64 answerShownMs = 4000;
        const std::optional<QDateTime> answerAt = facts_.talkAnswerAt();
        // An answer given 3 s ago is still fresh, so a new question is only recorded; after 5 s it
        // is answered. The three-word minimum keeps a lone "Why?" from starting one.
        const bool answerFresh = answerAt && answerAt->msecsTo(platform::Clock::shared().now()) <= answerShownMs;
        if (PrompterText::isQuestion(text) && ReadAlong::plainWords(text).size() >= fewestWords && !answerFresh) {
            calls_.answerInTalk();
        }
        return;
    }
    // A repeated phrase is neither noted nor kept for the echo check; only closeTurn has seen it.
    if (calls_.askedAlready(text)) {
        return;
    }
    recordThem(text);
    calls_.finalSegment(text);
}

void CallTranscript::recordThem(const QString& text) {
    calls_.note(QStringLiteral("Them: ") + text);
    recentThem_.append({transcriptUptime(), text});
    if (recentThem_.size() > keptThem) {
        recentThem_.remove(0, recentThem_.size() - keptThem);
    }
}

void CallTranscript::iSaid(const QString& said) {
    // Taken and cleared ahead of every return, so that the start of a phrase that is dropped is
    // not carried over to the next one.
    const std::optional<std::chrono::nanoseconds> wordsSince = std::exchange(wordsSince_, std::nullopt);
    if (facts_.mode() == PrompterMode::script) {
        return;
    }
    const QString text = trimmedSpacesAndTabs(said);
    if (text.isEmpty()) {
        return;
    }
    // A recogniser that lags behind the sound (a busy computer) closes a
    // phrase long after the voice that made it: the voice is looked for
    // before the phrase's first words were spoken.
    const auto voiceAt = facts_.microphone().userVoiceAt();
    const std::chrono::nanoseconds spokenAt = wordsSince.value_or(transcriptUptime());
    // With first words at 100 s and a voice at 99 s the gap is 1 s, even if the phrase closes at
    // 109 s. A voice after the first words gives a negative gap and passes too.
    if (voiceAt && spokenAt - *voiceAt < voiceWithin) {
        // The wait gives the call's engine time to deliver the same words, which echoes() needs
        // for its comparison. spokenAt travels along because wordsSince_ is cleared already.
        platform::Clock::shared().after(secondLook, context_, [this, text, spokenAt] { lookAgain(text, spokenAt); });
        return;
    }
    leaveOutVoiceless();
}

// Only the first unfinished words of a phrase set the time; iSaid clears it. Words that arrive at
// 50 s and are 2 s late give 48 s.
void CallTranscript::iSpeak(std::chrono::nanoseconds late) {
    if (!wordsSince_) {
        wordsSince_ = transcriptUptime() - late;
    }
}

// Only writes the log; the phrase is left out because iSaid ends without a note. The figures show
// whether the voice threshold or the timing kept it out.
void CallTranscript::leaveOutVoiceless() {
    const Microphone& microphone = facts_.microphone();
    const auto now = transcriptUptime();
    float loudest = -99;
    bool any = false;
    for (const Microphone::Loud& loud : microphone.loudness()) {
        if (now - loud.at < voiceWithin) {
            // The first recent value replaces the -99 placeholder even if it is lower; the
            // placeholder is logged only when nothing recent was measured.
            loudest = any ? std::max(loudest, loud.db) : loud.db;
            any = true;
        }
    }
    constexpr double longAgo = 99;
    const auto voiceAt = microphone.userVoiceAt();
    // Capped at 99 s, which is also what is written when no voice was ever found.
    const double lastVoice = voiceAt ? std::min(longAgo, transcriptSeconds(now - *voiceAt)) : longAgo;
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: words from the microphone with no voice on it; left out "
                                                   "(loudest %1 dB, voice above %2 dB, last voice %3 s ago)")
                                        .arg(double(loudest), 0, 'f', 0)
                                        .arg(double(Microphone::threshold(microphone.floor())), 0, 'f', 0)
                                        .arg(lastVoice, 0, 'f', 1);
}

void CallTranscript::lookAgain(const QString& text, std::chrono::nanoseconds spokenAt) {
    if (echoes(text, spokenAt)) {
        const float coupling = facts_.coupling();
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: a phrase from the microphone was the call's own "
                                                       "words; left out (%1 words, the call comes back at %2%)")
                                            .arg(ReadAlong::plainWords(text).size())
                                            .arg(double(coupling) * 100, 0, 'f', 0);
        return;
    }
    const auto now = transcriptUptime();
    // A dropped repeat does not renew lastMe_, so the span counts from the phrase that was noted.
    if (lastMe_ && lastMe_->text == text && now - lastMe_->at < repeatWithin) {
        return;
    }
    lastMe_ = Mine{text, now};
    calls_.note(QStringLiteral("Me: ") + text);
}

bool CallTranscript::echoes(const QString& text, std::chrono::nanoseconds spokenAt) const {
    // Below the floor the learnt coupling may be wrong (quiet moments of
    // the call pull it low) or true (a headset, quiet loudspeakers, where a
    // user may well repeat the other side's words): the phrase is then the
    // call's own only if the call was sounding while it was spoken, as an
    // echo always is and a reply to the other side seldom.
    if (facts_.coupling() < noEcho) {
        const std::optional<double> callSound = facts_.callSound();
        // Both are seconds of uptime: for a phrase begun at 48 s, a call that last sounded at 47 s
        // rules an echo out, while one at 49 s leads on to the word checks.
        if (!callSound || *callSound < transcriptSeconds(spokenAt)) {
            return false;
        }
    }
    const QStringList words = significant(text);
    constexpr qsizetype fewestWords = 3;
    // Too few words match by chance, so a short reply is kept as the user's. This also keeps the
    // division below from having a zero divisor.
    if (words.size() < fewestWords) {
        return false;
    }
    if (const auto line = facts_.onStage()) {
        const bool turkish = facts_.spoken().startsWith(QStringLiteral("tr"));
        const QStringList lineWords = ReadAlong::words(line->text, turkish);
        const QStringList spoken = ReadAlong::words(text, turkish);
        if (!lineWords.isEmpty()) {
            // Half of the shorter text is enough: for a line of 10 words and 6 spoken ones,
            // reaching word 3 counts as reading.
            const int reached = ReadAlong::follow(lineWords, 0, spoken);
            // The user reads the line on stage aloud.
            if (2 * qsizetype(reached) >= std::min(lineWords.size(), spoken.size())) {
                return false;
            }
        }
    }
    QStringList candidates{facts_.heard()};
    const auto now = transcriptUptime();
    for (const Said& said : recentThem_) {
        if (now - said.at < echoWithin) {
            candidates.append(said.text);
        }
    }
    return std::any_of(candidates.cbegin(), candidates.cend(), [&](const QString& candidate) {
        // The share is of the microphone's words, not the candidate's, so a piece of a long phrase
        // can count in full: 4 of 5 words found gives 0.8.
        return double(common(words, significant(candidate))) / double(words.size()) >= echoShare;
    });
}

// Length of the longest common subsequence: words must come in the same order but may have others
// between them. "ship monday" against "ship it monday" gives 2, against "monday ship" 1. Only the
// row of the previous word is kept.
int CallTranscript::common(const QStringList& a, const QStringList& b) {
    if (a.isEmpty() || b.isEmpty()) {
        return 0;
    }
    QList<int> row(b.size() + 1, 0);
    for (const QString& word : a) {
        QList<int> next(b.size() + 1, 0);
        for (qsizetype j = 0; j < b.size(); ++j) {
            next[j + 1] = word == b.at(j) ? row.at(j) + 1 : std::max(row.at(j + 1), next.at(j));
        }
        row = std::move(next);
    }
    return row.back();
}

void CallTranscript::followLineOnStage() {
    std::optional<QUuid> line;
    if (const auto staged = facts_.onStage()) {
        line = staged->id;
    }
    // A new line, or a stage that empties, starts a fresh text and a new task number, so words
    // read for the old line do not count for the next. In a talk the text keeps growing across
    // lines.
    if (scribeLine_ != line && facts_.mode() != PrompterMode::script) {
        scribeLine_ = line;
        scribeHeard_.clear();
        ++scribeTask_;
    }
}

void CallTranscript::scribeSaid(const QString& text) {
    // Comes before the text is added; otherwise the new words would join the old line's text and
    // be cleared with it.
    followLineOnStage();
    scribeHeard_ += u' ' + text;
    calls_.burn(scribeHeard_.trimmed(), scribeTask_);
    iSaid(text);
}

void CallTranscript::scribeHears(const QString& text) {
    iSpeak();
    followLineOnStage();
    // Unfinished words are joined for this call only, as the next ones replace them: after "we
    // ship", the parts "on mon" and "on monday" send "we ship on mon" and "we ship on monday".
    calls_.burn((scribeHeard_ + u' ' + text).trimmed(), scribeTask_);
}
