#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/result/Result.h"
#include "Platform/speech/DecoderSettings.h"
#include "Platform/speech/HeardSound.h"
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
// Audio without sound (SoundGate) is not decoded: the decoder hears the
// sound, the lead-in before it and the quiet after it until its
// voice-activity detector has ended the utterance; the clock still counts
// what was skipped.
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
        // How the decoder searches.
        DecoderSettings decoder = DecoderSettings::live();
        // Whether audio without sound is skipped; off, every sample is
        // decoded (to measure what skipping saves).
        bool skipSilence = true;
        // What the streams of this source learnt of its sound: the stream
        // starts from it and keeps it up to date at the end of every
        // utterance. Without it the stream starts knowing nothing of the
        // sound, as on a freshly loaded decoder.
        std::shared_ptr<HeardSound> sound;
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
    // Seconds of audio appended and not yet heard through: waiting for the
    // decoder, or the piece it decodes until that piece's results are
    // reported; any thread.
    std::chrono::duration<double> backlog() const;
    // Seconds of audio dropped because the decoder fell behind.
    std::chrono::duration<double> dropped() const;
    // Seconds of audio not decoded because it held no sound.
    std::chrono::duration<double> skipped() const;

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

    // Quiet decoded after a sound before skipping starts, and decoded before
    // a sound as its lead-in: more than the 0.2 s the voice-activity
    // detector keeps before the speech it detects.
    static constexpr size_t marginSamples = 4800;

    SpeechStream(Options options, ResultHandler onResult, EndHandler onEnd);
    void run(SpeechModel model);
    void push(Item item);
    bool isCancelled() const;
    bool take(Item& item);
    void hear(SphinxDecoder& decoder, const std::vector<std::int16_t>& piece);
    void skipHeld(size_t count);
    double heldSeconds() const;
    void decode(SphinxDecoder& decoder, const std::int16_t* samples, size_t count);
    void endUtterance(SphinxDecoder& decoder);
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
    size_t handling_ = 0;                   // samples of the piece being heard, until its results are out
    std::vector<std::int16_t> unreported_;  // the utterance in progress while nothing of it is reported
    std::vector<std::int16_t> held_;        // quiet audio not decoded yet: the lead-in to any sound to come
    bool utteranceReported_ = false;
    double dropped_ = 0;
    double skipped_ = 0;
    bool cancelled_ = false;
    std::recursive_mutex reporting_;

    // Decoder thread only.
    double decoded_ = 0;         // seconds of audio decoded or skipped
    double utteranceStart_ = 0;  // where the utterance in progress began
    std::vector<std::int16_t> utteranceAudio_;
    bool heardSpeech_ = false;
    bool speaking_ = false;                    // the voice-activity detector hears speech
    size_t quietSamples_ = marginSamples + 1;  // since the last sound, counted up to past the margin
    bool skippedInUtterance_ = false;          // audio was skipped since the utterance began
    QString lastPartial_;
    double sincePartial_ = 0;

    std::thread thread_;
};

}  // namespace platform
