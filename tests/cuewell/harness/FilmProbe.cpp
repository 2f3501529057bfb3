/*
 * Runs ffprobe and ffmpeg as child processes, blocking until each ends or 60 s pass. Failures come
 * back as values, a filled `trouble` or an empty path, so each test judges them itself.
 */
#include "FilmProbe.h"

#include <QProcess>

namespace harnesstests {

FilmFacts probeFilm(const QString& file) {
    QProcess probe;
    // With the null device as input the child meets end of file at once and can't wait on the
    // test's own input.
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                 QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name,width,height,nb_frames,duration"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1"), file});
    FilmFacts facts;
    // The wait also fails when ffprobe can't be started. Its error output is then empty, so a
    // fixed text keeps `trouble` non-empty on every failure.
    if (!probe.waitForFinished(60'000) || probe.exitCode() != 0) {
        facts.trouble = QString::fromUtf8(probe.readAllStandardError()).trimmed();
        if (facts.trouble.isEmpty()) {
            facts.trouble = QStringLiteral("ffprobe did not read it");
        }
        return facts;
    }
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // Lines are matched by key, as in "width=1320", so their order doesn't matter. A value
        // that isn't a number becomes 0.
        const QString key = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1).trimmed();
        if (key == u"codec_name") {
            facts.codec = value;
        } else if (key == u"width") {
            facts.size.setWidth(value.toInt());
        } else if (key == u"height") {
            facts.size.setHeight(value.toInt());
        } else if (key == u"nb_frames") {
            facts.frames = value.toLongLong();
        } else if (key == u"duration") {
            facts.seconds = value.toDouble();
        }
    }
    return facts;
}

QString frameOf(const QString& film, double seconds, const QString& picture) {
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    // `-y` replaces a picture left by an earlier run, and `-ss` before `-i` seeks in the film
    // before decoding.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-ss"),
                  QString::number(seconds, 'f', 3), QStringLiteral("-i"), film, QStringLiteral("-frames:v"),
                  QStringLiteral("1"), picture});
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0) {
        return {};
    }
    return picture;
}

}  // namespace harnesstests
