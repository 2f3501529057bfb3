/*
 * Hears one locale for reading along, replacing its recognition on a timer, on changed hints,
 * after a final result and after a failure. `begin` gives each recognition a higher generation
 * number and moves the old one's undecoded audio into it under the mutex; `takeOver` follows
 * through the event queue, so the old one's late results still count. `result` keeps the latest
 * text, and `commit` makes a segment of its unsent words after a quiet time or at a takeover. The
 * owner is called through queued work. `stop` is final.
 */
#include "Cuewell/hearing/ReadEar.h"

#include "Cuewell/hearing/EngineDelays.h"
#include "Cuewell/hearing/MainThread.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/TaskTranscript.h"
#include "HelvaneKit/text/Graphemes.h"

#include <algorithm>

namespace {

using enginedelays::milliseconds;

// The base for the retry delay; `enginedelays::afterErrors` works out the delay from it and the
// number of failures in a row.
constexpr platform::Seconds afterError{0.15};
constexpr int mostHints = 100;

}  // namespace

std::shared_ptr<ReadEar> ReadEar::make(const QString& locale, platform::Seconds quietAfter,
                                       TranscriptHandler transcript, SegmentHandler segment,
                                       Recognition::Source source) {
    std::shared_ptr<ReadEar> ear(
        new ReadEar(locale, quietAfter, std::move(transcript), std::move(segment), std::move(source)));
    std::weak_ptr<ReadEar> weak = ear;
    if (!ear->onDevice_) {
        // Reading along would silently never move; say why once, after the
        // owner has set its error callback.
        onMainThread([weak, locale] {
            if (auto self = weak.lock()) {
                self->errors_.report(HearingError{QStringLiteral("ReadEar"), HearingError::noModel,
                                                  PrompterLanguage::onDeviceProblem(locale)});
            }
        });
    }
    // Has to wait until the shared pointer exists, because `begin` takes a weak pointer to this
    // object for its handlers; the constructor could not call it.
    ear->begin();
    ear->renew_ = platform::Clock::shared().every(milliseconds(renewAfter), ear->context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->restart();
        }
    });
    return ear;
}

ReadEar::ReadEar(const QString& locale, platform::Seconds quietAfter, TranscriptHandler transcript,
                 SegmentHandler segment, Recognition::Source source)
    : locale_(locale),
      quietAfter_(quietAfter),
      transcript_(std::move(transcript)),
      segment_(std::move(segment)),
      source_(std::move(source)),
      onDevice_(source_.recognises(locale)) {}

ReadEar::~ReadEar() {
    if (request_) {
        request_->cancel();
    }
}

QStringList ReadEar::hintWords(const QStringList& words) {
    QStringList kept;
    for (const QString& word : words) {
        // Words of one or two characters are dropped, as are exact repeats; the first 100 that
        // remain are kept in their order.
        if (Graphemes::count(word) > 2 && !kept.contains(word)) {
            kept.append(word);
            if (kept.size() == mostHints) {
                break;
            }
        }
    }
    return kept;
}

// Only stores the words, which the next recognition to start picks up. `expect` also restarts for
// them.
void ReadEar::hint(const QStringList& words) {
    std::lock_guard guard(mutex_);
    hints_ = hintWords(words);
}

void ReadEar::expect(const QStringList& words) {
    const QStringList kept = hintWords(words);
    {
        std::lock_guard guard(mutex_);
        // The filtered lists are compared, so a change in nothing but short or repeated words does
        // not cost a restart.
        if (kept == hints_) {
            return;
        }
        hints_ = kept;
    }
    restart();
}

