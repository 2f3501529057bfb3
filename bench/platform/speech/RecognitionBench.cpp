// How well and how cheaply the on-device recogniser hears, per decoder
// setting: the phrase set made at build time (make-phrases: eight phrases,
// two voices, two speeds, in quiet and with the call's echo 20 dB below)
// and twenty seconds without speech (digital silence, and a faint hiss
// 50 dB below full scale). For every group of clips it gives
//   wer                the word error rate, in %;
//   cpu_per_second     CPU seconds of the decoder per second of audio;
//   final_after        seconds of audio after the end of speech before the
//                      final result (median; final_after_max the worst): in
//                      a live call, where the decoder keeps up with the
//                      sound, the final result comes that long after the
//                      voice ends, plus the sound server's delay;
//   utterances         final results with words (silence should give none).
// Each clip is decoded by a stream of its own, as fast as it can; the CPU is
// the decoder thread's own. The clips of a group are one source: each stream
// starts from what the group's streams before it learnt of the sound. Every setting takes a few minutes; the engine's
// defaults against the live settings:
//   TAVRO_JOBS=4 scripts/build bench platform_speech_bench
//   build/bench/bench/platform_speech_bench --benchmark_filter='/(defaults|live)/'

#include "Platform/audio/SoundFile.h"
#include "Platform/speech/HeardSound.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SpeechStream.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <random>

namespace {

using platform::AudioBuffer;
using platform::DecoderSettings;

struct Clip {
    AudioBuffer audio;
    QString voice;
    int speed = 0;
    bool echo = false;
    QStringList reference;
    double speechEnd = 0;
};

struct Candidate {
    const char* name;
    DecoderSettings settings;
    bool skipSilence;
};

DecoderSettings adjusted(DecoderSettings settings, const std::function<void(DecoderSettings&)>& change) {
    change(settings);
    return settings;
}

// The settings of the sweep: the engine's defaults as they were used, each
// change alone, and the live settings.
const std::vector<Candidate>& candidates() {
    static const DecoderSettings vad3 = adjusted({}, [](DecoderSettings& s) { s.vadThreshold = 3.0; });
    static const std::vector<Candidate> all{
        {"defaults", DecoderSettings::engineDefaults(), false},
        {"vad3", vad3, false},
        {"vad2.5-gate", adjusted({}, [](DecoderSettings& s) { s.vadThreshold = 2.5; }), true},
        {"vad3-gate", vad3, true},
        {"vad3.5-gate", adjusted({}, [](DecoderSettings& s) { s.vadThreshold = 3.5; }), true},
        {"hmm2000-wpf10",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 2000;
                      s.wordsPerFrame = 10;
                  }),
         true},
        {"hmm3000-wpf10",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 3000;
                      s.wordsPerFrame = 10;
                  }),
         true},
        {"hmm3000", adjusted(vad3, [](DecoderSettings& s) { s.hmmsPerFrame = 3000; }), true},
        {"hmm5000", adjusted(vad3, [](DecoderSettings& s) { s.hmmsPerFrame = 5000; }), true},
        {"hmm5000-wpf20",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 5000;
                      s.wordsPerFrame = 20;
                  }),
         true},
        {"hmm7000", adjusted(vad3, [](DecoderSettings& s) { s.hmmsPerFrame = 7000; }), true},
        {"hmm10000", adjusted(vad3, [](DecoderSettings& s) { s.hmmsPerFrame = 10000; }), true},
        {"hmm10000-wpf20",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 10000;
                      s.wordsPerFrame = 20;
                  }),
         true},
        {"wpf10", adjusted(vad3, [](DecoderSettings& s) { s.wordsPerFrame = 10; }), true},
        {"beam1e-40",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.beam = 1e-40;
                      s.wordBeam = 1e-24;
                  }),
         true},
        {"beam1e-45",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.beam = 1e-45;
                      s.wordBeam = 1e-27;
                  }),
         true},
        {"pl10", adjusted(vad3, [](DecoderSettings& s) { s.lookahead = 10; }), true},
        {"hmm7000-topn2",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 7000;
                      s.gaussians = 2;
                  }),
         true},
        {"hmm7000-topn3",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 7000;
                      s.gaussians = 3;
                  }),
         true},
        {"hmm7000-ds2",
         adjusted(vad3,
                  [](DecoderSettings& s) {
                      s.hmmsPerFrame = 7000;
                      s.framesPerScore = 2;
                  }),
         true},
        {"live", DecoderSettings::live(), true},
    };
    return all;
}

