// The screen film as a user starts it: the real program on the test's own X
// server with a window manager, drawing with OpenGL through Mesa, the
// narration spoken by the program's own voice tool (one short line a clip,
// so the film is short), ffmpeg encoding, and ffprobe reading the film back.

#include "Desktop.h"
#include "FilmProbe.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace filmdesktop {

using namespace std::chrono_literals;

// The clips the introduction and the tour say, in the order they say them.
const QStringList clips{QStringLiteral("hello"),   QStringLiteral("answers"), QStringLiteral("reading"),
                        QStringLiteral("explain"), QStringLiteral("screen"),  QStringLiteral("presentation"),
                        QStringLiteral("yours")};

class ScreenFilmOnDesktop : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(desktop.startWindowManager(), QString()); }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // A narration of one short line a clip, in the folder.
    QString shortVoice() {
        QString script = QStringLiteral("voice N en-us 220 50\n");
        for (const QString& clip : clips + QStringList{QStringLiteral("talk")}) {
            script += QStringLiteral("[%1]\nN: A short %1.\n").arg(clip);
        }
        const QString scriptFile =
            harnesstests::writeFile(folder.filePath(QStringLiteral("script.txt")), script.toUtf8());
        const QString voice = folder.filePath(QStringLiteral("voice"));
        QProcess tool;
        tool.start(QStringLiteral(TAVRO_MAKE_VOICE), {scriptFile, voice});
        EXPECT_TRUE(tool.waitForFinished(60'000) && tool.exitCode() == 0) << tool.readAllStandardError().constData();
        return voice;
    }

    // Runs the film mode into `film` until the program ends by itself.
    bool film(const QString& film, const QList<std::pair<QString, QString>>& more = {}) {
        QList<std::pair<QString, QString>> variables{{QStringLiteral("CUEWELL_FILM"), film}};
        variables.append(more);
        harnesstests::onDisplay(program, variables);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ran.start();
        program.start();
        const bool ended = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, 4min);
        said = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return ended;
    }

    // The "say" lines' clips and times, in order; every other line is
    // checked by `other`.
    struct Said {
        QStringList clips;
        QList<double> times;
    };
    Said sayLines(const std::function<void(const QString&)>& other) const {
        Said lines;
        for (const QString& line : said) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("film failed:"))) << qPrintable(line);
            const QStringList items = line.split(u' ');
            if (items.value(0) == u"say") {
                EXPECT_EQ(items.size(), 3) << qPrintable(line);
                lines.clips.append(items.value(1));
                lines.times.append(items.value(2).toDouble());
            } else {
                other(line);
            }
        }
        // The hook comes 2 s into the recording; each clip starts after
        // the one before.
        EXPECT_GE(lines.times.value(0), 2.0);
        for (qsizetype index = 1; index < lines.times.size(); ++index) {
            EXPECT_GT(lines.times[index], lines.times[index - 1]) << qPrintable(said.join(u'\n'));
        }
        return lines;
    }

    walk::Desktop desktop;
    QTemporaryDir folder;
    QProcess program;
    QElapsedTimer ran;
    QStringList said;
};

TEST_F(ScreenFilmOnDesktop, FilmsTheIntroductionAndTheTourIntoAnMp4AsLongAsTheRun) {
    const QString voice = shortVoice();
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    ASSERT_TRUE(film(file, {{QStringLiteral("CUEWELL_VOICE"), voice}})) << qPrintable(said.join(u'\n'));
    const double run = double(ran.elapsed()) / 1000;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const Said lines = sayLines([](const QString& line) {
        // A busy machine may hold the GUI thread now and then.
        EXPECT_TRUE(line.startsWith(QStringLiteral("held "))) << qPrintable(line);
    });
    ASSERT_EQ(lines.clips, clips) << qPrintable(said.join(u'\n'));
    const QList<double>& times = lines.times;

    const harnesstests::FilmFacts facts = harnesstests::probeFilm(file);
    ASSERT_EQ(facts.trouble, QString());
    EXPECT_EQ(facts.codec, QStringLiteral("h264"));
    EXPECT_EQ(facts.size, QSize(1320, 700));
    // Every slot of the timeline is a frame, so the film runs as long as
    // the recording did: past the last clip and the tour's close, and no
    // longer than the program ran.
    EXPECT_NEAR(double(facts.frames), facts.seconds * 60, 2);
    EXPECT_GT(facts.seconds, times.last() + 1.3);
    EXPECT_LT(facts.seconds, run);

    // A frame of the introduction, kept for people to look at.
    EXPECT_FALSE(
        harnesstests::frameOf(file, (times[0] + times[1]) / 2,
                              testsupport::artefactPath(QStringLiteral("harness/film"), QStringLiteral("intro")))
            .isEmpty());
    // A frame of the tour shows its panel at the top over the backdrop.
    const QImage frame(
        harnesstests::frameOf(file, (times[2] + times[3]) / 2,
                              testsupport::artefactPath(QStringLiteral("harness/film"), QStringLiteral("tour"))));
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(1320, 700));
    const QColor corner = frame.pixelColor(20, 680);
    EXPECT_NEAR(corner.red(), 31, 10);
    EXPECT_NEAR(corner.blue(), 82, 10);
    const QColor panel = frame.pixelColor(660, 40);
    EXPECT_LT(panel.red() + panel.green() + panel.blue(), 120) << "the tour's dark panel at the notch";
}

