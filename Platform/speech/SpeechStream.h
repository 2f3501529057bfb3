#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/result/Result.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SpeechResult.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace platform {

class SphinxDecoder;

// One running recognition over a stream of 16 kHz mono audio, decoded on a
// thread of its own. Speech is cut into utterances where the voice pauses;
// while one is spoken, partial results report its words so far, and when it
// ends a final result gives them for good. Times are seconds of audio
// appended to this stream.
//
// The queue of audio waiting for the decoder is bounded: when the decoder
// falls behind by more than `Options::backlog`, the oldest audio is
// dropped (the clock still counts it) rather than growing without end.
//
// Results and the end are reported on the decoder's thread; once `cancel`
// returns, no handler is called again.
//
// A stream that is replaced by another (new hints, a renewal) gives back
// the audio it has not turned into words (`takeUndecoded`), so a decoder
// that lags behind the sound loses nothing when it is replaced.
class SpeechStream {
public:
    static constexpr double sampleRate = 16000;

    struct Options {
        // Words to expect (see SphinxDecoder::setHints).
        QStringList hints;
        // The stream ends itself, as if its audio had ended, after this much
        // audio; zero for never.
        std::chrono::duration<double> limit{0};
        // Audio waiting for the decoder beyond this is dropped, oldest first.
        std::chrono::duration<double> backlog{20};
        // An utterance that runs this long is ended where it stands.
        std::chrono::duration<double> longestUtterance{30};
        // At most this much of the audio not yet turned into words is given
        // back by `takeUndecoded`: the newest of it, the older is dropped.
        std::chrono::duration<double> carry{5};
    };
    using ResultHandler = std::function<void(const SpeechResult&)>;
    // Called once when the stream ends by itself: after its audio ended (no
    // failure) or when the model could not be loaded (the failure).
    using EndHandler = std::function<void(const std::optional<Failure>&)>;

    static std::unique_ptr<SpeechStream> start(const SpeechModel& model, Options options, ResultHandler onResult,
                                               EndHandler onEnd);
    ~SpeechStream();
    SpeechStream(const SpeechStream&) = delete;
    SpeechStream& operator=(const SpeechStream&) = delete;

    // Audio in the stream's format (other formats are dropped); any thread.
    void append(const AudioBuffer& buffer);
    // Ends the utterance in progress now, or at a time on the stream's
    // clock (the audio after it starts the next utterance).
    void finalize(std::optional<double> through = std::nullopt);
    // No more audio: the utterance in progress ends, then the stream.
    void endAudio();
    // Stops at once; no result or end is reported after it returns.
    void cancel();
    // Stops like `cancel`, without waiting for a handler running right now
    // (call `cancel` for that), and gives back, oldest first, the audio
    // whose words were not reported: the audio waiting for the decoder, the
    // piece being decoded, and the utterance in progress when nothing of it
    // has been reported yet. At most `Options::carry` of it, the newest; the
    // older counts as dropped. Audio already dropped for the backlog is not
    // in it.
    AudioBuffer takeUndecoded();
    // Seconds of audio dropped because the decoder fell behind.
    std::chrono::duration<double> dropped() const;

private:
    struct Audio {
        std::vector<std::int16_t> samples;
    };
    struct Gap {
        double seconds = 0;
    };
    struct Finalize {
        std::optional<double> through;
    };
    struct EndOfAudio {};
    using Item = std::variant<Audio, Gap, Finalize, EndOfAudio>;

    SpeechStream(Options options, ResultHandler onResult, EndHandler onEnd);
    void run(SpeechModel model);
    void push(Item item);
    bool isCancelled() const;
    bool take(Item& item);
    void decode(SphinxDecoder& decoder, const std::int16_t* samples, size_t count);
    void finishUtterance(SphinxDecoder& decoder);
    void finishUtteranceAt(SphinxDecoder& decoder, double through);
    void beginUtterance(SphinxDecoder& decoder);
    void report(const SpeechResult& result);
    void reportEnd(const std::optional<Failure>& failure);
    SpeechResult resultOf(SphinxDecoder& decoder, bool final) const;

    const Options options_;
    ResultHandler onResult_;
    EndHandler onEnd_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    size_t queuedSamples_ = 0;
    size_t frontTaken_ = 0;                 // samples of the first queued audio handed to the decoder
    std::vector<std::int16_t> inFlight_;    // the piece being decoded
    std::vector<std::int16_t> unreported_;  // the utterance in progress while nothing of it is reported
    bool utteranceReported_ = false;
    double dropped_ = 0;
    bool cancelled_ = false;
    std::recursive_mutex reporting_;

    // Decoder thread only.
    double decoded_ = 0;         // seconds of audio decoded or skipped
    double utteranceStart_ = 0;  // where the utterance in progress began
    std::vector<std::int16_t> utteranceAudio_;
    bool heardSpeech_ = false;
    QString lastPartial_;
    double sincePartial_ = 0;

    std::thread thread_;
};

}  // namespace platform