QStringList wordsOf(const QString& text) {
    static const QRegularExpression apart(QStringLiteral("[^a-z']+"));
    return text.toLower().split(apart, Qt::SkipEmptyParts);
}

// Word-level edit distance.
int edits(const QStringList& reference, const QStringList& heard) {
    std::vector<int> row(size_t(heard.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j) {
        row[j] = int(j);
    }
    for (qsizetype i = 1; i <= reference.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= heard.size(); ++j) {
            const int above = row[size_t(j)];
            const int substitution = diagonal + (reference.at(i - 1) == heard.at(j - 1) ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row.back();
}

// Where the voice ends: the last 10 ms above 50 dB below full scale.
double speechEndOf(const AudioBuffer& audio) {
    const QList<float>& samples = audio.samples();
    constexpr qsizetype window = 160;
    for (qsizetype end = samples.size(); end > 0; end -= window) {
        const qsizetype from = std::max<qsizetype>(0, end - window);
        double energy = 0;
        for (qsizetype at = from; at < end; ++at) {
            energy += double(samples.at(at)) * double(samples.at(at));
        }
        if (energy / double(end - from) > 0.003 * 0.003) {
            return double(end) / audio.sampleRate();
        }
    }
    return 0;
}

const std::vector<Clip>& clips() {
    static const std::vector<Clip> all = [] {
        std::vector<Clip> loaded;
        const QString folder = QStringLiteral(TAVRO_RECOGNITION_PHRASES);
        QFile manifest(folder + QStringLiteral("/clips.tsv"));
        if (!manifest.open(QIODevice::ReadOnly)) {
            return loaded;
        }
        std::map<QString, double> speechEnds;
        for (const QByteArray& line : manifest.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 5) {
                continue;
            }
            platform::SoundFile sound(folder + u'/' + QString::fromUtf8(fields.at(0)));
            const auto audio = sound.isOpen() ? sound.read(sound.frames()) : std::nullopt;
            if (!audio || audio->sampleRate() != 16000 || audio->channels() != 1) {
                return std::vector<Clip>{};
            }
            Clip clip;
            clip.audio = *audio;
            clip.voice = QString::fromUtf8(fields.at(1));
            clip.speed = fields.at(2).toInt();
            clip.echo = fields.at(3) == "1";
            clip.reference = wordsOf(QString::fromUtf8(fields.at(4)));
            // The echo's twin in quiet tells where the voice ends.
            const QString twin = QString::fromUtf8(fields.at(0)).section(u'-', 0, -2);
            if (!clip.echo) {
                speechEnds[twin] = speechEndOf(clip.audio);
            }
            clip.speechEnd = speechEnds[twin];
            loaded.push_back(clip);
        }
        return loaded;
    }();
    return all;
}

struct Heard {
    QStringList words;
    double cpu = 0;
    std::optional<double> lastFinalEnd;
    int utterances = 0;
};

Heard hear(const Candidate& candidate, const AudioBuffer& audio,
           const std::shared_ptr<platform::HeardSound>& sound = nullptr) {
    std::mutex mutex;
    std::condition_variable done;
    bool ended = false;
    Heard heard;
    platform::SpeechStream::Options options;
    options.backlog = std::chrono::duration<double>(600);
    options.decoder = candidate.settings;
    options.skipSilence = candidate.skipSilence;
    options.sound = sound;
    auto stream = platform::SpeechStream::start(
        *platform::SpeechModels::find(QStringLiteral("en-US")), options,
        [&](const platform::SpeechResult& result) {
            if (!result.final || result.words.isEmpty()) {
                return;
            }
            std::lock_guard guard(mutex);
            for (const auto& word : result.words) {
                heard.words += wordsOf(word.text);
            }
            heard.lastFinalEnd = result.end;
            ++heard.utterances;
        },
        [&](const std::optional<platform::Failure>&) {
            // The decoder's own thread: its CPU time is the stream's.
            timespec used{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
            std::lock_guard guard(mutex);
            heard.cpu = double(used.tv_sec) + double(used.tv_nsec) / 1e9;
            ended = true;
            done.notify_all();
        });
    // Pieces of 20 ms, as the sound server delivers them.
    for (qsizetype at = 0; at < audio.frameCount(); at += 320) {
        stream->append(AudioBuffer(16000, 1, audio.samples().mid(at, 320)));
    }
    stream->endAudio();
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return ended; });
    return heard;
}

// A decoder of the settings is loaded before anything is measured.
void warmUp(const Candidate& candidate) {
    hear(candidate, AudioBuffer::silence(16000, 1, 1600));
}

void recognition(benchmark::State& state, const Candidate& candidate, const QString& voice, int speed, bool echo) {
    std::vector<const Clip*> group;
    for (const Clip& clip : clips()) {
        if (clip.voice == voice && clip.speed == speed && clip.echo == echo) {
            group.push_back(&clip);
        }
    }
    if (group.empty() || !platform::SpeechModels::find(QStringLiteral("en-US"))) {
        state.SkipWithError("needs the US English speech model and the phrase set");
        return;
    }
    warmUp(candidate);
    for (auto _ : state) {
        int wrong = 0;
        int said = 0;
        int utterances = 0;
        double cpu = 0;
        double audio = 0;
        std::vector<double> after;
        // The clips of a group are one source, heard as an ear hears it:
        // each stream takes over what the one before it learnt of the sound.
        const auto sound = std::make_shared<platform::HeardSound>();
        for (const Clip* clip : group) {
            const Heard heard = hear(candidate, clip->audio, sound);
            wrong += edits(clip->reference, heard.words);
            said += int(clip->reference.size());
            cpu += heard.cpu;
            audio += clip->audio.duration();
            utterances += heard.utterances;
            if (heard.lastFinalEnd) {
                after.push_back(*heard.lastFinalEnd - clip->speechEnd);
            }
        }
        std::sort(after.begin(), after.end());
        state.counters["wer"] = 100.0 * wrong / std::max(said, 1);
        state.counters["cpu_per_second"] = cpu / audio;
        state.counters["final_after"] = after.empty() ? -1 : after[after.size() / 2];
        state.counters["final_after_max"] = after.empty() ? -1 : after.back();
        state.counters["utterances"] = utterances;
    }
}

AudioBuffer withoutSpeech(bool hiss) {
    constexpr qsizetype frames = 20 * 16000;
    if (!hiss) {
        return AudioBuffer::silence(16000, 1, frames);
    }
    // White noise whose level is 50 dB below full scale.
    std::mt19937 random(58);
    std::normal_distribution<float> noise(0.0f, 0.00316f);
    QList<float> samples(frames);
    for (float& sample : samples) {
        sample = noise(random);
    }
    return AudioBuffer(16000, 1, samples);
}

void silence(benchmark::State& state, const Candidate& candidate, bool hiss) {
    if (!platform::SpeechModels::find(QStringLiteral("en-US"))) {
        state.SkipWithError("needs the US English speech model");
        return;
    }
    const AudioBuffer audio = withoutSpeech(hiss);
    warmUp(candidate);
    for (auto _ : state) {
        const Heard heard = hear(candidate, audio);
        state.counters["cpu_per_second"] = heard.cpu / audio.duration();
        state.counters["utterances"] = heard.utterances;
        state.counters["words"] = double(heard.words.size());
    }
}

const bool registered = [] {
    for (const Candidate& candidate : candidates()) {
        for (const char* voice : {"en-us", "en-gb"}) {
            for (int speed : {140, 190}) {
                for (bool echo : {false, true}) {
                    const std::string name = std::string("Recognition/") + candidate.name + '/' + voice + '-' +
                                             std::to_string(speed) + (echo ? "-echo" : "-quiet");
                    benchmark::RegisterBenchmark(name.c_str(),
                                                 [&candidate, voice, speed, echo](benchmark::State& s) {
                                                     recognition(s, candidate, QString::fromUtf8(voice), speed, echo);
                                                 })
                        ->Iterations(1)
                        ->Unit(benchmark::kSecond);
                }
            }
        }
        for (bool hiss : {false, true}) {
            const std::string name = std::string("Silence/") + candidate.name + (hiss ? "/hiss" : "/zeros");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&candidate, hiss](benchmark::State& s) { silence(s, candidate, hiss); })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
