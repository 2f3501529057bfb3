#include "HarnessFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace harnesstests {

QString writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(contents);
    }
    return path;
}

QString writePdf(const QString& path, const QStringList& pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Inter"), 10));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.drawText(QRectF(40, 40, 515, 760), Qt::TextWordWrap, pages[page]);
    }
    return path;
}

QString writeDocx(const QString& path, const QStringList& paragraphs) {
    QTemporaryDir parts;
    QByteArray body;
    for (const QString& paragraph : paragraphs) {
        body += "<w:p><w:r><w:t>" + paragraph.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
    }
    QDir().mkpath(parts.filePath(QStringLiteral("word")));
    writeFile(parts.filePath(QStringLiteral("[Content_Types].xml")), "<?xml version=\"1.0\"?><Types/>");
    writeFile(parts.filePath(QStringLiteral("word/document.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
              "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                  body + "</w:body></w:document>");
    QProcess zip;
    zip.setWorkingDirectory(parts.path());
    zip.setStandardInputFile(QProcess::nullDevice());
    zip.start(QStringLiteral("/usr/bin/zip"),
              {QStringLiteral("-q"), QStringLiteral("-r"), QFileInfo(path).absoluteFilePath(), QStringLiteral(".")});
    zip.waitForFinished(60'000);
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
