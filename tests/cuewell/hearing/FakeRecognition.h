#pragma once

#include "Cuewell/hearing/Recognition.h"

#include <mutex>

// Recognitions that the test drives: it sees what each one was asked and
// given, and makes it report results or end.
class FakeRecognition final : public Recognition {
public:
    FakeRecognition(Request request, Handlers handlers) : request(std::move(request)), handlers(std::move(handlers)) {}

    void append(const platform::AudioBuffer& buffer) override {
        std::lock_guard guard(mutex);
        appended.append(buffer);
    }
    void finalize(std::optional<double> through) override {
        std::lock_guard guard(mutex);
        finalized.append(through);
    }
    void endAudio() override {
        std::lock_guard guard(mutex);
        audioEnded = true;
    }
    void cancel() override {
        std::lock_guard guard(mutex);
        cancelled = true;
    }
    // Gives back the last `undecoded` buffers appended, as one.
    platform::AudioBuffer takeUndecoded() override {
        std::lock_guard guard(mutex);
        cancelled = true;
        const QList<float> samples = undecodedSamples();
        return samples.isEmpty() ? platform::AudioBuffer() : platform::AudioBuffer(sampleRate, 1, samples);
    }
    // The last `undecoded` buffers appended, unless cancelled.
    std::chrono::duration<double> backlog() const override {
        std::lock_guard guard(mutex);
        return std::chrono::duration<double>(cancelled ? 0.0 : double(undecodedSamples().size()) / sampleRate);
    }

    // What the recogniser reports (on the test's thread).
    void result(const platform::SpeechResult& result) {
        if (!isCancelled() && handlers.onResult) {
            handlers.onResult(result);
        }
    }
    void end(const std::optional<HearingError>& error = std::nullopt) {
        if (!isCancelled() && handlers.onEnd) {
            handlers.onEnd(error);
        }
    }
    bool isCancelled() {
        std::lock_guard guard(mutex);
        return cancelled;
    }
    double appendedSeconds() {
        std::lock_guard guard(mutex);
        double seconds = 0;
        for (const auto& buffer : appended) {
            seconds += buffer.duration();
        }
        return seconds;
    }

    Request request;
    Handlers handlers;
    mutable std::mutex mutex;
    QList<platform::AudioBuffer> appended;
    QList<std::optional<double>> finalized;
    bool audioEnded = false;
    bool cancelled = false;
    // How many of the last buffers appended the recogniser has not decoded.
    qsizetype undecoded = 0;

private:
    QList<float> undecodedSamples() const {
        QList<float> samples;
        for (const auto& buffer : appended.mid(appended.size() - std::min(undecoded, appended.size()))) {
            samples.append(buffer.samples());
        }
        return samples;
    }
};

// A source of fake recognitions for the languages it is told to serve.
class FakeRecognitions {
public:
    explicit FakeRecognitions(QStringList served = {QStringLiteral("en-US")}) : served_(std::move(served)) {}

    Recognition::Source source() {
        Recognition::Source source;
        source.serves = [this](const QString& locale) { return served_.contains(locale); };
        source.start = [this](const Recognition::Request& request, Recognition::Handlers handlers) {
            auto made = std::make_shared<FakeRecognition>(request, std::move(handlers));
            started.append(made);
            return made;
        };
        return source;
    }
    std::shared_ptr<FakeRecognition> last() const { return started.isEmpty() ? nullptr : started.last(); }

    QList<std::shared_ptr<FakeRecognition>> started;

private:
    QStringList served_;
};

// A result of words given as (text, start, end, confidence).
inline platform::SpeechResult speech(std::initializer_list<platform::SpeechWord> words, bool final, double start,
                                     double end) {
    platform::SpeechResult result;
    result.words = QList<platform::SpeechWord>(words);
    result.final = final;
    result.start = start;
    result.end = end;
    return result;
}

// A result of the words of a text, with no times and a fair confidence.
inline platform::SpeechResult saying(const QString& text, bool final = false) {
    platform::SpeechResult result;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        result.words.append({word, 0, 0, 0.9});
    }
    result.final = final;
    return result;
}
