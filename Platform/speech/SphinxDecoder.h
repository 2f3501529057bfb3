#pragma once

#include "Platform/result/Result.h"
#include "Platform/speech/DecoderSettings.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SpeechResult.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

struct ps_decoder_s;
struct cmd_ln_s;

namespace platform {

// One pocketsphinx decoder over a model: utterances of 16 kHz mono 16-bit
// audio in, words with times and confidences out. Not thread-safe: one
// thread uses it at a time. Loading a model takes a moment, so decoders are
// kept for reuse: `acquire` takes an idle one of the same model and settings
// when there is one, `release` gives one back.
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

private:
    SphinxDecoder() = default;

    SpeechModel model_;
    DecoderSettings settings_;
    cmd_ln_s* config_ = nullptr;
    ps_decoder_s* decoder_ = nullptr;
    QStringList hints_;
    QTemporaryDir hintFolder_;
};

}  // namespace platform
