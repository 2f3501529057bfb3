// The film's recorder on the test's own X server, drawing with OpenGL
// through Mesa: a busy animated scene is drawn on a thread of the recorder's
// own, the GUI thread is held only while the scene graph takes the items'
// state, and the frames reach a film ffprobe reads back.

#include "Cuewell/harness/views/FilmRecorder.h"
#include "Cuewell/harness/StallWatch.h"
#include "Cuewell/harness/views/Film.h"
#include "FilmProbe.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace filmrecorder {

using namespace std::chrono_literals;

// Large rounded, turning, see-through tiles over one another, the whole
// window over: every frame has much to draw, and little changes for the
// scene graph to take but the tiles' turns.
constexpr const char* busyScene = R"(
import QtQuick
Item {
    anchors.fill: parent
    Repeater {
        model: 48
        Rectangle {
            required property int index
            x: (index % 8) * 80 - 40; y: Math.floor(index / 8) * 60 - 30
            width: 180; height: 120; radius: 30; antialiasing: true; opacity: 0.6
            border.width: 3; border.color: "white"
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.hsla(index / 48, 0.7, 0.5, 1) }
                GradientStop { position: 1; color: "white" }
            }
            RotationAnimation on rotation { from: 0; to: 360; duration: 1500 + index * 40; loops: Animation.Infinite }
        }
    }
}
)";

TEST(FilmRecorder, DrawsABusySceneOffTheGuiThreadAndHoldsItOnlyBriefly) {
    // The RHI renderer with OpenGL, as the program films: these tests run
    // in an entry of their own, so no other test meets the choice.
    testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("film.mp4"));
    FilmRecorder recorder(QSize(660, 350), Film::scale, Film::rate, QColor(59, 79, 143), QColor(31, 42, 82));
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    testsupport::LoadedQml loaded = testsupport::loadQmlText(*engine, busyScene);
    ASSERT_TRUE(loaded.object) << qPrintable(loaded.errors);
    auto* scene = qobject_cast<QQuickItem*>(loaded.object.get());
    ASSERT_NE(scene, nullptr);
    scene->setParentItem(recorder.window().contentItem());

    // Where the scene graph draws: never the GUI thread. And the GUI thread
    // is free while a frame is drawn: each frame's drawing waits until the
    // GUI thread has run a piece of work posted to it, which it could not
    // do if the recorder held it for the whole frame (the wait then ends at
    // its limit, and the frame counts as held).
    std::mutex lock;
    std::condition_variable answered;
    std::set<QThread*> drawers;
    int framesSeen = 0;
    int framesAnswered = 0;
    int framesHeld = 0;
    QObject guiThread;
    QObject::connect(
        &recorder.window(), &QQuickWindow::beforeRendering, &recorder.window(),
        [&] {
            std::unique_lock held(lock);
            drawers.insert(QThread::currentThread());
            if (framesHeld > 0) {
                return;
            }
            const int frame = ++framesSeen;
            QMetaObject::invokeMethod(
                &guiThread,
                [&, frame] {
                    const std::lock_guard heard(lock);
                    framesAnswered = frame;
                    answered.notify_all();
                },
                Qt::QueuedConnection);
            if (!answered.wait_for(held, testsupport::realWork, [&] { return framesAnswered >= frame; })) {
                ++framesHeld;
            }
        },
        Qt::DirectConnection);

    const auto started = recorder.start(file);
    ASSERT_TRUE(started.ok()) << qPrintable(started.error().message);
    StallWatch stalls(Film::stallTick, nullptr);
    stalls.start();
    // A busy scene drawn by Mesa in software takes long on a loaded
    // machine, and the film is written in real time, every slot a frame
    // that the encoder takes: a few frames drawn show what is judged, and
    // the limits are for a machine that stopped drawing at all.
    ASSERT_TRUE(testsupport::runUntil([&] { return recorder.figures().drawn >= 8 || recorder.failure(); }, 4min));
    stalls.stop();
    recorder.stop();
    ASSERT_TRUE(testsupport::runUntil([&] { return recorder.finished(); }, 2min));
    ASSERT_EQ(recorder.failure(), std::nullopt) << qPrintable(*recorder.failure());
    ASSERT_TRUE(recorder.began().has_value());

    const FilmRecorder::Figures figures = recorder.figures();
    const auto ms = [](std::chrono::steady_clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    const QString said = QStringLiteral("%1 frames drawn, %2 slots repeated, longest hold %3 ms, longest stop %4 ms, "
                                        "drawing %5 ms in all")
                             .arg(figures.drawn)
                             .arg(figures.repeated)
                             .arg(ms(figures.longestHold), 0, 'f', 1)
                             .arg(ms(stalls.longest()), 0, 'f', 1)
                             .arg(ms(figures.rendering), 0, 'f', 0);
    {
        const std::lock_guard held(lock);
        ASSERT_FALSE(drawers.empty());
        EXPECT_EQ(drawers.count(QThread::currentThread()), 0U) << "the scene was drawn on the GUI thread";
        EXPECT_EQ(framesHeld, 0) << framesSeen << " frames drawn, " << framesHeld << " with the GUI thread held";
    }
    EXPECT_GT(figures.rendering, 0ms) << qPrintable(said);
    // How long the GUI thread was held is the machine's speed, not the
    // recorder's: it is recorded beside the test's result, not judged.
    RecordProperty("figures", said.toStdString());

    const harnesstests::FilmFacts facts = harnesstests::probeFilm(file);
    ASSERT_EQ(facts.trouble, QString());
    EXPECT_EQ(facts.codec, QStringLiteral("h264"));
    EXPECT_EQ(facts.size, QSize(1320, 700));
    EXPECT_EQ(facts.frames, figures.drawn + figures.repeated) << qPrintable(said);
}

}  // namespace filmrecorder
