/*
 * Runs one on-device recognition for a language, restarts it after failures and turns its results
 * into partial texts, finished phrases and scored phrases. begin starts a recognition whose
 * handlers queue results to heard and its end to failed, which calls begin again after a wait.
 * append counts the seconds of sound given, and origin_ marks where the running recognition began
 * in them, so its times can be put on the stream clock. mutex_ guards what audio threads share;
 * volatile_, committedThrough_ and waiting_ are used without it and belong to the main thread.
 */
#include "Cuewell/hearing/LiveTranscriber.h"

#include "Cuewell/hearing/EngineDelays.h"
#include "Cuewell/hearing/MainThread.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <algorithm>
#include <cmath>

namespace {

using enginedelays::milliseconds;

// Words and runs are compared without surrounding white space; a phrase
// loses spaces, tabs and line breaks at both ends.
QString trimmedAll(const QString& text) {
    return text.trimmed();
}

}  // namespace

std::shared_ptr<LiveTranscriber> LiveTranscriber::make(const QString& locale, platform::Seconds quietAfter,
                                                       TextHandler segment, TextHandler partial, ScoredHandler scored,
                                                       Recognition::Source source) {
    // Built through a shared pointer because begin and stop rely on weak_from_this and
    // shared_from_this. The queued start holds the engine strongly, so it stays alive until begin
    // has run.
    std::shared_ptr<LiveTranscriber> engine(new LiveTranscriber(
        locale, quietAfter, std::move(segment), std::move(partial), std::move(scored), std::move(source)));
    // Starting runs as its own piece of work, after the owner has had the
    // chance to set its callbacks.
    onMainThread([engine] { engine->begin(); });
    return engine;
}

LiveTranscriber::LiveTranscriber(const QString& locale, platform::Seconds quietAfter, TextHandler segment,
                                 TextHandler partial, ScoredHandler scored, Recognition::Source source)
    : locale_(locale),
      quietAfter_(quietAfter),
      segment_(std::move(segment)),
      partial_(std::move(partial)),
      scored_(std::move(scored)),
      source_(std::move(source)) {}

// Cancels directly rather than through stop, which needs shared_from_this and cannot have it
// during destruction.
LiveTranscriber::~LiveTranscriber() {
    if (analyzer_) {
        analyzer_->cancel();
    }
}

bool LiveTranscriber::supports(const QString& locale, const Recognition::Source& source) {
    return source.recognises(locale);
}

void LiveTranscriber::begin() {
    if (!source_.recognises(locale_)) {
        // No model comes by waiting: the user is told once how this
        // language can be heard, and the engine stays quiet.
        bool stopped = false;
        {
            std::lock_guard guard(mutex_);
            stopped = stopped_;
        }
        if (!stopped) {
            errors_.report(HearingError{QStringLiteral("LiveTranscriber"), HearingError::noModel,
                                        PrompterLanguage::onDeviceProblem(locale_)});
        }
        return;
    }
    const HearingError noModel{QStringLiteral("LiveTranscriber"), HearingError::noModel,
                               QStringLiteral("no on-device speech model for ") + locale_};
    int generation = 0;
    {
        std::lock_guard guard(mutex_);
        if (stopped_) {
            return;
        }
        // Each start gets a new number, which the handlers carry along, so heard and failed can
        // tell results of a replaced recognition from current ones.
        generation = ++generation_;
    }
    std::weak_ptr<LiveTranscriber> weak = weak_from_this();
    QObject* context = context_.get();
    Recognition::Handlers handlers;
    handlers.onResult = [weak, generation, context](const platform::SpeechResult& result) {
        const Result converted = resultOf(result);
        // Queued to the context's thread, so a result is handled after begin has finished, even if
        // it arrives while the recognition is still being started.
        QMetaObject::invokeMethod(
            context,
            [weak, generation, converted] {
                if (auto self = weak.lock()) {
                    self->heard(converted, generation);
                }
            },
            Qt::QueuedConnection);
    };
    handlers.onEnd = [weak, generation, context](const std::optional<HearingError>& error) {
        // A recognition only ends by itself when it fails: its audio never
        // ends while the engine runs.
        const HearingError failure =
            error.value_or(HearingError{QStringLiteral("LiveTranscriber"), 3, QStringLiteral("the recognizer ended")});
        QMetaObject::invokeMethod(
            context,
            [weak, generation, failure] {
                if (auto self = weak.lock()) {
                    self->failed(failure, generation);
                }
            },
            Qt::QueuedConnection);
    };
    std::shared_ptr<Recognition> analyzer =
        source_.start(Recognition::Request{locale_, {}, {}, sound_}, std::move(handlers));
    if (!analyzer) {
        failed(noModel, generation);
        return;
    }
    // A new recognition counts its times from zero again. With the old committedThrough_ left in
    // place, heard would drop its first results as already delivered.
    restartWords();
    {
        std::lock_guard guard(mutex_);
        if (!stopped_) {
            analyzer_ = analyzer;
            input_.reset();
            // Sound given before this start belongs to no result of this recognition: after 12
            // seconds given, a result from 1.5 to 3.0 lies at 13.5 to 15.0 on the stream clock.
            origin_ = given_;
            return;
        }
    }
    // Reached when stop came while the recognition was being started; stop could not see it yet,
    // so it is cancelled here.
    analyzer->cancel();
}

