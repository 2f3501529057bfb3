#pragma once

#include "Cuewell/hearing/ErrorReporter.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/hearing/MainContext.h"
#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/hearing/RecognitionInput.h"
#include "Platform/clock/Clock.h"
#include "Platform/speech/HeardSound.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The engine for one language on the on-device recogniser. It turns the
// recogniser's revisable and final results into partial texts and finished
// phrases, and, for the two-language engine, into scored phrases and
// phrase-end times on the stream clock (the seconds of audio appended since
// the engine was made, so engines fed the same audio agree on times). It
// forces the end of a phrase after a quiet time, ends a phrase at a given
// time on request, and restarts itself after a failure with a growing delay.
//
// Callbacks run on the main thread; `append` and `stop` may be called on any.
class LiveTranscriber final : public Hearing, public std::enable_shared_from_this<LiveTranscriber> {
public:
    // A closed range of seconds.
    struct Span {
        double low = 0;
        double high = 0;
        bool operator==(const Span&) const = default;
    };
    // A piece of a result's text: a word with its audio range and
    // confidence, or the space between words.
    struct Run {
        QString text;
        std::optional<Span> range;
        std::optional<double> confidence;
        bool operator==(const Run&) const = default;
    };
    // One result of the recogniser: its runs, the audio range of the whole
    // result (recogniser's clock) and whether it is final.
    struct Result {
        QList<Run> runs;
        Span range;
        bool final = false;
    };
    struct Tail {
        QString text;
        double confidence = 0;
        double start = 0;
        bool operator==(const Tail&) const = default;
    };

    using TextHandler = std::function<void(const QString&)>;
    using ScoredHandler = std::function<void(const QString& text, double confidence, Span sound)>;

    static std::shared_ptr<LiveTranscriber> make(const QString& locale, platform::Seconds quietAfter,
                                                 TextHandler segment, TextHandler partial, ScoredHandler scored = {},
                                                 Recognition::Source source = Recognition::onDevice());
    ~LiveTranscriber() override;

    // Whether on-device analysis serves the language.
    static bool supports(const QString& locale, const Recognition::Source& source = Recognition::onDevice());

    void setOnError(ErrorHandler handler) override { errors_.set(std::move(handler)); }
    void append(const platform::AudioBuffer& buffer) override;
    // What its recognition has not heard through yet; none between a
    // failed recognition and the next.
    platform::Seconds backlog() const override;
    void stop() override;

    // Told the stream-clock time at which a phrase with words ended; main
    // thread.
    void setOnPhraseEnd(std::function<void(double)> handler) { onPhraseEnd_ = std::move(handler); }
    // Asks the recogniser to finish the phrase in progress up to a
    // stream-clock time; main thread.
    void endPhrase(double at);

    // The text measures of a result (exposed for tests).
    static QList<Run> after(double cut, const QList<Run>& runs);
    static double confidence(const QList<Run>& runs);
    static std::optional<Span> span(const QList<Run>& runs);
    static std::optional<Tail> confidentTail(const QList<Run>& runs);
    static bool hasWords(const QString& text);
    static QString plain(const QList<Run>& runs);
    // A recogniser result as runs: the words, with single spaces between.
    static Result resultOf(const platform::SpeechResult& result);

private:
    LiveTranscriber(const QString& locale, platform::Seconds quietAfter, TextHandler segment, TextHandler partial,
                    ScoredHandler scored, Recognition::Source source);
    void begin();
    void heard(const Result& result, int generation);
    void finalizeNow();
    void restartWords();
    void failed(const HearingError& error, int generation);
    void score(const QString& phrase, const QList<Run>& runs, const Span& range, double origin);

    const QString locale_;
    const platform::Seconds quietAfter_;
    const TextHandler segment_;
    const TextHandler partial_;
    const ScoredHandler scored_;
    const Recognition::Source source_;
    // What this ear's recognitions learnt of its source's sound.
    const std::shared_ptr<platform::HeardSound> sound_ = std::make_shared<platform::HeardSound>();
    ErrorReporter errors_;
    MainContext context_;

    mutable std::mutex mutex_;  // guards the fields up to `origin_`
    std::shared_ptr<Recognition> analyzer_;
    RecognitionInput input_;
    bool stopped_ = false;
    int failures_ = 0;
    int generation_ = 0;
    double given_ = 0;
    double origin_ = 0;

    // Main thread only.
    QString volatile_;
    double committedThrough_ = 0;
    platform::ScheduledWork waiting_;
    std::function<void(double)> onPhraseEnd_;
};
