// The screen film's parts: the stall rule and its lines, the size the tour
// grows from, the stall watch on the GUI thread, and ffmpeg encoding frames
// into a film ffprobe reads back.

#include "Cuewell/harness/views/Film.h"
#include "Cuewell/harness/FilmEncoder.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/StallWatch.h"
#include "FilmProbe.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace filmtests {

using namespace std::chrono_literals;

// The limit itself still passes: 35,000 µs is not reported, 35,001 µs is.
TEST(Film, AStopIsReportedOnlyWhenLongerThan35ms) {
    struct Case {
        std::chrono::microseconds gap;
        bool reported;
    };
    const QList<Case> cases{{0us, false},     {8333us, false},  {34'999us, false},  {35'000us, false},
                            {35'001us, true}, {36'000us, true}, {1'000'000us, true}};
    for (const Case& test : cases) {
        EXPECT_EQ(Film::reported(test.gap), test.reported) << test.gap.count() << " µs";
    }
}

// A clip's time has three decimals, a stop's start two, and a stop's length is rounded to whole
// milliseconds: 12.345 and 50.4 print as "12.35 50".
TEST(Film, ItsLinesGiveTheClipAndTheStopInTheirFormats) {
    EXPECT_EQ(harnesstexts::filmSay(QStringLiteral("hello"), 2.5), QStringLiteral("say hello 2.500"));
    EXPECT_EQ(harnesstexts::filmSay(QStringLiteral("answers"), 0), QStringLiteral("say answers 0.000"));
    EXPECT_EQ(harnesstexts::filmHeld(12.345, 50.4), QStringLiteral("held 12.35 50 ms"));
    EXPECT_EQ(harnesstexts::filmFailed(QStringLiteral("why")), QStringLiteral("film failed: why"));
}

// The flag changes only the height, 276 when true and 314 when false; the width stays 540.
TEST(Film, TheTourGrowsFromTheIntroductionsOpenPanel) {
    EXPECT_EQ(Film::tourFrom(true, Film::housingTop), QSizeF(540, 276));
    EXPECT_EQ(Film::tourFrom(false, Film::housingTop), QSizeF(540, 314));
}

TEST(Film, AForcedStopOfTheGuiThreadPrintsOneHeldLine) {
    QStringList printed;
    std::optional<std::chrono::steady_clock::duration> forced;
    const auto began = std::chrono::steady_clock::now();
    // The callback writes to `printed` and `forced` by reference, so both are declared before the
    // watch and outlive it.
    StallWatch watch(Film::stallTick, [&](const StallWatch::Gap& gap) {
        if (Film::reported(gap.length)) {
            printed.append(harnesstexts::filmHeld(std::chrono::duration<double>(gap.from - began).count(),
                                                  std::chrono::duration<double, std::milli>(gap.length).count()));
            // Shorter stops on a busy machine are printed too, but leave `forced` empty, so they
            // can't end the second wait below.
            if (gap.length >= 50ms) {
                forced = gap.length;
            }
        }
    });
    watch.start();
    // A first measured gap proves that the watch is ticking before the sleep is queued. Without
    // this wait the sleep could come before there was a tick to measure it from.
    ASSERT_TRUE(testsupport::runUntil([&] { return watch.longest() > 0ms; }));
    // The GUI thread does nothing else for 50 ms: the stop under watch.
    QTimer::singleShot(0, [] { std::this_thread::sleep_for(50ms); });
    ASSERT_TRUE(testsupport::runUntil([&] { return forced.has_value(); }));
    watch.stop();
    EXPECT_GE(watch.longest(), 50ms);
    // Only the forced stop lasted 50 ms or more; a busy machine may add
    // shorter ones.
    const qsizetype long50 = std::count_if(
        printed.begin(), printed.end(), [](const QString& line) { return line.section(u' ', 2, 2).toDouble() >= 50; });
    // The length is the third item of a line split at spaces: in "held 12.35 50 ms" it is the 50.
    EXPECT_EQ(long50, 1) << qPrintable(printed.join(u'\n'));
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(printed.last().startsWith(QStringLiteral("held "))) << qPrintable(printed.last());
    EXPECT_TRUE(printed.last().endsWith(QStringLiteral(" ms"))) << qPrintable(printed.last());
}