void LiveTranscriber::restartWords() {
    volatile_.clear();
    committedThrough_ = 0;
    waiting_.cancel();
}

void LiveTranscriber::append(const platform::AudioBuffer& buffer) {
    std::lock_guard guard(mutex_);
    // Counts on even while no recognition runs, so the stream clock has no gap over a restart.
    // 9600 frames at 48000 per second add 0.2 seconds; the lower bound of 1 avoids dividing by
    // zero.
    given_ += double(buffer.frameCount()) / std::max(buffer.sampleRate(), 1.0);
    input_.feed(analyzer_, buffer);
}

platform::Seconds LiveTranscriber::backlog() const {
    std::lock_guard guard(mutex_);
    return analyzer_ ? analyzer_->backlog() : platform::Seconds(0);
}

void LiveTranscriber::stop() {
    std::shared_ptr<Recognition> analyzer;
    {
        std::lock_guard guard(mutex_);
        stopped_ = true;
        // Taken out under the lock but cancelled after it, so audio threads in append don't wait
        // for the cancelling. From here on heard drops results, since analyzer_ is null, and begin
        // does nothing, since stopped_ stays set.
        analyzer = std::move(analyzer_);
        analyzer_.reset();
    }
    if (analyzer) {
        analyzer->cancel();
    }
    // The quiet timer belongs to the main thread.
    onMainThread([self = shared_from_this()] { self->waiting_.cancel(); });
}

LiveTranscriber::Result LiveTranscriber::resultOf(const platform::SpeechResult& result) {
    Result converted;
    converted.final = result.final;
    converted.range = {result.start, std::max(result.start, result.end)};
    for (qsizetype i = 0; i < result.words.size(); ++i) {
        const platform::SpeechWord& word = result.words.at(i);
        if (i > 0) {
            // The spaces between words become runs of their own, with no time or confidence, so
            // plain can simply join the texts: three words give five runs.
            converted.runs.append(Run{QStringLiteral(" "), std::nullopt, std::nullopt});
        }
        converted.runs.append(Run{word.text, Span{word.start, word.end}, word.confidence});
    }
    return converted;
}

QString LiveTranscriber::plain(const QList<Run>& runs) {
    QString text;
    for (const Run& run : runs) {
        text += run.text;
    }
    return text;
}

bool LiveTranscriber::hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Keeps what was not yet delivered. A word ending at or before the cut goes, one reaching over it
// stays whole: with a cut at 4.0, a word from 3.8 to 4.2 is kept. Runs without a time stay too,
// and the caller trims the spaces left in front.
QList<LiveTranscriber::Run> LiveTranscriber::after(double cut, const QList<Run>& runs) {
    if (!(cut > 0)) {
        return runs;
    }
    QList<Run> kept;
    for (const Run& run : runs) {
        if (!run.range || run.range->high > cut) {
            kept.append(run);
        }
    }
    return kept;
}

