// The media block as a user meets it: a picture, a looping video (and
// videos that cannot play, saying why in their tiles) and a
// sound in a real window on the test's own X server under openbox, drawn by
// OpenGL on Qt's render thread with animations moving on by a frame's step
// at each frame; the play button pressed through the X server's test
// extension, the sound heard at the output of a sound server of the test's
// own. Pictures of the screen are kept as artefacts.

#include "BlockScene.h"
#include "BlockWindow.h"
#include "CornerPixels.h"
#include "MediaTools.h"

#include "HelvaneKit/canvas/CanvasBlockCases.h"
#include "HelvaneUI/canvas/AudioTileModel.h"
#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/LoopVideo.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"
#include "support/WarningGuard.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVideoSink>

#include <gtest/gtest.h>

namespace {

using mediatools::ffmpeg;

// The number of pixels that differ by more than a few steps inside a
// rectangle of two pictures of the screen.
int changedPixels(const QImage& one, const QImage& other, const QRect& area) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24) {
                ++changed;
            }
        }
    }
    return changed;
}

class MediaWindow : public BlockWindow {
protected:
    // GStreamer's video sink waits a moment for the window's thread to take
    // the stream's first frame and says so when a loaded machine keeps that
    // thread longer (also while the test ends); the frames come all the
    // same, and the tests look at them.
    const testsupport::ExpectWarning busyWindowThread{
        QStringLiteral("Failed to start video surface due to main thread blocked")};

    void TearDown() override {
        BlockWindow::TearDown();
        QThreadPool::globalInstance()->waitForDone();
        testsupport::drainEvents();
    }
};

TEST_F(MediaWindow, TheVideoMovesAndRestsOutOfSightThePictureFadesInAndTheSoundPlays) {
    // Qt keeps one list of sound outputs for the whole program, made on the
    // sound server it first meets (the test run's, as the program starts),
    // and a player plays to that list's default output by name, on the
    // server the program talks to when it plays. The test's own server
    // names its speakers so: a server of a test before, gone since, leaves
    // no name behind that the next one lacks.
    const QString speakers = QString::fromUtf8(QMediaDevices::defaultAudioOutput().id());
    ASSERT_FALSE(speakers.isEmpty()) << "the program lists no sound output";
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(server.speakers(speakers, 100));
    mediatools::MonitorRecording heard(speakers);
    ASSERT_TRUE(heard.started());

    QTemporaryDir home;
    QImage grey(800, 500, QImage::Format_RGB32);
    grey.fill(QColor(200, 200, 200));
    ASSERT_TRUE(grey.save(home.filePath(QStringLiteral("grey.png"))));
    ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-pix_fmt", "yuv420p",
            home.filePath(QStringLiteral("moving.mp4"))});
    ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=4", "-af", "volume=6",
            home.filePath(QStringLiteral("tone.wav"))});
    canvasblocks::Media hero;
    hero.style = QStringLiteral("hero");
    hero.items = {CanvasMediaItem{home.filePath(QStringLiteral("grey.png")), std::nullopt, std::nullopt,
                                  QStringLiteral("A grey morning")}};
    canvasblocks::Media grid;
    grid.style = QStringLiteral("grid");
    grid.items = {
        CanvasMediaItem{home.filePath(QStringLiteral("moving.mp4")), std::nullopt, std::nullopt, std::nullopt},
        CanvasMediaItem{home.filePath(QStringLiteral("tone.wav")), std::nullopt, std::nullopt, std::nullopt}};
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                              QVariant::fromValue(CanvasContext({}, {}, {home.path()})));
    engine->rootContext()->setContextProperty(QStringLiteral("heroBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(hero))));
    engine->rootContext()->setContextProperty(QStringLiteral("gridBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(grid))));
    show(QStringLiteral("Media block"), QSize(520, 520), R"(
        Flickable {
            objectName: "scroller"; anchors.fill: parent; clip: true; contentHeight: 1400
            Column {
                x: 20; y: 20; width: 480; spacing: 16
                MediaBlock { objectName: "hero"; width: parent.width; context: canvasContext; block: heroBlock; style: "hero" }
                MediaBlock { objectName: "grid"; width: parent.width; context: canvasContext; block: gridBlock; style: "grid" }
            }
        })");
    QQuickItem* thumb = named(QStringLiteral("thumbPicture"));
    ASSERT_TRUE(thumb);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return thumb->isVisible() && thumb->opacity() == 1; }, testsupport::realWork));
    auto* loop = qobject_cast<LoopVideo*>(named(QStringLiteral("loopVideo")));
    ASSERT_TRUE(loop);
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return loop->player() && loop->player()->playbackState() == QMediaPlayer::PlayingState; },
        testsupport::realWork));

    // Two pictures of the screen a quarter of a second of video apart differ
    // inside the video's tile.
    QQuickItem* gridBlock = named(QStringLiteral("grid"));
    const QRect video =
        onScreen(blockscene::itemUnder(gridBlock, QStringLiteral("mediaTile0"))).adjusted(16, 16, -16, -16);
    const QImage before = settledPicture(QStringLiteral("media-first"));
    const qint64 at = loop->player()->position();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return std::abs(loop->player()->position() - at) > 250; }, testsupport::realWork));
    const QImage after = settledPicture(QStringLiteral("media-later"));
    EXPECT_GT(changedPixels(before, after, video), 50) << "the video's frames change on screen";
    // The picture came in opaque and its corner is smooth.
    const QRect tile = onScreen(blockscene::itemUnder(named(QStringLiteral("hero")), QStringLiteral("mediaCard")));
    EXPECT_NEAR(after.pixelColor(tile.center()).green(), 200, 3);
    EXPECT_GE(cornerpixels::partlyCovered(after, QPointF(tile.topLeft()), 14), 8) << "no stair-steps at the corner";

    // The sound plays through the sound server when its button is pressed.
    QQuickItem* play = named(QStringLiteral("audioPlay"));
    clickOn(play);
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.loudest() > 8000; }, testsupport::realWork))
        << "loudest " << heard.loudest();
    QQuickItem* sound = blockscene::itemUnder(gridBlock, QStringLiteral("mediaTile1"));
    EXPECT_TRUE(blockscene::itemUnder(sound, QStringLiteral("audioSymbol"))->property("name") ==
                QStringLiteral("pause.fill"));
    settledPicture(QStringLiteral("media-playing"));

    // Scrolled out of sight, the video rests; back in sight it plays again.
    named(QStringLiteral("scroller"))->setProperty("contentY", 900);
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.update();
        return loop->player()->playbackState() == QMediaPlayer::PausedState;
    }));
    // A pause that falls on the clip's end may still take the loop back to
    // its start; from there on it stands still.
    settledPicture(QStringLiteral("media-scrolled"));
    ASSERT_TRUE(drawFrames(6));
    const qint64 rested = loop->player()->position();
    ASSERT_TRUE(drawFrames(6));
    EXPECT_EQ(loop->player()->position(), rested) << "out of sight the video stands still";
    EXPECT_EQ(loop->player()->playbackState(), QMediaPlayer::PausedState);
    named(QStringLiteral("scroller"))->setProperty("contentY", 0);
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            window.update();
            return loop->player()->playbackState() == QMediaPlayer::PlayingState;
        },
        testsupport::realWork));
    EXPECT_EQ(loop->playersMade(), 1);
    clickOn(play);
    ASSERT_TRUE(testsupport::runUntil([&] {
        auto* model = sound->findChild<AudioTileModel*>();
        return model && !model->playing();
    }));
}

