/*
 * Feeds audio to one recognition task after another and turns their growing transcripts into
 * partial texts and finished segments. `begin` starts a task, `append` feeds it from any thread,
 * and `result` keeps the newest transcript and rearms the quiet timer that leads to `commit`. A
 * final result or a failure commits first, then goes through `restart`, which collects the
 * undecoded audio and schedules the next `begin`. The mutex covers what `append` shares with the
 * main thread, and the handlers are called outside it. `task_` numbers the tasks so that late
 * results of an ended one are ignored.
 */
#include "Cuewell/hearing/Recognizer.h"

#include "Cuewell/hearing/EngineDelays.h"
#include "Cuewell/hearing/MainThread.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/TaskTranscript.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

namespace {

using enginedelays::milliseconds;

// The text without its first `n` characters (all of it gone when it has
// fewer).
QString dropFirst(const QString& text, qsizetype n) {
    if (n <= 0) {
        return text;
    }
    // Characters here are graphemes, so a letter with combining accents counts as one and is never
    // cut apart. For a text of five, n = 3 returns everything from the fourth on, and n = 5
    // returns nothing.
    const std::vector<qsizetype> starts = Graphemes::starts(text);
    return n < qsizetype(starts.size()) ? text.mid(starts[size_t(n)]) : QString();
}

constexpr platform::Seconds afterEnd{0.1};
// Of the audio that comes while no task runs, the newest this many seconds
// wait for the next task.
constexpr double mostKept = 5;

}  // namespace

std::shared_ptr<Recognizer> Recognizer::make(const QString& locale, platform::Seconds quietAfter, TextHandler segment,
                                             TextHandler partial, Recognition::Source source) {
    std::shared_ptr<Recognizer> recognizer(
        new Recognizer(locale, quietAfter, std::move(segment), std::move(partial), std::move(source)));
    if (!recognizer->available_) {
        // Hearing nothing without a word would leave the user guessing; the
        // owner sets its error callback right after making the recogniser.
        std::weak_ptr<Recognizer> weak = recognizer;
        onMainThread([weak, locale] {
            if (auto self = weak.lock()) {
                if (!self->stopped_) {
                    self->errors_.report(HearingError{QStringLiteral("Recognizer"), HearingError::noModel,
                                                      PrompterLanguage::onDeviceProblem(locale)});
                }
            }
        });
    }
    // Must wait until the shared pointer exists: `begin` calls `weak_from_this`, which gives an
    // empty pointer inside the constructor.
    recognizer->begin();
    return recognizer;
}

Recognizer::Recognizer(const QString& locale, platform::Seconds quietAfter, TextHandler segment, TextHandler partial,
                       Recognition::Source source)
    : locale_(locale),
      quietAfter_(quietAfter),
      segment_(std::move(segment)),
      partial_(std::move(partial)),
      source_(std::move(source)),
      available_(source_.recognises(locale)) {}

Recognizer::~Recognizer() {
    if (request_) {
        request_->cancel();
    }
}

QCoro::Task<bool> Recognizer::authorizeIfNeeded() {
    co_return true;
}

void Recognizer::begin() {
    if (!available_ || stopped_) {
        return;
    }
    // The handlers carry this number, and `result` and `failure` drop a call whose number is no
    // longer the current one.
    const int task = ++task_;
    std::weak_ptr<Recognizer> weak = weak_from_this();
    Recognition::Handlers handlers = TaskTranscript::handlers(
        context_.get(),
        [weak, task](const QString& text, bool final) {
            if (auto self = weak.lock()) {
                self->result(text, final, task);
            }
        },
        [weak, task](const HearingError& error) {
            if (auto self = weak.lock()) {
                self->failure(error, task);
            }
        });
    auto request = source_.start(Recognition::Request{locale_, {}, {}, sound_}, std::move(handlers));
    std::lock_guard guard(mutex_);
    // What the last task had not turned into words, and what came after it,
    // goes first.
    if (request && !undecoded_.isEmpty()) {
        // Appended under the lock and before `request_` is set, so that `append` cannot slip newer
        // audio in ahead of it.
        request->append(undecoded_);
    }
    undecoded_ = {};
    between_ = false;
    request_ = std::move(request);
    input_.reset();
    // A new task's transcript starts from nothing, so a count left from the last one would swallow
    // its first words.
    committed_ = 0;
    latest_.clear();
}

