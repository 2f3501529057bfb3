// The media block's videos and sounds with files made by ffmpeg: the
// looping muted player, paused while scrolled out of sight and playing
// again on return, a new player for a new address, a webm, a damaged or
// missing video that says why in its tile; the poster, the
// frame ffmpeg takes at 0.5 s, upright for a turned file; the audio tile's
// one player playing, pausing and resuming, and what it plays heard at the
// output of a sound server of the test's own.

#include "BlockScene.h"
#include "MediaTools.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/canvas/CanvasBlockCases.h"
#include "HelvaneUI/canvas/AudioTileLooks.h"
#include "HelvaneUI/canvas/AudioTileModel.h"
#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/LoopVideo.h"
#include "HelvaneUI/canvas/MediaTileTexts.h"
#include "HelvaneUI/canvas/ThumbCache.h"
#include "HelvaneUI/canvas/VideoPosters.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/OwnSoundServer.h"
#include "support/WarningGuard.h"

#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <vector>

namespace {

using mediatools::ffmpeg;

using blockscene::itemUnder;
using blockscene::sceneItem;

// The clips every test here plays, made once.
class MediaFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        // A second of a moving test picture with a tone under it.
        ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-c:a", "aac", "-shortest",
                path("loop.mp4")});
        // The same, stored turned a quarter by the display matrix.
        ffmpeg({"-i", path("loop.mp4"), "-metadata:s:v:0", "rotate=90", "-c", "copy", path("turned.mp4")});
        ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-c:v", "libvpx", "-b:v", "200k",
                path("clip.webm")});
        // A loud tone of three seconds (ffmpeg's sine is an eighth of full scale).
        ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=3", "-af", "volume=6", path("tone.wav")});
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static QString path(const char* name) { return folder->filePath(QString::fromLatin1(name)); }
    static QUrl url(const char* name) { return QUrl::fromLocalFile(path(name)); }

    static QTemporaryDir* folder;
    // Qt Multimedia's notices where the views draw with OpenGL on the
    // offscreen platform, which gives GStreamer no display to share: the
    // frames then come to the views through the processor.
    const testsupport::ExpectWarning noGstDisplay{QStringLiteral("Could not create GstGLDisplay")};
    // GStreamer's video sink waits a moment for the window's thread to take
    // the stream's first frame and says so when a loaded machine keeps that
    // thread longer; the frames come all the same, and the tests look at them.
    const testsupport::ExpectWarning busyWindowThread{
        QStringLiteral("Failed to start video surface due to main thread blocked")};
};

QTemporaryDir* MediaFiles::folder = nullptr;

// A video tile inside a clipping view that scrolls, so it can be moved out
// of sight and back.
struct VideoScene {
    explicit VideoScene(const QUrl& address, OffscreenWindow::Look look = {})
        : scene(QByteArrayLiteral("Flickable { objectName: \"scroller\"; width: 240; height: 160; clip: true;"
                                  " contentHeight: 800; interactive: false\n"
                                  "  VideoTile { objectName: \"video\"; x: 10; y: 10; width: 200; height: 120;"
                                  " address: videoAddress } }"),
                240, 160, look, [address](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("videoAddress"), address);
                }) {}

    LoopVideo* loop() const { return qobject_cast<LoopVideo*>(itemUnder(sceneItem(scene, "video"), "loopVideo")); }
    QMediaPlayer* player() const { return loop()->player(); }
    bool playing() const { return player() && player()->playbackState() == QMediaPlayer::PlayingState; }
    // Scrolls and asks for a frame, at which the tile looks where it is.
    void scrollTo(double y) {
        sceneItem(scene, "scroller")->setProperty("contentY", y);
        scene.window()->update();
    }

    OffscreenWindow scene;
};