void ReadEar::begin() {
    if (!onDevice_) {
        return;
    }
    int generation = 0;
    QStringList hints;
    {
        std::lock_guard guard(mutex_);
        if (stopped_) {
            return;
        }
        // Taken before the start below, so that of two overlapping calls only the later one passes
        // the check for taking over.
        generation = ++generation_;
        hints = hints_;
    }
    std::weak_ptr<ReadEar> weak = weak_from_this();
    Recognition::Handlers handlers = TaskTranscript::handlers(
        context_.get(),
        [weak, generation](const QString& text, bool final) {
            if (auto self = weak.lock()) {
                self->result(text, final, generation);
            }
        },
        [weak, generation](const HearingError& error) {
            if (auto self = weak.lock()) {
                self->failure(error, generation);
            }
        });
    handlers.onResult = [weak, generation,
                         onResult = std::move(handlers.onResult)](const platform::SpeechResult& result) {
        if (auto self = weak.lock()) {
            self->decoded(result.end, generation);
            // Counted before the result is passed on, so `heardThrough` stays false until `result`
            // or its queued call to the owner has counted it as handed over.
            ++self->reported_;
        }
        onResult(result);
    };
    handlers.onEnd = [weak, onEnd = std::move(handlers.onEnd)](const std::optional<HearingError>& error) {
        if (auto self = weak.lock()) {
            ++self->reported_;
        }
        onEnd(error);
    };
    // Started without the lock, so `append` can go on feeding the running recognition. A stop or a
    // newer `begin` may come in meanwhile, which is why the generation is checked again below.
    auto request = source_.start(Recognition::Request{locale_, hints, {}, sound_}, std::move(handlers));
    std::shared_ptr<Recognition> previous;
    bool tookOver = false;
    {
        std::lock_guard guard(mutex_);
        tookOver = generation == generation_ && !stopped_;
        if (tookOver) {
            // The task taken over still holds the audio its recogniser has
            // not turned into words yet; it goes first to the new one, before
            // any audio that comes after it (both under this lock).
            previous = std::move(request_);
            given_ = 0;
            if (previous) {
                const platform::AudioBuffer undecoded = previous->takeUndecoded();
                if (request && !undecoded.isEmpty()) {
                    request->append(undecoded);
                    given_ = undecoded.duration();
                }
            }
            behind_ = given_;
            request_ = std::move(request);
            input_.reset();
        } else {
            // Overtaken or stopped: the recognition just started is the one to cancel, and the
            // running one is left alone.
            previous = std::move(request);
        }
    }
    if (previous) {
        previous->cancel();
    }
    if (!tookOver) {
        return;
    }
    // Results the replaced task gave before it stopped are still on their
    // way to this thread; they count for it, and its pending words become a
    // segment only after them.
    QMetaObject::invokeMethod(
        context_.get(),
        [weak, generation] {
            if (auto self = weak.lock()) {
                self->takeOver(generation);
            }
        },
        Qt::QueuedConnection);
}

// Measures how far the words lag behind the sound. If 0.4 s was carried over and 2 s appended
// since, `given_` is 2.4, and a result ending at 2.0 leaves 0.4. Other generations are ignored
// because their times count from a different start.
void ReadEar::decoded(double through, int generation) {
    std::lock_guard guard(mutex_);
    if (generation == generation_) {
        behind_ = std::max(given_ - through, 0.0);
    }
}

platform::Seconds ReadEar::behind() const {
    std::lock_guard guard(mutex_);
    return platform::Seconds(behind_);
}

platform::Seconds ReadEar::backlog() const {
    std::lock_guard guard(mutex_);
    return request_ ? request_->backlog() : platform::Seconds(0);
}

bool ReadEar::heardThrough(platform::Seconds newest) const {
    // Read before the backlog: a result reported after this count was read
    // belongs to sound the backlog still counts.
    const long reported = reported_;
    return backlog() <= newest && handed_ == reported;
}

void ReadEar::handedOver() {
    ++handed_;
}

void ReadEar::takeOver(int generation) {
    {
        std::lock_guard guard(mutex_);
        // Both the queued call from `begin` and an early result can get here for the same
        // generation; the second finds it already taken over and does nothing.
        if (generation <= hearing_ || stopped_) {
            return;
        }
    }
    // Sends the old recognition's remaining words before the text and the count are cleared, or
    // they would be lost. It takes the lock itself, so it stands between the two locked parts.
    commit();
    std::lock_guard guard(mutex_);
    hearing_ = generation;
    latest_.clear();
    committed_ = 0;
}