TEST_F(ScreenFilmOnDesktop, WithoutASoundServerEveryClipIsStillSaidAndTellsWhy) {
    const QString voice = shortVoice();
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    QTemporaryDir nowhere;
    ASSERT_TRUE(film(
        file, {{QStringLiteral("CUEWELL_VOICE"), voice},
               {QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("none"))}}))
        << qPrintable(said.join(u'\n'));
    EXPECT_EQ(program.exitCode(), 0);

    QStringList unheard;
    const Said lines = sayLines([&](const QString& line) {
        static const QRegularExpression notPlayed(QStringLiteral("^clip (\\S+) not played: The sound system .+"));
        if (const QRegularExpressionMatch match = notPlayed.match(line); match.hasMatch()) {
            unheard.append(match.captured(1));
        } else {
            EXPECT_TRUE(line.startsWith(QStringLiteral("held "))) << qPrintable(line);
        }
    });
    EXPECT_EQ(lines.clips.join(u' ').toStdString(), clips.join(u' ').toStdString()) << qPrintable(said.join(u'\n'));
    EXPECT_EQ(unheard.join(u' ').toStdString(), clips.join(u' ').toStdString()) << qPrintable(said.join(u'\n'));
    // Each clip's trouble follows its own "say" line.
    for (qsizetype index = 1; index < said.size(); ++index) {
        if (said[index].startsWith(QStringLiteral("clip "))) {
            const QString clip = said[index].section(u' ', 1, 1);
            EXPECT_TRUE(said[index - 1].startsWith(QStringLiteral("say ") + clip + u' ')) << qPrintable(said[index]);
        }
    }
    const harnesstests::FilmFacts facts = harnesstests::probeFilm(file);
    ASSERT_EQ(facts.trouble, QString());
    EXPECT_GT(facts.seconds, lines.times.value(clips.size() - 1) + 1.3);
}

TEST_F(ScreenFilmOnDesktop, AFileThatIsThereFailsOnceAndIsLeftAsItWas) {
    const QString file = harnesstests::writeFile(folder.filePath(QStringLiteral("film.mp4")), "not a film");
    ASSERT_TRUE(film(file)) << qPrintable(said.join(u'\n'));
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_EQ(said.size(), 1) << qPrintable(said.join(u'\n'));
    EXPECT_TRUE(said.first().startsWith(QStringLiteral("film failed: "))) << qPrintable(said.first());
    EXPECT_TRUE(said.first().contains(QStringLiteral("already exists"))) << qPrintable(said.first());
    QFile there(file);
    ASSERT_TRUE(there.open(QIODevice::ReadOnly));
    EXPECT_EQ(there.readAll(), QByteArray("not a film"));
}

TEST_F(ScreenFilmOnDesktop, WithoutFfmpegItFailsOnceAndEndsWithZero) {
    QTemporaryDir empty;
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    ASSERT_TRUE(film(file, {{QStringLiteral("PATH"), empty.path()}})) << qPrintable(said.join(u'\n'));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(said, QStringList{QStringLiteral("film failed: ffmpeg, which encodes the film, is not installed")});
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace filmdesktop
