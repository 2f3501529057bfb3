#pragma once

#include <QSize>
#include <QString>

namespace harnesstests {

// What ffprobe reads of a film's first video stream.
struct FilmFacts {
    QString codec;
    QSize size;
    qint64 frames = 0;
    double seconds = 0;
    // ffprobe's complaint when it could not read the file.
    QString trouble;
};

FilmFacts probeFilm(const QString& file);
// The film's frame at `seconds` as a PNG file beside it; empty when ffmpeg
// could not take it out.
QString frameOf(const QString& film, double seconds, const QString& picture);

}  // namespace harnesstests
