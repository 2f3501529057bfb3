#include "Platform/speech/SphinxDecoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/ngram_model.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {
namespace {

static_assert(std::is_same_v<mfcc_t, float>, "the decoder's cepstra are floating point");

// Idle decoders by model and settings, at most a few of each.
constexpr int idlePerModel = 2;
std::mutex poolMutex;
std::vector<std::unique_ptr<SphinxDecoder>>& idle(const QString& locale, const DecoderSettings& settings) {
    static std::map<std::pair<QString, QByteArray>, std::vector<std::unique_ptr<SphinxDecoder>>> pool;
    return pool[{locale, settings.name()}];
}
// The name pocketsphinx gives the search of the model it was made with.
constexpr const char* generalSearch = "_default";

// Fillers and sentence marks ("<s>", "<sil>", "[NOISE]", "++UH++") are no
// words; "the(2)" is the second pronunciation of "the".
QString spokenForm(const char* raw) {
    QString word = QString::fromUtf8(raw);
    if (word.isEmpty() || word.startsWith(u'<') || word.startsWith(u'[') || word.startsWith(u'+')) {
        return {};
    }
    const qsizetype alternative = word.indexOf(u'(');
    if (alternative > 0 && word.endsWith(u')')) {
        word.truncate(alternative);
    }
    return word;
}

}  // namespace

Result<std::unique_ptr<SphinxDecoder>> SphinxDecoder::acquire(const SpeechModel& model,
                                                              const DecoderSettings& settings) {
    {
        std::lock_guard guard(poolMutex);
        auto& parked = idle(model.locale, settings);
        if (!parked.empty()) {
            auto decoder = std::move(parked.back());
            parked.pop_back();
            return decoder;
        }
    }
    std::unique_ptr<SphinxDecoder> decoder(new SphinxDecoder);
    decoder->model_ = model;
    decoder->settings_ = settings;
    QList<QByteArray> arguments{"-hmm",  model.acousticModel.toUtf8(), "-lm",    model.languageModel.toUtf8(),
                                "-dict", model.dictionary.toUtf8(),    "-logfn", "/dev/null"};
    arguments += settings.arguments();
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) {
        argv.push_back(argument.data());
    }
    decoder->config_ = cmd_ln_parse_r(nullptr, ps_args(), int(argv.size()), argv.data(), TRUE);
    if (!decoder->config_) {
        return fail(QStringLiteral("The speech model for %1 is not usable.").arg(model.locale));
    }
    decoder->decoder_ = ps_init(decoder->config_);
    if (!decoder->decoder_) {
        return fail(QStringLiteral("The speech model for %1 could not be loaded.").arg(model.locale));
    }
    if (const cmn_t* mean = ps_get_feat(decoder->decoder_)->cmn_struct) {
        decoder->modelMean_.assign(mean->cmn_mean, mean->cmn_mean + mean->veclen);
    }
    return decoder;
}

void SphinxDecoder::release(std::unique_ptr<SphinxDecoder> decoder) {
    if (!decoder) {
        return;
    }
    decoder->setHints({});
    decoder->startFrom({});
    std::lock_guard guard(poolMutex);
    auto& parked = idle(decoder->model_.locale, decoder->settings_);
    if (int(parked.size()) < idlePerModel) {
        parked.push_back(std::move(decoder));
    }
}

SphinxDecoder::~SphinxDecoder() {
    if (decoder_) {
        ps_free(decoder_);
    }
    if (config_) {
        cmd_ln_free_r(config_);
    }
}