// A damaged sound file in a real window: the press shows pause, the
// player's failure puts the tile back to play, and the reason takes the
// waveform's and the name's place.
TEST_F(MediaWindow, ASoundThatCannotPlayShowsPlayAgainAndSaysWhy) {
    QTemporaryDir home;
    QFile damaged(home.filePath(QStringLiteral("damaged.wav")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("RIFF\x24\x08\x00\x00WAVEfmt ") + QByteArray(4000, '\x5a'));
    damaged.close();
    canvasblocks::Media grid;
    grid.style = QStringLiteral("grid");
    grid.items = {CanvasMediaItem{damaged.fileName(), std::nullopt, std::nullopt, std::nullopt}};
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                              QVariant::fromValue(CanvasContext({}, {}, {home.path()})));
    engine->rootContext()->setContextProperty(QStringLiteral("gridBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(grid))));
    show(QStringLiteral("Media block"), QSize(520, 240), R"(
        MediaBlock { objectName: "grid"; x: 20; y: 20; width: 480; context: canvasContext; block: gridBlock; style: "grid" })");
    QQuickItem* sound = blockscene::itemUnder(named(QStringLiteral("grid")), QStringLiteral("mediaTile0"));
    ASSERT_TRUE(sound);
    QQuickItem* symbol = blockscene::itemUnder(sound, QStringLiteral("audioSymbol"));
    QQuickItem* line = blockscene::itemUnder(sound, QStringLiteral("audioName"));
    QQuickItem* waveform = blockscene::itemUnder(sound, QStringLiteral("audioWaveform"));
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("damaged.wav"));
    settledPicture(QStringLiteral("media-damaged-before"));
    clickOn(named(QStringLiteral("audioPlay")));
    auto* model = sound->findChild<AudioTileModel*>();
    ASSERT_TRUE(model);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->failed(); }, testsupport::realWork))
        << "the player never reported the damaged file";
    EXPECT_EQ(symbol->property("name").toString(), QStringLiteral("play.fill"));
    EXPECT_EQ(line->property("text").toString(), model->problem());
    EXPECT_FALSE(waveform->isVisible());
    settledPicture(QStringLiteral("media-damaged-failed"));
}

