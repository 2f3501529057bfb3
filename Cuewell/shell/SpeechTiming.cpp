/*
 * Measures speech in recordings and feeds audio to a consumer at the pace of a microphone.
 * voiced() turns a file into a rising curve by way of frame levels, a threshold and gap filling,
 * and onTheWord() reads a line's duration back from such a curve. speak() and quiet() are
 * coroutines that share no state with that path and suspend on the shared clock between buffers.
 */
#include "Cuewell/shell/SpeechTiming.h"

#include "Platform/audio/SoundFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Keeps the logarithm away from zero: a frame of pure silence comes out at -120 dB instead of
// minus infinity.
constexpr float levelFloor = 0.000001F;
constexpr double reached = 0.999;

// Gives the RMS level in dB of each whole frame of channel 0. A remainder is dropped: 1000 samples
// at a step of 320 give three frames and leave out the last 40 samples.
QList<float> frameLevels(const platform::AudioBuffer& audio, qsizetype step) {
    const qsizetype frames = audio.frameCount() / step;
    QList<float> levels;
    levels.reserve(frames);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (qsizetype i = frame * step; i < (frame + 1) * step; ++i) {
            const float sample = audio.sample(i, 0);
            sum += sample * sample;
        }
        const float rms = std::max(std::sqrt(sum / static_cast<float>(step)), levelFloor);
        levels.append(20 * std::log10(rms));
    }
    return levels;
}

void fillShortGaps(QList<float>& levels, float threshold) {
    qsizetype at = 0;
    while (at < levels.size()) {
        qsizetype run = 0;
        while (at + run < levels.size() && levels[at + run] < threshold) {
            ++run;
        }
        if (run >= 1 && run <= SpeechTiming::longestFilledGap) {
            // 0 dB marks the frames as voiced, which holds while the loudest frame stays below 35
            // dB. Runs at the very start or end are filled as well.
            std::fill(levels.begin() + at, levels.begin() + at + run, 0.0F);
        }
        // Moves on by at least one, since a voiced frame has a run of 0 and would otherwise stall
        // the loop.
        at += std::max<qsizetype>(run, 1);
    }
}

}  // namespace

QList<double> SpeechTiming::voiced(const QString& path) {
    platform::SoundFile file(path);
    if (!file.isOpen() || file.channels() < 1) {
        return {};
    }
    const std::optional<platform::AudioBuffer> audio = file.read(file.frames());
    // At 16 kHz the step is 320 samples. A step of 0 has to be turned away below, because
    // frameLevels() divides by it.
    const auto step = static_cast<qsizetype>(file.sampleRate() / stepsPerSecond);
    if (!audio || step < 1) {
        return {};
    }
    QList<float> levels = frameLevels(*audio, step);
    if (levels.isEmpty()) {
        return {};
    }
    // The threshold follows the recording's own loudness: a peak frame at -12 dB sets it to -47
    // dB.
    const float threshold = *std::max_element(levels.cbegin(), levels.cend()) - voiceRange;
    fillShortGaps(levels, threshold);
    QList<double> curve;
    curve.reserve(levels.size());
    int count = 0;
    for (const float level : levels) {
        count += level >= threshold ? 1 : 0;
        curve.append(count);
    }
    // At least 1, so the division is defined even with no frame counted.
    const double total = std::max(count, 1);
    for (double& value : curve) {
        value /= total;
    }
    return curve;
}

// The path is taken by value because the coroutine outlives the call's arguments once it suspends.
QCoro::Task<> SpeechTiming::speak(QString path, Consumer into) {
    platform::SoundFile file(path);
    if (!file.isOpen()) {
        std::printf("no file %s\n", qPrintable(QFileInfo(path).fileName()));
        std::fflush(stdout);
        co_return;
    }
    const auto size = static_cast<qint64>(file.sampleRate() / chunksPerSecond);
    platform::Clock& clock = platform::Clock::shared();
    const std::chrono::nanoseconds start = clock.uptime();
    std::chrono::nanoseconds elapsed{0};
    // A size of 0 skips the loop, since reads of nothing would never reach the end.
    while (!file.atEnd() && size > 0) {
        const std::optional<platform::AudioBuffer> buffer = file.read(size);
        if (!buffer) {
            co_return;
        }
        into(*buffer);
        // Paced against the start, so a late chunk is made up by the next.
        elapsed += chunk;
        // If the third chunk is handed over 130 ms after the start, elapsed is 150 ms and the wait
        // is 20 ms. A zero or negative result skips the sleep.
        const std::chrono::nanoseconds ahead = start + elapsed - clock.uptime();
        if (ahead > std::chrono::nanoseconds::zero()) {
            co_await clock.sleep(std::chrono::ceil<platform::Milliseconds>(ahead));
        }
    }
}

QCoro::Task<> SpeechTiming::quiet(platform::Seconds seconds, Consumer into) {
    // Two seconds make 40 chunks; zero still makes one.
    const int chunks = std::max(1, static_cast<int>(seconds.count() * chunksPerSecond));
    const auto frames = static_cast<qsizetype>(quietRate / chunksPerSecond);
    platform::Clock& clock = platform::Clock::shared();
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int i = 0; i < chunks; ++i) {
        QList<float> samples(frames);
        for (float& sample : samples) {
            // Maps the generator's range of 0 to 1 onto -1 to 1 before scaling.
            sample = static_cast<float>((random.generateDouble() * 2 - 1) * quietLevel);
        }
        into(platform::AudioBuffer(quietRate, 1, std::move(samples)));
        co_await clock.sleep(chunk);
    }
}

QList<double> SpeechTiming::onTheWord(const QList<double>& curve, int words, const QList<double>& offsets) {
    if (words < 1) {
        return {};
    }
    // If the curve never gets there, `first` is its end and the whole length counts as the line's
    // time.
    const auto first = std::find_if(curve.cbegin(), curve.cend(), [](double value) { return value >= reached; });
    const auto frames = static_cast<double>(std::distance(curve.cbegin(), first));
    const double perWord = frames / stepsPerSecond / words;
    // A curve complete at index 100 with 5 words gives 0.4 s per word and a bound of 0.4 s, so an
    // offset of -0.3 stays and 0.5 goes.
    const double bound = 0.75 * perWord + 0.1;
    QList<double> kept;
    for (const double offset : offsets) {
        if (std::abs(offset) < bound) {
            kept.append(offset);
        }
    }
    return kept;
}
