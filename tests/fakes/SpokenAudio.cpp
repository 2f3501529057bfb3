/*
 * Makes speech, silence and cut or joined audio for tests, and plays a clip aloud through a child
 * process. Speech goes from espeak-ng into a temporary WAV file, through libsndfile into float
 * samples, and through the resampler to 16 kHz mono. piecesOf() and joined() undo each other for
 * audio of one format. Speaker writes its clip to a raw file that must outlive the player reading
 * it.
 */
#include "SpokenAudio.h"

#include "Platform/audio/Resampler.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace testsupport {

platform::AudioBuffer spokenAudio(const QString& text, const QString& voice) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("speech.wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-w"), path, text});
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0) {
        ADD_FAILURE() << "espeak-ng did not speak: " << espeak.readAllStandardError().toStdString();
        return {};
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << "espeak-ng wrote no readable sound";
        return {};
    }
    // The buffer counts samples but sf_readf_float counts frames, so 100 stereo frames need room
    // for 200 floats.
    QList<float> samples(qsizetype(info.frames) * info.channels);
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    auto resampler = platform::Resampler::make(info.samplerate, info.channels, 16000, 1).value();
    const platform::AudioBuffer source(info.samplerate, info.channels, samples);
    QList<float> out = resampler->convert(source).samples();
    // What the resampler still holds belongs after the converted samples, so flush() comes last;
    // without it the end of the speech could be missing.
    out += resampler->flush().samples();
    return platform::AudioBuffer(16000, 1, out);
}

platform::AudioBuffer quietAudio(double seconds) {
    return platform::AudioBuffer::silence(16000, 1, qsizetype(seconds * 16000));
}

QList<platform::AudioBuffer> piecesOf(const platform::AudioBuffer& audio, double seconds) {
    QList<platform::AudioBuffer> pieces;
    // At least one frame per piece, or a tiny length would give a step of 0 and the loop would
    // never end. At 16 kHz, 0.1 s is 1600 frames, so 4000 frames become pieces of 1600, 1600 and
    // 800.
    const qsizetype frames = std::max<qsizetype>(1, qsizetype(seconds * audio.sampleRate()));
    for (qsizetype start = 0; start < audio.frameCount(); start += frames) {
        const qsizetype count = std::min(frames, audio.frameCount() - start);
        pieces.append(platform::AudioBuffer(audio.sampleRate(), audio.channels(),
                                            audio.samples().mid(start * audio.channels(), count * audio.channels())));
    }
    return pieces;
}

// The first part sets the rate and channels of the result; samples are appended unconverted.
platform::AudioBuffer joined(const QList<platform::AudioBuffer>& parts) {
    if (parts.isEmpty()) {
        return {};
    }
    QList<float> samples;
    for (const auto& part : parts) {
        samples += part.samples();
    }
    return platform::AudioBuffer(parts.first().sampleRate(), parts.first().channels(), samples);
}

Speaker::Speaker(const platform::AudioBuffer& audio, const QString& output) {
    const QString clip = folder_.filePath(QStringLiteral("clip.raw"));
    QFile file(clip);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const QList<float>& samples = audio.samples();
    file.write(reinterpret_cast<const char*>(samples.constData()), samples.size() * qsizetype(sizeof(float)));
    // Closing writes out what QFile still buffers, so the player finds the whole clip.
    file.close();
    // Length in milliseconds; a 2.5 s clip asks for a latency of 3500, one second more than it
    // lasts.
    const auto length = qint64(1000 * audio.duration());
    QStringList arguments{QStringLiteral("--playback"),         QStringLiteral("--raw"),
                          QStringLiteral("--format=float32le"), QStringLiteral("--rate=16000"),
                          QStringLiteral("--channels=1"),       QStringLiteral("--latency-msec=%1").arg(length + 1000)};
    if (!output.isEmpty()) {
        arguments.append(QStringLiteral("--device=") + output);
    }
    arguments.append(clip);
    player_.start(QStringLiteral("pacat"), arguments);
}

void Speaker::stop() {
    player_.kill();
    player_.waitForFinished();
}

Speaker::~Speaker() {
    // Also false when the player has already ended, and then stop() has nothing left to kill.
    if (!player_.waitForFinished(30000)) {
        stop();
    }
}

}  // namespace testsupport