TEST_F(MediaFiles, TheVideoPlaysMutedLoopsAndPausesWhileScrolledOut) {
    VideoScene view(url("loop.mp4"));
    ASSERT_TRUE(testsupport::runUntil([&] { return view.player(); }));
    EXPECT_EQ(view.player()->loops(), QMediaPlayer::Infinite);
    EXPECT_FALSE(view.player()->audioOutput()) << "muted: the clip's tone has no way out";
    ASSERT_TRUE(testsupport::runUntil([&] { return view.playing(); }, testsupport::realWork));

    // The one-second clip comes back to its start and goes on.
    qint64 furthest = 0;
    bool wrapped = false;
    QObject::connect(view.player(), &QMediaPlayer::positionChanged, view.player(), [&](qint64 position) {
        if (furthest > 500 && position < furthest - 300) {
            wrapped = true;
        }
        furthest = std::max(furthest, position);
    });
    ASSERT_TRUE(testsupport::runUntil([&] { return wrapped; }, testsupport::realWork)) << "furthest " << furthest;
    EXPECT_TRUE(view.playing());
    EXPECT_NE(view.player()->mediaStatus(), QMediaPlayer::EndOfMedia);

    view.scrollTo(400);
    ASSERT_TRUE(testsupport::runUntil([&] { return !view.loop()->onScreen(); }));
    EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::PausedState);
    view.scrollTo(60);
    ASSERT_TRUE(testsupport::runUntil([&] { return view.loop()->onScreen(); }));
    EXPECT_TRUE(testsupport::runUntil([&] { return view.playing(); }, testsupport::realWork));
    EXPECT_EQ(view.loop()->playersMade(), 1) << "the same player plays on";
}

TEST_F(MediaFiles, ANewAddressGetsANewPlayerAndAWebmPlays) {
    VideoScene view(url("loop.mp4"));
    ASSERT_TRUE(testsupport::runUntil([&] { return view.player(); }));
    sceneItem(view.scene, "video")->setProperty("address", url("clip.webm"));
    ASSERT_TRUE(testsupport::runUntil([&] { return view.loop()->playersMade() == 2 && view.player(); }));
    ASSERT_TRUE(view.player());
    EXPECT_EQ(view.player()->source(), url("clip.webm"));
    ASSERT_TRUE(testsupport::runUntil([&] { return view.playing(); }, testsupport::realWork));
    auto* output = itemUnder(sceneItem(view.scene, "video"), "videoOutput");
    QVideoSink* sink = output->property("videoSink").value<QVideoSink*>();
    ASSERT_TRUE(sink);
    ASSERT_TRUE(testsupport::runUntil([&] { return sink->videoFrame().isValid(); }, testsupport::realWork));
    EXPECT_EQ(sink->videoFrame().size(), QSize(160, 120));
}

// A video the player cannot play, through the real player: a damaged file
// and one that is gone. The tile says why over its face, in place of the
// video; a new address that plays takes the words away.
TEST_F(MediaFiles, AVideoThatCannotPlaySaysWhyInItsTile) {
    // Qt Multimedia's notice of the player that fails, beside its error.
    const testsupport::ExpectWarning failedPipeline{QStringLiteral("Unable to set the pipeline to the paused state")};
    const QString damaged = folder->filePath(QStringLiteral("damaged.mp4"));
    ASSERT_TRUE(mediatools::writeDamagedVideo(damaged));
    const QString gone = folder->filePath(QStringLiteral("gone.mp4"));
    // The first player of the program loads GStreamer's plugins anew (the
    // test's home has no registry): on two busy cores a failure took more
    // than the minute of other real work to be reported.
    const auto firstReport = 2 * testsupport::realWork;
    for (const QString& path : {damaged, gone}) {
        VideoScene view(QUrl::fromLocalFile(path));
        QQuickItem* tile = sceneItem(view.scene, "video");
        QQuickItem* words = itemUnder(tile, "videoProblemText");
        ASSERT_TRUE(words);
        EXPECT_FALSE(itemUnder(tile, "videoProblem")->isVisible());
        ASSERT_TRUE(testsupport::runUntil([&] { return !view.loop()->problem().isEmpty(); }, firstReport))
            << "the player never reported " << qPrintable(path) << ": made " << view.loop()->playersMade()
            << ", on screen " << view.loop()->onScreen() << ", status "
            << (view.player() ? int(view.player()->mediaStatus()) : -1) << ", state "
            << (view.player() ? int(view.player()->playbackState()) : -1);
        if (path == gone) {
            EXPECT_EQ(view.loop()->problem(), mediatiletexts::videoGone());
        } else {
            // On a loaded machine GStreamer now and then stalls on the damaged
            // file instead of reporting it: the loading limit says so.
            EXPECT_TRUE(view.loop()->problem().startsWith(QStringLiteral("This video could not be played")) ||
                        view.loop()->problem().startsWith(QStringLiteral("This video is damaged")) ||
                        view.loop()->problem() == mediatiletexts::videoDidNotLoad())
                << qPrintable(view.loop()->problem());
        }
        EXPECT_EQ(words->property("text").toString(), view.loop()->problem());
        EXPECT_TRUE(itemUnder(tile, "videoProblem")->isVisible());
        EXPECT_FALSE(itemUnder(tile, "videoOutput")->isVisible());

        tile->setProperty("address", url("loop.mp4"));
        EXPECT_TRUE(view.loop()->problem().isEmpty()) << "a new address starts without the last failure";
        EXPECT_FALSE(itemUnder(tile, "videoProblem")->isVisible());
        ASSERT_TRUE(testsupport::runUntil([&] { return view.playing(); }, testsupport::realWork));
        EXPECT_TRUE(view.loop()->problem().isEmpty());
    }
}