// The plain mean over runs that have both a confidence and a letter or number; with none it is 0,
// which score treats as doubtful.
double LiveTranscriber::confidence(const QList<Run>& runs) {
    double sum = 0;
    int count = 0;
    for (const Run& run : runs) {
        if (run.confidence && hasWords(run.text)) {
            sum += *run.confidence;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

// Reaches from the start of the first timed run to the end of the last, so the runs must be in
// time order. Without a finite range, score falls back on the result's own.
std::optional<LiveTranscriber::Span> LiveTranscriber::span(const QList<Run>& runs) {
    std::optional<Span> first;
    std::optional<Span> last;
    for (const Run& run : runs) {
        if (run.range) {
            if (!first) {
                first = run.range;
            }
            last = run.range;
        }
    }
    if (!first) {
        return std::nullopt;
    }
    const double low = first->low;
    const double high = std::max(low, last->high);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return std::nullopt;
    }
    return Span{low, high};
}

std::optional<LiveTranscriber::Tail> LiveTranscriber::confidentTail(const QList<Run>& runs) {
    struct Word {
        QString text;
        double confidence;
        double start;
    };
    QList<Word> words;
    for (const Run& run : runs) {
        if (hasWords(run.text)) {
            // A missing confidence counts as 0 here, whereas confidence leaves such a run out.
            words.append({run.text, run.confidence.value_or(0), run.range ? run.range->low : 0});
        }
    }
    const qsizetype n = words.size();
    if (n < 4) {
        return std::nullopt;
    }
    auto mean = [&](qsizetype from, qsizetype to) {
        if (to <= from) {
            return 0.0;
        }
        double sum = 0;
        for (qsizetype i = from; i < to; ++i) {
            sum += words.at(i).confidence;
        }
        return sum / double(to - from);
    };
    for (qsizetype cut = 1; cut <= n - 3; ++cut) {
        if (mean(0, cut) < 0.45 && mean(cut, n) >= 0.6) {
            QStringList texts;
            for (qsizetype i = cut; i < n; ++i) {
                texts.append(trimmedSpacesAndTabs(words.at(i).text));
            }
            return Tail{texts.join(u' '), mean(cut, n), words.at(cut).start};
        }
    }
    return std::nullopt;
}

void LiveTranscriber::heard(const Result& result, int generation) {
    {
        std::lock_guard guard(mutex_);
        // Drops results queued before a restart, a failure or a stop.
        if (generation != generation_ || !analyzer_) {
            return;
        }
    }
    if (result.final) {
        waiting_.cancel();
        // Must come before committedThrough_ moves on, or the phrase's own words would be cut away
        // with the old ones.
        const QList<Run> cut = after(committedThrough_, result.runs);
        const QString phrase = trimmedAll(plain(cut));
        if (result.range.high > committedThrough_) {
            committedThrough_ = result.range.high;
        }
        // Cleared so that finalizeNow and endPhrase don't ask again for words already finished.
        volatile_.clear();
        if (!hasWords(phrase)) {
            return;
        }
        // The owner gets the final wording as a last partial before the finished phrase. Like the
        // calls below, this runs without the lock, so a handler may call append or stop.
        if (partial_) {
            partial_(phrase);
        }
        if (segment_) {
            segment_(phrase);
        }
        double origin = 0;
        {
            std::lock_guard guard(mutex_);
            origin = origin_;
        }
        if (scored_) {
            score(phrase, cut, result.range, origin);
        }
        if (onPhraseEnd_) {
            onPhraseEnd_(origin + result.range.high);
        }
        return;
    }
    // A partial reaching no further than the last final covers sound already delivered.
    if (!(result.range.high > committedThrough_)) {
        return;
    }
    volatile_ = trimmedAll(plain(result.runs));
    if (!hasWords(volatile_)) {
        return;
    }
    if (partial_) {
        partial_(volatile_);
    }
    // Every partial with words restarts the wait, so it runs out only when the text stops
    // changing: with quietAfter_ at 1 second, 1.6 seconds after the last one.
    waiting_.cancel();
    std::weak_ptr<LiveTranscriber> weak = weak_from_this();
    waiting_ =
        platform::Clock::shared().after(milliseconds(quietAfter_ + platform::Seconds(0.6)), context_.get(), [weak] {
            if (auto self = weak.lock()) {
                self->finalizeNow();
            }
        });
}

void LiveTranscriber::score(const QString& phrase, const QList<Run>& runs, const Span& range, double origin) {
    const double confidence = LiveTranscriber::confidence(runs);
    const Span sound = span(runs).value_or(Span{range.low, std::max(range.low, range.high)});
    const double low = origin + sound.low;
    const double high = origin + sound.high;
    if (confidence < 0.6) {
        if (const auto tail = confidentTail(runs)) {
            // Only the trusted end of the phrase is scored, with its own confidence. The start is
            // capped at high so the span never runs backwards.
            scored_(tail->text, tail->confidence, Span{std::min(high, origin + tail->start), high});
            return;
        }
    }
    scored_(phrase, confidence, Span{low, high});
}

void LiveTranscriber::finalizeNow() {
    if (!hasWords(volatile_)) {
        return;
    }
    std::shared_ptr<Recognition> analyzer;
    {
        std::lock_guard guard(mutex_);
        analyzer = analyzer_;
    }
    if (analyzer) {
        analyzer->finalize(std::nullopt);
    }
}

void LiveTranscriber::endPhrase(double at) {
    std::shared_ptr<Recognition> analyzer;
    double origin = 0;
    {
        std::lock_guard guard(mutex_);
        analyzer = analyzer_;
        origin = origin_;
    }
    // Takes a time on the stream clock and ignores one within 0.3 seconds of what is already
    // final. With an origin of 12 and 3.0 committed, 15.2 is ignored and 15.5 finalizes up to 3.5.
    if (!analyzer || !hasWords(volatile_) || !(at - origin > committedThrough_ + 0.3)) {
        return;
    }
    analyzer->finalize(at - origin);
}

void LiveTranscriber::failed(const HearingError& error, int generation) {
    std::shared_ptr<Recognition> analyzer;
    int failures = 0;
    {
        std::lock_guard guard(mutex_);
        // The end of a recognition that was already replaced is no news.
        if (generation != generation_) {
            return;
        }
        ++failures_;
        failures = failures_;
        analyzer = std::move(analyzer_);
        analyzer_.reset();
        input_.reset();
        // Tested after the cleanup, so a stopped engine lets go of its recognition but neither
        // reports the error nor starts again.
        if (stopped_) {
            return;
        }
    }
    if (analyzer) {
        analyzer->cancel();
    }
    errors_.report(error);
    std::weak_ptr<LiveTranscriber> weak = weak_from_this();
    // The wait in seconds is the failure count, up to ten: 1 after the first, 2 after the second,
    // 10 from the tenth on. The timer holds the engine weakly, so one released meanwhile is not
    // started again.
    platform::Clock::shared().after(milliseconds(platform::Seconds(std::min(failures, 10))), context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->begin();
        }
    });
}
