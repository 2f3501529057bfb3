#include "HarnessFiles.h"

#include <QFile>
#include <QtEndian>

namespace harnesstests {

QString writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(contents);
    }
    return path;
}

QByteArray silentWave(double seconds) {
    return waveOf(platform::AudioBuffer::silence(16'000, 1, qsizetype(16'000 * seconds)));
}

QByteArray waveOf(const platform::AudioBuffer& audio) {
    const auto rate = quint32(audio.sampleRate());
    const auto channels = quint16(audio.channels());
    const QList<std::int16_t> pcm = audio.toInt16();
    QByteArray samples;
    for (const std::int16_t sample : pcm) {
        const qint16 little = qToLittleEndian(qint16(sample));
        samples.append(reinterpret_cast<const char*>(&little), 2);
    }
    QByteArray wave;
    const auto u32 = [&](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto u16 = [&](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 2);
    };
    wave.append("RIFF");
    u32(36 + samples.size());
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(quint16(channels * 2));
    u16(16);
    wave.append("data");
    u32(samples.size());
    wave.append(samples);
    return wave;
}

}  // namespace harnesstests