// Videos the real player cannot play, in a real window: a damaged file in
// a grid beside one that plays, and a file that is gone. Each says why in
// its tile over the black face; the video beside it goes on moving.
TEST_F(MediaWindow, AVideoThatCannotPlaySaysWhyAndTheOneBesideItPlaysOn) {
    // Qt Multimedia's notice of the player that fails, beside its error.
    const testsupport::ExpectWarning failedPipeline{QStringLiteral("Unable to set the pipeline to the paused state")};
    QTemporaryDir home;
    const QString damaged = home.filePath(QStringLiteral("damaged.mp4"));
    ASSERT_TRUE(mediatools::writeDamagedVideo(damaged));
    ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-pix_fmt", "yuv420p",
            home.filePath(QStringLiteral("moving.mp4"))});
    canvasblocks::Media grid;
    grid.style = QStringLiteral("grid");
    grid.items = {
        CanvasMediaItem{damaged, std::nullopt, std::nullopt, QStringLiteral("Damaged")},
        CanvasMediaItem{home.filePath(QStringLiteral("moving.mp4")), std::nullopt, std::nullopt, std::nullopt}};
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                              QVariant::fromValue(CanvasContext({}, {}, {home.path()})));
    engine->rootContext()->setContextProperty(QStringLiteral("gridBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(grid))));
    engine->rootContext()->setContextProperty(QStringLiteral("goneVideo"),
                                              QUrl::fromLocalFile(home.filePath(QStringLiteral("gone.mp4"))));
    show(QStringLiteral("Media block"), QSize(520, 420), R"(
        Column {
            x: 20; y: 20; width: 480; spacing: 16
            MediaBlock { objectName: "grid"; width: parent.width; context: canvasContext; block: gridBlock; style: "grid" }
            VideoTile { objectName: "gone"; width: 236; height: 150; address: goneVideo }
        })");
    // The first player of the program loads GStreamer's plugins anew (the
    // test's home has no registry): on two busy cores a failure took more
    // than the minute of other real work to be reported.
    const auto firstReport = 2 * testsupport::realWork;
    QQuickItem* gridBlock = named(QStringLiteral("grid"));
    QQuickItem* broken = blockscene::itemUnder(gridBlock, QStringLiteral("mediaTile0"));
    QQuickItem* moving = blockscene::itemUnder(gridBlock, QStringLiteral("mediaTile1"));
    QQuickItem* gone = named(QStringLiteral("gone"));
    ASSERT_TRUE(broken && moving && gone);
    for (QQuickItem* tile : {broken, gone}) {
        auto* loop = qobject_cast<LoopVideo*>(blockscene::itemUnder(tile, QStringLiteral("loopVideo")));
        ASSERT_TRUE(loop);
        ASSERT_TRUE(testsupport::runUntil([&] { return !loop->problem().isEmpty(); }, firstReport))
            << "the player never reported the video";
        QQuickItem* words = blockscene::itemUnder(tile, QStringLiteral("videoProblemText"));
        EXPECT_EQ(words->property("text").toString(), loop->problem());
        EXPECT_TRUE(words->isVisible());
        EXPECT_TRUE(loop->problem().startsWith(QStringLiteral("This video"))) << qPrintable(loop->problem());
    }
    EXPECT_EQ(blockscene::itemUnder(gone, QStringLiteral("videoProblemText"))->property("text").toString(),
              QStringLiteral("This video is not on this computer any more."));
    auto* playing = qobject_cast<LoopVideo*>(blockscene::itemUnder(moving, QStringLiteral("loopVideo")));
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return playing->player() && playing->player()->playbackState() == QMediaPlayer::PlayingState; },
        testsupport::realWork));
    EXPECT_TRUE(playing->problem().isEmpty());
    QVideoSink* sink =
        blockscene::itemUnder(moving, QStringLiteral("videoOutput"))->property("videoSink").value<QVideoSink*>();
    ASSERT_TRUE(sink);
    ASSERT_TRUE(testsupport::runUntil([&] { return sink->videoFrame().isValid(); }, testsupport::realWork));

    // The words are drawn: light pixels on the black face of each failed
    // tile; the video beside them moves.
    const QRect inMoving = onScreen(moving).adjusted(16, 16, -16, -16);
    const QImage before = settledPicture(QStringLiteral("media-video-fails"));
    for (QQuickItem* tile : {broken, gone}) {
        const QRect words = onScreen(blockscene::itemUnder(tile, QStringLiteral("videoProblemText")));
        int light = 0;
        for (int y = words.top(); y <= words.bottom(); ++y) {
            for (int x = words.left(); x <= words.right(); ++x) {
                light += before.pixelColor(x, y).lightness() > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 40) << "the reason is drawn in the tile";
    }
    // On a loaded machine the player's clock runs ahead of the frames drawn:
    // the screen is looked at until the video's picture has changed.
    EXPECT_TRUE(testsupport::runUntil(
        [&] {
            drawFrames(1);
            return changedPixels(before, canvasdesktop::desktop().picture(), inMoving) > 50;
        },
        testsupport::realWork))
        << "the video beside the failed one moves on";
    settledPicture(QStringLiteral("media-video-fails-later"));
}

}  // namespace
