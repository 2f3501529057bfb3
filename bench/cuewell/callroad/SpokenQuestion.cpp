/*
 * Runs espeak-ng to write a WAV file, reads the file back whole and measures its length and the
 * quiet at its end. A failure at any step gives no question, so a returned one has at least one
 * sample above the voice floor.
 */
#include "SpokenQuestion.h"

#include "Platform/audio/SoundFile.h"

#include <QProcess>

#include <cmath>

namespace {

// A sample this far from zero is the voice, not espeak-ng's padding.
constexpr float voiceFloor = 0.01f;

std::chrono::nanoseconds framesToTime(qint64 frames, double rate) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(double(frames) / rate));
}

}  // namespace

std::optional<SpokenQuestion> SpokenQuestion::make(const QString& text, const QString& folder, int index) {
    const QString file = folder + QStringLiteral("/question%1.wav").arg(index);
    QProcess speaker;
    speaker.start(QStringLiteral("espeak-ng"),
                  {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-w"), file, text});
    if (!speaker.waitForFinished(30000) || speaker.exitCode() != 0) {
        return std::nullopt;
    }
    platform::SoundFile sound(file);
    if (!sound.isOpen() || sound.frames() == 0) {
        return std::nullopt;
    }
    const std::optional<platform::AudioBuffer> audio = sound.read(sound.frames());
    if (!audio) {
        return std::nullopt;
    }
    const QList<float>& samples = audio->samples();
    const int channels = audio->channels();
    qint64 lastVoiced = -1;
    // Searches from the end and stops at the first loud sample of any channel. Dividing by the
    // channels turns a sample index into a frame: in stereo, sample 7 lies in frame 3.
    for (qsizetype at = samples.size() - 1; at >= 0; --at) {
        if (std::fabs(samples.at(at)) > voiceFloor) {
            lastVoiced = at / channels;
            break;
        }
    }
    if (lastVoiced < 0) {
        return std::nullopt;
    }
    const qint64 frames = audio->frameCount();
    // Frames count from 0: of 1000 frames with the last voiced at 899, 100 are quiet.
    return SpokenQuestion{text, file, framesToTime(frames, audio->sampleRate()),
                          framesToTime(frames - lastVoiced - 1, audio->sampleRate())};
}