// A video that never loads, from a local server that takes the request
// and never answers: the tile says so once the loading limit has passed on
// the shared clock, and not before.
TEST_F(MediaFiles, AVideoThatNeverLoadsSaysSoAfterTheLoadingLimit) {
    testsupport::FakeClock clock;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection()) {
            held.emplace_back(socket);
        }
    });
    VideoScene view(QUrl(QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(silent.serverPort())));
    ASSERT_TRUE(testsupport::runUntil([&] { return !held.empty(); }, testsupport::realWork))
        << "the player never asked for the video";
    EXPECT_EQ(view.player()->mediaStatus(), QMediaPlayer::LoadingMedia);
    clock.advance(LoopVideo::loadingLimit - std::chrono::seconds(1));
    EXPECT_TRUE(view.loop()->problem().isEmpty());
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(view.loop()->problem(), mediatiletexts::videoDidNotLoad());
    EXPECT_TRUE(itemUnder(sceneItem(view.scene, "video"), "videoProblem")->isVisible());
}

TEST_F(MediaFiles, AStillPictureMakesNoPlayer) {
    VideoScene view(url("loop.mp4"), {true, platform::DesktopAppearance::ColorScheme::dark, true, false});
    view.scene.grab();
    testsupport::drainEvents();
    EXPECT_FALSE(view.player());
    EXPECT_EQ(view.loop()->playersMade(), 0);
}