// The arguments are joined so that their order is checked as well. ffmpeg applies options to the
// next file named, so the raw format, size and rate must stand before `-i -`, which reads the
// frames from standard input. `-n` makes ffmpeg refuse a file that exists, and the film's path
// comes last as the output.
TEST(Film, TheEncoderAsksFfmpegForH264FromRawFramesAndRefusesToOverwrite) {
    const QStringList arguments = FilmEncoder::arguments(QStringLiteral("/films/a.mp4"), {1320, 700}, 60);
    const QString joined = arguments.join(u' ');
    EXPECT_TRUE(joined.contains(QStringLiteral("-f rawvideo -pix_fmt rgba -s 1320x700 -r 60 -i -")))
        << qPrintable(joined);
    EXPECT_TRUE(joined.contains(QStringLiteral("-c:v libx264"))) << qPrintable(joined);
    EXPECT_TRUE(joined.contains(QStringLiteral("-pix_fmt yuv420p"))) << qPrintable(joined);
    EXPECT_TRUE(arguments.contains(QStringLiteral("-n")));
    EXPECT_EQ(arguments.last(), QStringLiteral("/films/a.mp4"));
}

// One frame of a single colour, as the film hands them over.
QByteArray frameOfColour(QSize size, QColor colour) {
    // Four bytes a pixel in R, G, B, A order match the encoder's `rgba` input, and rows of whole
    // 32-bit pixels need no padding: 1320 x 700 gives 3,696,000 bytes. The returned array is a
    // deep copy, so it outlives the image.
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(colour);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

TEST(Film, TheEncoderWritesFramesIntoAFilmFfprobeReadsBack) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    const QSize size(1320, 700);
    FilmEncoder encoder;
    ASSERT_TRUE(encoder.open(file, size, 60).ok());
    // The second argument is how many frames the picture fills: 20 and then 10 make the 30 frames
    // expected below, 0.5 s at 60 a second.
    ASSERT_TRUE(encoder.write(frameOfColour(size, QColor(59, 79, 143)), 20).ok());
    ASSERT_TRUE(encoder.write(frameOfColour(size, QColor(240, 240, 240)), 10).ok());
    // The film is probed only after closing, since ffmpeg completes an MP4's index when its input
    // has ended.
    const auto closed = encoder.close();
    ASSERT_TRUE(closed.ok()) << qPrintable(closed.error().message);

    const harnesstests::FilmFacts facts = harnesstests::probeFilm(file);
    ASSERT_EQ(facts.trouble, QString());
    EXPECT_EQ(facts.codec, QStringLiteral("h264"));
    EXPECT_EQ(facts.size, size);
    EXPECT_EQ(facts.frames, 30);
    EXPECT_NEAR(facts.seconds, 0.5, 0.02);
    // The frames stand as they were given: blue first, light at the end.
    const QImage first(harnesstests::frameOf(file, 0.1, folder.filePath(QStringLiteral("first.png"))));
    // At 60 frames a second 0.1 s is frame 6, among the blue frames 0 to 19, and 0.45 s is frame
    // 27, among the light frames 20 to 29.
    const QImage last(harnesstests::frameOf(file, 0.45, folder.filePath(QStringLiteral("last.png"))));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(last.isNull());
    const QColor blue = first.pixelColor(660, 350);
    // H.264 and the change to yuv420p and back shift colours a little, so the middle pixel is
    // compared within 6 steps instead of exactly.
    EXPECT_NEAR(blue.red(), 59, 6);
    EXPECT_NEAR(blue.blue(), 143, 6);
    EXPECT_GT(last.pixelColor(660, 350).green(), 220);
}

TEST(Film, TheEncoderFailsOnAFileThatIsThereAndLeavesItAsItWas) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    {
        // The inner scope closes the file, which puts its bytes on disk before ffmpeg meets it.
        QFile there(file);
        ASSERT_TRUE(there.open(QIODevice::WriteOnly));
        there.write("already here");
    }
    const QSize size(1320, 700);
    FilmEncoder encoder;
    // Opening succeeds although the file is there: the refusal is ffmpeg's own and shows only once
    // it runs.
    ASSERT_TRUE(encoder.open(file, size, 60).ok());
    auto written = encoder.write(frameOfColour(size, Qt::black), 5);
    // Whether the write or the close meets the failure depends on how soon ffmpeg ends, so either
    // may report it. The close is asked only when the write went through.
    if (written.ok()) {
        written = encoder.close();
    }
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(QStringLiteral("already exists")))
        << qPrintable(written.error().message);
    QFile there(file);
    ASSERT_TRUE(there.open(QIODevice::ReadOnly));
    EXPECT_EQ(there.readAll(), QByteArray("already here"));
}

TEST(Film, TheEncoderSaysSoWhenFfmpegIsNotInstalled) {
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    // PATH belongs to the whole process, so it is put back straight after `open` and before the
    // first assertion, which would leave the test early and let later tests run without ffmpeg.
    qputenv("PATH", empty.path().toUtf8());
    FilmEncoder encoder;
    const auto opened = encoder.open(empty.filePath(QStringLiteral("film.mp4")), {1320, 700}, 60);
    qputenv("PATH", path);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().message, harnesstexts::noEncoder());
}

}  // namespace filmtests
