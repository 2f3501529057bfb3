// CPU use of recording the system audio at 16 kHz mono (what the call side's
// tap does), measured over three seconds of recording while the output plays a tone from the sound server
// named by PULSE_SERVER (run it under scripts/test-session).

#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseRecordStream.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace {

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A tone of `seconds` at 48 kHz stereo for the output to play while the
// tap records (an idle output gives its monitor little to carry).
QString writeTone(const QString& path, double seconds) {
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    std::vector<float> samples(size_t(seconds * 48000) * 2);
    for (size_t i = 0; i < samples.size() / 2; ++i) {
        samples[i * 2] = samples[i * 2 + 1] = 0.3f * float(std::sin(2 * M_PI * 440 * double(i) / 48000));
    }
    sf_writef_float(file, samples.data(), sf_count_t(samples.size() / 2));
    sf_close(file);
    return path;
}

void BM_SystemAudioTapCpu(benchmark::State& state) {
    auto connection = platform::PulseConnection::open(QStringLiteral("tavro bench"));
    if (!connection) {
        state.SkipWithError("needs a sound server (run under scripts/test-session)");
        return;
    }
    const auto monitor = connection.value()->defaultSinkMonitor();
    if (!monitor) {
        state.SkipWithError("the sound server has no output to listen to");
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        std::atomic<long> frames = 0;
        std::atomic<long> loudPieces = 0;
        auto record = platform::PulseRecordStream::open(
            connection.value(), monitor.value(), QStringLiteral("bench tap"), {16000, 1, std::chrono::milliseconds{20}},
            [&](const platform::AudioBuffer& buffer) {
                // The level the session computes for every piece.
                double sum = 0;
                for (float sample : buffer.samples()) {
                    sum += double(sample) * sample;
                }
                if (std::sqrt(sum / double(std::max<qsizetype>(buffer.frameCount(), 1))) > 0.05) {
                    ++loudPieces;
                }
                frames += long(buffer.frameCount());
            });
        if (!record) {
            state.SkipWithError("the recording did not start");
            return;
        }
        QTemporaryDir folder;
        const QByteArray tone = writeTone(folder.filePath(QStringLiteral("tone.wav")), 6).toUtf8();
        char* arguments[] = {const_cast<char*>("paplay"), const_cast<char*>(tone.constData()), nullptr};
        pid_t player = 0;
        if (posix_spawnp(&player, "paplay", nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("needs paplay");
            return;
        }
        // Measure once the tone plays (the player takes a moment to start).
        while (loudPieces.load() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const long framesBefore = frames;
        const auto start = std::chrono::steady_clock::now();
        const double before = cpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        cpu += cpuSeconds() - before;
        const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wall += span;
        state.counters["frames_per_second"] = double(frames - framesBefore) / span;
        record.value()->stop();
        int status = 0;
        waitpid(player, &status, 0);
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_SystemAudioTapCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