void SphinxDecoder::setHints(const QStringList& words) {
    QStringList known;
    for (const QString& word : words) {
        const QString lower = word.toLower();
        if (known.contains(lower)) {
            continue;
        }
        if (char* pronunciation = ps_lookup_word(decoder_, lower.toUtf8().constData())) {
            ckd_free(pronunciation);
            known.append(lower);
        }
    }
    if (known == hints_) {
        return;
    }
    hints_ = known;
    if (known.isEmpty() || !hintFolder_.isValid()) {
        ps_set_search(decoder_, generalSearch);
        return;
    }
    // A unigram model of the hint words, weighed in equally with the
    // general model.
    const QString path = hintFolder_.filePath(QStringLiteral("hints.arpa"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ps_set_search(decoder_, generalSearch);
        return;
    }
    const double probability = -std::log10(double(known.size() + 2));
    QByteArray arpa = "\\data\\\nngram 1=" + QByteArray::number(known.size() + 2) + "\n\n\\1-grams:\n";
    for (const char* mark : {"<s>", "</s>"}) {
        arpa += QByteArray::number(probability, 'f', 4) + ' ' + mark + '\n';
    }
    for (const QString& word : known) {
        arpa += QByteArray::number(probability, 'f', 4) + ' ' + word.toUtf8() + '\n';
    }
    arpa += "\n\\end\\\n";
    file.write(arpa);
    file.close();

    logmath_t* logmath = ps_get_logmath(decoder_);
    ngram_model_t* hintModel = ngram_model_read(config_, path.toUtf8().constData(), NGRAM_ARPA, logmath);
    ngram_model_t* general = ps_get_lm(decoder_, generalSearch);
    if (!hintModel || !general) {
        if (hintModel) {
            ngram_model_free(hintModel);
        }
        ps_set_search(decoder_, generalSearch);
        return;
    }
    // The set takes its own references to both models and the search its
    // own to the set; ours are given up once they are handed on.
    ngram_model_t* models[2] = {general, hintModel};
    const char* names[2] = {"general", "hints"};
    float weights[2] = {0.5f, 0.5f};
    ngram_model_t* both = ngram_model_set_init(config_, models, const_cast<char**>(names), weights, 2);
    ngram_model_free(hintModel);
    if (!both || ps_set_lm(decoder_, "hints", both) < 0 || ps_set_search(decoder_, "hints") < 0) {
        ps_set_search(decoder_, generalSearch);
    }
    if (both) {
        ngram_model_free(both);
    }
}

void SphinxDecoder::startUtterance() {
    // The decoder counts word times from the start of its stream, across
    // utterances and across the users of a pooled decoder; a stream per
    // utterance makes them count from the utterance's own start.
    ps_start_stream(decoder_);
    ps_start_utt(decoder_);
}

void SphinxDecoder::process(const std::int16_t* samples, size_t count) {
    ps_process_raw(decoder_, samples, count, FALSE, FALSE);
    // The decoder takes the mean of the sound's cepstra out of every frame
    // (how this microphone and room colour all speech), learning it from
    // the frames it has heard, but only at the end of an utterance. A new
    // decoder starts from the model's own mean, far from a real input's, so
    // its first utterance was heard through the wrong mean: of one reading
    // of 46 words, 70 % were heard wrong the first time and 37 % the second.
    // Until it has heard enough frames for a steady mean, the mean is
    // learnt as the sound comes (39 % wrong the first time).
    cmn_t* mean = ps_get_feat(decoder_)->cmn_struct;
    if (mean && mean->nframe > 0 && mean->nframe < CMN_WIN) {
        cmn_live_update(mean);
    }
}

bool SphinxDecoder::inSpeech() const {
    return ps_get_in_speech(decoder_) != 0;
}

QList<SpeechWord> SphinxDecoder::words() const {
    QList<SpeechWord> words;
    const int frameRate = int(cmd_ln_int32_r(config_, "-frate"));
    logmath_t* logmath = ps_get_logmath(decoder_);
    for (ps_seg_t* segment = ps_seg_iter(decoder_); segment; segment = ps_seg_next(segment)) {
        const QString text = spokenForm(ps_seg_word(segment));
        if (text.isEmpty()) {
            continue;
        }
        int startFrame = 0;
        int endFrame = 0;
        ps_seg_frames(segment, &startFrame, &endFrame);
        int32 acoustic = 0;
        int32 language = 0;
        int32 backoff = 0;
        const double posterior = logmath_exp(logmath, ps_seg_prob(segment, &acoustic, &language, &backoff));
        SpeechWord word;
        word.text = text;
        word.start = double(startFrame) / frameRate;
        word.end = double(endFrame + 1) / frameRate;
        word.confidence = std::isfinite(posterior) ? std::clamp(posterior, 0.0, 1.0) : 0.0;
        words.append(word);
    }
    return words;
}

void SphinxDecoder::endUtterance() {
    ps_end_utt(decoder_);
}

HeardSound::Learnt SphinxDecoder::learnt() const {
    const cmn_t* mean = ps_get_feat(decoder_)->cmn_struct;
    if (!mean || mean->nframe <= 0) {
        return {};
    }
    return {std::vector<float>(mean->cmn_mean, mean->cmn_mean + mean->veclen),
            std::vector<float>(mean->sum, mean->sum + mean->veclen), int(mean->nframe)};
}

void SphinxDecoder::startFrom(const HeardSound::Learnt& learnt) {
    // The mean is how one source colours its speech (see `process`). Kept
    // in a pooled decoder, a stream of the microphone was heard through the
    // mean of the call's sound heard before it, or of the few words of a
    // stream cut short; and once 500 frames are learnt it moves only at the
    // ends of utterances.
    cmn_t* mean = ps_get_feat(decoder_)->cmn_struct;
    if (!mean || modelMean_.size() != size_t(mean->veclen)) {
        return;
    }
    const bool known =
        learnt.frames > 0 && learnt.mean.size() == modelMean_.size() && learnt.sum.size() == modelMean_.size();
    const std::vector<float>& from = known ? learnt.mean : modelMean_;
    for (int i = 0; i < mean->veclen; ++i) {
        mean->cmn_mean[i] = from[size_t(i)];
        mean->sum[i] = known ? learnt.sum[size_t(i)] : mfcc_t(0);
    }
    mean->nframe = known ? learnt.frames : 0;
}

}  // namespace platform