void Recognizer::append(const platform::AudioBuffer& buffer) {
    std::lock_guard guard(mutex_);
    if (between_) {
        // Converted now because `undecoded_` is stored as 16 kHz mono and goes to the next task as
        // one buffer.
        keep(input_.convert(buffer));
        return;
    }
    input_.feed(request_, buffer);
}

void Recognizer::keep(const platform::AudioBuffer& buffer) {
    if (buffer.isEmpty()) {
        return;
    }
    QList<float> samples = undecoded_.samples();
    samples.append(buffer.samples());
    // 5 s at 16000 samples a second is 80000 samples, a limit for the undecoded rest and the new
    // audio together.
    const auto most = qsizetype(mostKept * Recognition::sampleRate);
    if (samples.size() > most) {
        samples.remove(0, samples.size() - most);
    }
    undecoded_ = platform::AudioBuffer(Recognition::sampleRate, 1, std::move(samples));
}

void Recognizer::result(const QString& text, bool final, int task) {
    if (task != task_) {
        return;
    }
    errorsInARow_ = 0;
    qsizetype committed = 0;
    {
        std::lock_guard guard(mutex_);
        latest_ = text;
        committed = committed_;
    }
    if (partial_) {
        partial_(dropFirst(text, committed));
    }
    quiet_.cancel();
    std::weak_ptr<Recognizer> weak = weak_from_this();
    quiet_ = platform::Clock::shared().after(milliseconds(quietAfter_), context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->commit();
        }
    });
    if (final) {
        // The commit has to come first, since the next `begin` clears `latest_` and words not
        // given out by then would be lost.
        commit();
        restart(afterEnd);
    }
}

void Recognizer::failure(const HearingError& error, int task) {
    if (task != task_) {
        return;
    }
    errors_.report(error);
    commit();
    ++errorsInARow_;
    restart(enginedelays::afterErrors(afterEnd, errorsInARow_));
}

void Recognizer::commit() {
    QString text;
    qsizetype previous = 0;
    {
        std::lock_guard guard(mutex_);
        text = latest_;
        previous = committed_;
        // The whole transcript now counts as given out. After "good" (4) a transcript of "good
        // day" gives " day", trimmed to "day"; a second commit without new words gives nothing, so
        // a quiet timer that fires late does no harm.
        committed_ = Graphemes::count(text);
    }
    const QString added = trimmedSpacesAndTabs(dropFirst(text, previous));
    if (!added.isEmpty() && segment_) {
        segment_(added);
    }
}

void Recognizer::restart(platform::Seconds delay) {
    std::shared_ptr<Recognition> request;
    {
        std::lock_guard guard(mutex_);
        request = std::move(request_);
        request_.reset();
        if (request) {
            // Taking the audio and setting `between_` under one lock leaves no gap in which
            // `append` could feed a recognition that has already given its audio back.
            undecoded_ = request->takeUndecoded();
        }
        between_ = true;
    }
    if (request) {
        request->cancel();
    }
    ++task_;  // results of the ended task are no longer news
    next_.cancel();
    std::weak_ptr<Recognizer> weak = weak_from_this();
    next_ = platform::Clock::shared().after(milliseconds(delay), context_.get(), [weak] {
        if (auto self = weak.lock()) {
            self->begin();
        }
    });
}

void Recognizer::stop() {
    // Its timers and task belong to the main thread.
    if (QThread::currentThread() != context_.get()->thread()) {
        // The shared pointer keeps the recogniser alive until the stop has run.
        onMainThread([self = shared_from_this()] { self->stop(); });
        return;
    }
    stopped_ = true;
    quiet_.cancel();
    next_.cancel();
    std::shared_ptr<Recognition> request;
    {
        std::lock_guard guard(mutex_);
        request = request_;
        between_ = false;
        undecoded_ = {};
    }
    if (request) {
        request->endAudio();
        request->cancel();
    }
}