// The mean difference of two pictures of one size, per channel (0 to 255).
double meanDifference(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// Qt Multimedia turns a frame into a picture on the processor when the
// thread has no graphics of its own, and says so once per thread.
constexpr auto cpuConversion = "No RHI backend. Using CPU conversion";

TEST_F(MediaFiles, ThePosterIsTheFrameAtHalfASecondUprightAndKept) {
    const testsupport::ExpectWarning conversion(QString::fromLatin1(cpuConversion));
    for (const char* name : {"loop.mp4", "turned.mp4"}) {
        const QString frame = path(name) + QStringLiteral(".frame.png");
        ffmpeg({"-ss", "0.5", "-i", path(name), "-frames:v", "1", frame});
        const QImage expected(frame);
        ASSERT_FALSE(expected.isNull());
        // Grabbed on a worker thread, as the views do.
        std::promise<ThumbCache::Picture> grabbed;
        QThreadPool::globalInstance()->start(
            [&grabbed, file = path(name)] { grabbed.set_value(VideoPosters::decode(file)); });
        const ThumbCache::Picture poster = grabbed.get_future().get();
        ASSERT_FALSE(poster.image.isNull()) << name;
        ASSERT_EQ(poster.image.size(), expected.size()) << name;
        EXPECT_LT(meanDifference(poster.image, expected), 6) << name;
        // The next frame differs more: the poster is that one frame.
        const QString later = path(name) + QStringLiteral(".later.png");
        ffmpeg({"-ss", "0.8", "-i", path(name), "-frames:v", "1", later});
        EXPECT_GT(meanDifference(QImage(later), expected), meanDifference(poster.image, expected)) << name;
        EXPECT_EQ(poster.key, VideoPosters::keyOf(path(name)));
        EXPECT_FALSE(ThumbCache::cached(poster.key).isNull());
    }
    EXPECT_EQ(QImage(path("turned.mp4") + QStringLiteral(".frame.png")).size(), QSize(240, 320));
    EXPECT_TRUE(VideoPosters::decode(path("tone.wav")).image.isNull()) << "a sound has no frame";
}

TEST_F(MediaFiles, AStillVideoTileWaitsForItsPoster) {
    const testsupport::ExpectWarning conversion(QString::fromLatin1(cpuConversion));
    OffscreenWindow scene(
        QByteArrayLiteral("VideoPosterTile { objectName: \"poster\"; width: 160; height: 120;"
                          " path: posterPath }"),
        160, 120, {true, platform::DesktopAppearance::ColorScheme::dark, true, false}, [](QQmlContext& qmlContext) {
            qmlContext.setContextProperty(QStringLiteral("posterPath"), MediaFiles::path("clip.webm"));
        });
    QQuickItem* poster = itemUnder(sceneItem(scene, "poster"), "videoPoster");
    ASSERT_TRUE(poster);
    EXPECT_TRUE(itemUnder(poster, QStringLiteral("thumbPicture"))->isVisible())
        << "the still picture waited for the frame";
    EXPECT_TRUE(itemUnder(sceneItem(scene, "poster"), "videoPlaySymbol")->isVisible());
}

TEST(AudioTileLooks, TheBarsFollowTheirFormulaAndTheWaveformIsAsWideAsItsBars) {
    EXPECT_EQ(AudioTileLooks::barHeight(0), 6);
    EXPECT_NEAR(AudioTileLooks::barHeight(1), 17.3, 0.05);
    EXPECT_NEAR(AudioTileLooks::barHeight(2), 21.9, 0.05);
    EXPECT_NEAR(AudioTileLooks::barHeight(29), 22.5, 0.05);
    const QVariantList heights = AudioTileLooks::barHeights();
    ASSERT_EQ(heights.size(), 36);
    double tallest = 0;
    int at = -1;
    for (int index = 0; index < heights.size(); ++index) {
        if (heights[index].toDouble() > tallest) {
            tallest = heights[index].toDouble();
            at = index;
        }
    }
    EXPECT_EQ(at, 29);
    EXPECT_EQ(AudioTileLooks::waveformWidth(), 177.5);
}

TEST(AudioTileModel, WithoutAnAddressAPressChangesNothing) {
    AudioTileModel inert;
    inert.press();
    EXPECT_FALSE(inert.playing());
    EXPECT_FALSE(inert.player());
}

TEST(AudioTileSound, WhatThePlayButtonPlaysReachesTheOutputAndPausesAndResumesWithOnePlayer) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(server.speakers(QStringLiteral("media_out"), 100));
    mediatools::MonitorRecording heard(QStringLiteral("media_out"));
    ASSERT_TRUE(heard.started());
    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=4", "-af", "volume=6", tone});
    OffscreenWindow scene(QByteArrayLiteral("AudioTile { objectName: \"audio\"; width: 360; height: 112;"
                                            " address: toneAddress; name: \"tone.wav\" }"),
                          360, 112, {}, [&](QQmlContext& qmlContext) {
                              qmlContext.setContextProperty(QStringLiteral("toneAddress"), QUrl::fromLocalFile(tone));
                          });
    // Silence alone reaches the monitor before the press.
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.samples() > 1600; }, testsupport::realWork));
    EXPECT_LT(heard.loudest(), 200);
    blockscene::click(itemUnder(sceneItem(scene, "audio"), "audioPlay"));
    auto* model = sceneItem(scene, "audio")->property("model").value<AudioTileModel*>();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->playing());
    EXPECT_EQ(itemUnder(sceneItem(scene, "audio"), "audioSymbol")->property("name").toString(),
              QStringLiteral("pause.fill"));
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.loudest() > 8000; }, testsupport::realWork))
        << "loudest " << heard.loudest();
    // A second press pauses, a third resumes with the same player from where
    // it stopped.
    QMediaPlayer* player = model->player();
    blockscene::click(itemUnder(sceneItem(scene, "audio"), "audioPlay"));
    EXPECT_FALSE(model->playing());
    EXPECT_EQ(itemUnder(sceneItem(scene, "audio"), "audioSymbol")->property("name").toString(),
              QStringLiteral("play.fill"));
    ASSERT_TRUE(testsupport::runUntil([&] { return player->playbackState() == QMediaPlayer::PausedState; }));
    const qint64 stopped = player->position();
    blockscene::click(itemUnder(sceneItem(scene, "audio"), "audioPlay"));
    EXPECT_TRUE(model->playing());
    EXPECT_EQ(model->player(), player);
    ASSERT_TRUE(testsupport::runUntil([&] { return player->position() > stopped + 200; }, testsupport::realWork));
    blockscene::click(itemUnder(sceneItem(scene, "audio"), "audioPlay"));
    ASSERT_TRUE(testsupport::runUntil([&] { return player->playbackState() == QMediaPlayer::PausedState; }));
}