void ReadEar::result(const QString& text, bool final, int generation) {
    bool first = false;
    {
        std::lock_guard guard(mutex_);
        // A late result of a recognition already replaced is dropped, yet still counted, or
        // `heardThrough` would wait for it for good.
        if (generation < hearing_ || stopped_) {
            handedOver();
            return;
        }
        first = generation > hearing_;
    }
    if (first) {
        // The new task was quicker than the handing over.
        takeOver(generation);
    }
    bool newest = false;
    {
        std::lock_guard guard(mutex_);
        latest_ = text;
        // While `hearing_` is 3 and `generation_` 4, a result of 3 still updates the text, but if
        // it is final it starts nothing, since its successor already runs.
        newest = generation == generation_;
    }
    errorsInARow_ = 0;
    std::weak_ptr<ReadEar> weak = weak_from_this();
    // The owner hears of it after this handler has returned.
    QMetaObject::invokeMethod(
        context_.get(),
        [weak, text, generation] {
            if (auto self = weak.lock()) {
                if (self->transcript_) {
                    self->transcript_(text, generation);
                }
                self->handedOver();
            }
        },
        Qt::QueuedConnection);
    // Each result starts the quiet time anew, so a segment is cut only once the text has stopped
    // changing for that long.
    quiet_.cancel();
    quiet_ = platform::Clock::shared().after(milliseconds(quietAfter_), context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->commit();
        }
    });
    if (final && newest) {
        QMetaObject::invokeMethod(
            context_.get(),
            [weak] {
                if (auto self = weak.lock()) {
                    self->restart();
                }
            },
            Qt::QueuedConnection);
    }
}

void ReadEar::failure(const HearingError& error, int generation) {
    handedOver();
    {
        std::lock_guard guard(mutex_);
        // A failure of a replaced recognition needs no report or retry, as a newer one has taken
        // its place.
        if (generation != generation_ || stopped_) {
            return;
        }
    }
    errors_.report(error);
    ++errorsInARow_;
    const platform::Seconds delay = enginedelays::afterErrors(afterError, errorsInARow_);
    std::weak_ptr<ReadEar> weak = weak_from_this();
    retry_.cancel();
    retry_ = platform::Clock::shared().after(milliseconds(delay), context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->restart();
        }
    });
}

void ReadEar::commit() {
    if (!segment_) {
        return;
    }
    QString text;
    {
        std::lock_guard guard(mutex_);
        const QStringList words = latest_.split(u' ', Qt::SkipEmptyParts);
        // Counts words, not characters: with "one two three four" and two already sent, "three
        // four" goes out and the count becomes 4. A revision that leaves no more words than were
        // sent gives nothing, and changes to words already sent are not sent again.
        if (words.size() > committed_) {
            text = words.mid(committed_).join(u' ');
            committed_ = words.size();
        }
    }
    if (text.isEmpty()) {
        return;
    }
    std::weak_ptr<ReadEar> weak = weak_from_this();
    QMetaObject::invokeMethod(
        context_.get(),
        [weak, text] {
            if (auto self = weak.lock()) {
                self->segment_(text);
            }
        },
        Qt::QueuedConnection);
}

void ReadEar::restart() {
    {
        std::lock_guard guard(mutex_);
        if (stopped_) {
            return;
        }
    }
    // Otherwise the timer could cut a segment before the old recognition's last results are in;
    // `takeOver` commits instead.
    quiet_.cancel();
    // The running task keeps hearing until the new one takes over from it;
    // its pending words are committed once its last results are in.
    begin();
}

void ReadEar::append(const platform::AudioBuffer& buffer) {
    // The same lock as the exchange in `begin`, so a buffer goes either to the old recognition
    // before its undecoded audio is taken or to the new one after that audio.
    std::lock_guard guard(mutex_);
    if (request_) {
        given_ += buffer.duration();
    }
    input_.feed(request_, buffer);
}

void ReadEar::stop() {
    std::shared_ptr<Recognition> request;
    {
        std::lock_guard guard(mutex_);
        // Set under the lock and never cleared, so a `begin` already under way sees it and cancels
        // its own recognition.
        stopped_ = true;
        request = std::move(request_);
        request_.reset();
    }
    std::weak_ptr<ReadEar> weak = weak_from_this();
    // This may run on another thread, so the timers are cancelled on the main thread, where they
    // are also set.
    onMainThread([weak] {
        if (auto self = weak.lock()) {
            self->quiet_.cancel();
            self->renew_.cancel();
            self->retry_.cancel();
        }
    });
    if (request) {
        request->endAudio();
        request->cancel();
    }
}
