// Real-time factor of on-device recognition: seconds of speech decoded per
// second of CPU time, on a minute of speech made by espeak-ng.

#include "Platform/audio/Resampler.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SpeechStream.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

// The clock covers every thread of the process, so work done off the benchmark's own thread counts
// too, while time spent waiting adds next to nothing.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// About a minute of speech at 16 kHz mono.
platform::AudioBuffer minuteOfSpeech() {
    // The folder and both files in it go when the function returns; by then the samples are in
    // memory.
    QTemporaryDir folder;
    const QString text = QStringLiteral(
        "Good morning everyone and thank you for joining the call today. We will look at the numbers of the last "
        "quarter, talk about the budget for next year and decide who takes which part of the launch. ");
    QString script;
    for (int i = 0; i < 6; ++i) {
        script += text;
    }
    const QString path = folder.filePath(QStringLiteral("minute.wav"));
    const QString textPath = folder.filePath(QStringLiteral("minute.txt"));
    FILE* file = std::fopen(textPath.toUtf8().constData(), "w");
    std::fputs(script.toUtf8().constData(), file);
    // Closed before espeak-ng starts, so that the buffered text is on disk for it to read.
    std::fclose(file);
    const QByteArray command = "espeak-ng -v en-us -w '" + path.toUtf8() + "' -f '" + textPath.toUtf8() + "'";
    if (std::system(command.constData()) != 0) {
        return {};
    }
    SF_INFO info{};
    SNDFILE* sound = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (!sound) {
        return {};
    }
    // A frame holds one sample per channel, so the list needs frames times channels, while the
    // read below counts in frames.
    QList<float> samples(qsizetype(info.frames) * info.channels);
    sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    auto resampler = platform::Resampler::make(info.samplerate, info.channels, 16000, 1).value();
    QList<float> out = resampler->convert(platform::AudioBuffer(info.samplerate, info.channels, samples)).samples();
    // The tail the resampler still holds comes out only here, after the last convert.
    out += resampler->flush().samples();
    return platform::AudioBuffer(16000, 1, out);
}

void BM_OnDeviceRealTimeFactor(benchmark::State& state) {
    const auto model = platform::SpeechModels::find(QStringLiteral("en-US"));
    // Made once, before the loop, so synthesis and resampling stay out of the measured CPU time.
    const platform::AudioBuffer speech = minuteOfSpeech();
    if (!model || speech.isEmpty()) {
        state.SkipWithError("needs the US English speech model and espeak-ng");
        return;
    }
    double audio = 0;
    double cpu = 0;
    for (auto _ : state) {
        // The callbacks hold these four by reference; declared before the stream, they are
        // destroyed after it.
        std::mutex mutex;
        std::condition_variable done;
        bool ended = false;
        int words = 0;
        // Read before the stream starts, so the cost of starting it is part of the figure.
        const double before = cpuSeconds();
        platform::SpeechStream::Options options;
        options.backlog = std::chrono::duration<double>(120);
        auto stream = platform::SpeechStream::start(
            *model, options,
            [&](const platform::SpeechResult& result) {
                // Interim results may be revised later, so counting them would count the same
                // words again.
                if (result.final) {
                    std::lock_guard guard(mutex);
                    words += int(result.words.size());
                }
            },
            [&](const std::optional<platform::Failure>&) {
                std::lock_guard guard(mutex);
                ended = true;
                done.notify_all();
            });
        // Pieces of 20 ms, as the sound server delivers them.
        for (qsizetype at = 0; at < speech.frameCount(); at += 320) {
            // The last piece may be shorter: 1,000 frames would go as 320, 320, 320 and 40.
            stream->append(platform::AudioBuffer(16000, 1, speech.samples().mid(at, 320)));
        }
        stream->endAudio();
        std::unique_lock lock(mutex);
        // Checking the flag under the mutex also covers a stream that ended before this wait
        // began.
        done.wait(lock, [&] { return ended; });
        cpu += cpuSeconds() - before;
        audio += speech.duration();
        state.counters["words"] = words;
    }
    state.counters["audio_seconds"] = speech.duration();
    // Both sums run over all iterations: 120 seconds of audio for 12 of CPU gives 10, and higher
    // is faster.
    state.counters["real_time_factor"] = cpu > 0 ? audio / cpu : 0;
}
BENCHMARK(BM_OnDeviceRealTimeFactor)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
