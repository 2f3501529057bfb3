#pragma once

#include "Platform/result/Result.h"
#include "Platform/speech/DecoderSettings.h"
#include "Platform/speech/HeardSound.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SpeechResult.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

namespace platform {

// One pocketsphinx decoder over a model: utterances of 16 kHz mono 16-bit
// audio in, words with times and confidences out. Not thread-safe: one
// thread uses it at a time. Loading a model takes a moment, so decoders are
// kept for reuse: `acquire` takes an idle one of the same model and settings
// when there is one, `release` gives one back. A decoder given back forgets
// its user: its hints and what it learnt of the sound it heard, so the next
// user, perhaps of another source, hears as on a freshly loaded one unless
// it starts the decoder from what it learnt of its own source (`startFrom`).
class SphinxDecoder {
public:
    static constexpr int sampleRate = 16000;

    static Result<std::unique_ptr<SphinxDecoder>> acquire(const SpeechModel& model,
                                                          const DecoderSettings& settings = DecoderSettings::live());
    static void release(std::unique_ptr<SphinxDecoder> decoder);

    ~SphinxDecoder();
    SphinxDecoder(const SphinxDecoder&) = delete;
    SphinxDecoder& operator=(const SphinxDecoder&) = delete;

    // Words to expect: they weigh in beside the general language model
    // from the next utterance on. Words the dictionary lacks are left out;
    // an empty list returns to the general model alone.
    void setHints(const QStringList& words);

    void startUtterance();
    void process(const std::int16_t* samples, size_t count);
    // Whether the voice-activity detector hears speech now.
    bool inSpeech() const;
    // The words of the utterance so far (times from the utterance's start).
    QList<SpeechWord> words() const;
    void endUtterance();

    // What the decoder has learnt of the sound since it started from
    // nothing or from `startFrom`; complete between utterances.
    HeardSound::Learnt learnt() const;
    // Hears from now on as a decoder that learnt this of the sound; with
    // nothing learnt, from the model's own mean. Between utterances.
    void startFrom(const HeardSound::Learnt& learnt);

private:
    SphinxDecoder() = default;

    SpeechModel model_;
    DecoderSettings settings_;
    cmd_ln_s* config_ = nullptr;
    ps_decoder_s* decoder_ = nullptr;
    std::vector<float> modelMean_;  // the cepstral mean the model starts from
    QStringList hints_;
    QTemporaryDir hintFolder_;
};

}  // namespace platform
