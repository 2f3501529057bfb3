#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace harnesstests {

// Writes the bytes into a new file and gives its path.
QString writeFile(const QString& path, const QByteArray& contents);
// A PDF with one page of text per entry, drawn by Qt's PDF writer.
QString writePdf(const QString& path, const QStringList& pages);
// A word-processing document (DOCX) of one paragraph per entry, zipped by
// Debian's zip.
QString writeDocx(const QString& path, const QStringList& paragraphs);
// Seconds of silence as a 16-bit mono WAV file at 16 kHz.
QByteArray silentWave(double seconds = 0.1);
// Audio as a 16-bit WAV file.
QByteArray waveOf(const platform::AudioBuffer& audio);

}  // namespace harnesstests