// A sound the player cannot play: the first press turns the tile to pause,
// the player's failure turns it back to play and the tile says why in place
// of the name; the next press tries again with the same player and fails
// the same way.
TEST(AudioTileSound, ASoundThatCannotPlayPutsTheTileBackToPlayAndSaysWhy) {
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.wav"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A wave file's header cut off after its first bytes, then noise.
    file.write(QByteArray("RIFF\x24\x08\x00\x00WAVEfmt ") + QByteArray(4000, '\x5a'));
    file.close();
    AudioTileModel model;
    model.setAddress(QUrl::fromLocalFile(damaged));
    model.setName(QStringLiteral("damaged.wav"));
    EXPECT_EQ(model.line(), QStringLiteral("damaged.wav"));
    EXPECT_FALSE(model.failed());
    model.press();
    EXPECT_TRUE(model.playing());
    ASSERT_TRUE(testsupport::runUntil([&] { return model.failed(); }, testsupport::realWork))
        << "the player never reported the damaged file";
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.line(), model.problem());
    EXPECT_TRUE(model.problem().startsWith(QStringLiteral("This sound"))) << qPrintable(model.problem());
    QMediaPlayer* player = model.player();

    model.press();
    EXPECT_TRUE(model.playing());
    EXPECT_FALSE(model.failed()) << "a new try starts without the last failure";
    EXPECT_EQ(model.line(), QStringLiteral("damaged.wav"));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.failed(); }, testsupport::realWork));
    EXPECT_FALSE(model.playing());
    // The player's own account may differ from one try to the next.
    EXPECT_TRUE(model.problem().startsWith(QStringLiteral("This sound"))) << qPrintable(model.problem());
    EXPECT_EQ(model.line(), model.problem());
    EXPECT_EQ(model.player(), player);
}

TEST(MediaTileTexts, AFailureSaysItsKindAndThePlayersOwnAccount) {
    struct Case {
        QMediaPlayer::Error error;
        QString detail;
        QString said;
    };
    const QList<Case> cases{
        {QMediaPlayer::FormatError, QStringLiteral("Could not determine type of stream"),
         QStringLiteral("This sound is damaged or of a kind this computer cannot play (Could not determine type of "
                        "stream).")},
        {QMediaPlayer::ResourceError, QStringLiteral("Internal data stream error."),
         QStringLiteral("This sound could not be played (Internal data stream error).")},
        {QMediaPlayer::NetworkError, QStringLiteral(" "),
         QStringLiteral("This sound could not be loaded from the network.")},
        {QMediaPlayer::AccessDeniedError, {}, QStringLiteral("This sound may not be read.")},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(mediatiletexts::soundCannotPlay(each.error, each.detail), each.said) << qPrintable(each.detail);
    }
    EXPECT_EQ(mediatiletexts::videoCannotPlay(QMediaPlayer::FormatError, QStringLiteral("Your GStreamer installation "
                                                                                        "is missing a plug-in.")),
              QStringLiteral("This video is damaged or of a kind this computer cannot play (Your GStreamer "
                             "installation is missing a plug-in)."));
    EXPECT_EQ(mediatiletexts::videoCannotPlay(QMediaPlayer::ResourceError, {}),
              QStringLiteral("This video could not be played."));
}

class MediaRender : public MediaFiles, public ::testing::WithParamInterface<blockscene::BlockLook> {};

TEST_P(MediaRender, APictureAVideoAndASoundDrawWithoutAWarning) {
    const testsupport::ExpectWarning conversion(QString::fromLatin1(cpuConversion));
    QTemporaryDir home;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(110, 168, 254));
    ASSERT_TRUE(image.save(home.filePath(QStringLiteral("sky.png"))));
    const QString clip = home.filePath(QStringLiteral("loop.mp4"));
    ASSERT_TRUE(QFile::copy(path("loop.mp4"), clip));
    const QString tone = home.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(QFile::copy(path("tone.wav"), tone));
    canvasblocks::Media media;
    media.style = QStringLiteral("grid");
    media.items = {
        CanvasMediaItem{home.filePath(QStringLiteral("sky.png")), std::nullopt, std::nullopt,
                        QStringLiteral("The sky over the harbour")},
        CanvasMediaItem{clip, std::nullopt, std::nullopt, QStringLiteral("Test picture")},
        CanvasMediaItem{tone, std::nullopt, std::nullopt, std::nullopt},
        CanvasMediaItem{std::nullopt, QStringLiteral("https://example.org/clip.webm"), std::nullopt, std::nullopt}};
    const CanvasContext context({}, {}, {home.path()});
    const bool isStatic = GetParam().isStatic;
    OffscreenWindow scene(
        QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "MediaBlock { objectName: \"media\"; x: 10; y: 10; width: 460; context: canvasContext;"
                          " block: mediaBlock; style: \"grid\" }"),
        480, 370, {true, GetParam().scheme, isStatic, false}, [&](QQmlContext& qmlContext) {
            qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
            qmlContext.setContextProperty(QStringLiteral("mediaBlock"),
                                          QVariant::fromValue(CanvasBlockValue(CanvasBlock(media))));
        });
    QQuickItem* block = sceneItem(scene, "media");
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            QQuickItem* picture = itemUnder(block, QStringLiteral("thumbPicture"));
            return picture && picture->isVisible() && picture->opacity() == 1;
        },
        testsupport::realWork));
    if (isStatic) {
        EXPECT_FALSE(itemUnder(block, QStringLiteral("loopVideo")));
        EXPECT_EQ(blockscene::namedUnder(block, QStringLiteral("videoPlaySymbol")).size(), 2);
    } else {
        auto* loop = qobject_cast<LoopVideo*>(itemUnder(block, QStringLiteral("loopVideo")));
        ASSERT_TRUE(loop && loop->player());
        ASSERT_TRUE(testsupport::runUntil([&] { return loop->player()->playbackState() == QMediaPlayer::PlayingState; },
                                          testsupport::realWork));
        if (OffscreenWindow::drawsWithOpenGL()) {
            QVideoSink* sink =
                itemUnder(block, QStringLiteral("videoOutput"))->property("videoSink").value<QVideoSink*>();
            ASSERT_TRUE(testsupport::runUntil([&] { return sink->videoFrame().isValid(); }, testsupport::realWork));
        }
    }
    const QImage drawn = scene.grab();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(nearColour(drawn.pixelColor(60, 40), QColor(110, 168, 254), 6)) << "the picture fills its tile";
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("media-%1").arg(QString::fromLatin1(GetParam().name)))));
    QThreadPool::globalInstance()->waitForDone();
}

INSTANTIATE_TEST_SUITE_P(Looks, MediaRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
