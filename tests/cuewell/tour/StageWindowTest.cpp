// The stage the way the program draws it: a real window on the test's own
// display under the walk's window manager (openbox), drawn by Qt Quick's
// OpenGL renderer, its picture driven by a clock running at the display's
// frame rate. Frames grabbed at known times match the same scene drawn
// offscreen at those times, the reading script's rows glide on their
// spring, and no frame takes longer than 16 ms to prepare: setting the new
// time with the picture it brings, and the scene graph's synchronisation
// with it, read between the window's render signals and kept as an
// artefact.

#include "StageWindow.h"
#include "BuiltNarration.h"
#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/ReadingPicture.h"
#include "Desktop.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/ThreadTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace {

// The desktop every window of the program opens on: one window manager
// for the whole run, started by the first test that needs it, and drawn
// with OpenGL.
std::unique_ptr<walk::Desktop> sharedDesktop;

walk::Desktop& desktop() {
    if (!sharedDesktop) {
        // Before the program's first window: the settings' scene helpers
        // linked here ask for the software renderer at the start of the run.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        sharedDesktop = std::make_unique<walk::Desktop>();
        const QString started = sharedDesktop->startWindowManager();
        EXPECT_TRUE(started.isEmpty()) << started.toStdString();
    }
    return *sharedDesktop;
}

// Mesa unloads its software driver when the last OpenGL context goes,
// before the leak check at exit; keeping it loaded lets the check see its
// process-long allocations as still reachable.
class StageWindowGl : public ::testing::Environment {
    void SetUp() override {
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("xcb")) {
            driver_ = dlopen(TAVRO_MESA_SWRAST, RTLD_NOW | RTLD_NODELETE);
        }
    }
    // The window manager goes before the program's last windows.
    void TearDown() override { sharedDesktop.reset(); }
    void* driver_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const stageWindowGl = ::testing::AddGlobalTestEnvironment(new StageWindowGl);

// How long a scene runs on the clock.
constexpr double runFor = 6;
constexpr std::chrono::milliseconds frameBudget{16};

struct Grabbed {
    double t = 0;
    QImage picture;
};

// The scene played on the window's own frames: each frame sets the time
// since the run began, and asks for the next frame once it is shown.
class RunningStage {
public:
    RunningStage(StageWindow& stage, double from) : stage_(stage), from_(from) {
        QQuickWindow* window = stage.window();
        // A frame's preparation: the new time set and the picture worked
        // out on the GUI thread, then the scene graph synchronised with
        // the items while the GUI thread waits. Each is the processor time
        // its thread spent between the window's signals, so that a machine
        // busy with other work does not count as a slow frame.
        QObject::connect(window, &QQuickWindow::afterAnimating, &context_, [this] {
            if (!running_) {
                return;
            }
            const qint64 began = testsupport::threadTime();
            stage_.stage().setT(replay_.isEmpty() ? from_ + double(clock_.nsecsElapsed()) / 1e9
                                                  : replay_.at(replayed_++ % replay_.size()));
            frameT_ = stage_.stage().t();
            worked_ = testsupport::threadTime() - began;
        });
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, &context_, [this] { syncBegan_ = testsupport::threadTime(); },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, &context_,
            [this] {
                const qint64 worked = worked_.exchange(-1);
                if (worked >= 0) {
                    const std::lock_guard lock(mutex_);
                    const double synced = double(testsupport::threadTime() - syncBegan_) / 1e6;
                    prepared_.append(double(worked) / 1e6 + synced);
                    synced_.append(synced);
                    times_.append(frameT_);
                }
            },
            Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, &context_, [this] {
            if (running_) {
                stage_.window()->update();
            }
        });
    }

    // Runs the scene for `seconds`, grabbing a frame about every `every`.
    QList<Grabbed> run(double seconds, double every) {
        QList<Grabbed> grabbed;
        running_ = true;
        clock_.start();
        stage_.window()->update();
        double next = every / 2;
        while (clock_.nsecsElapsed() < qint64(seconds * 1e9)) {
            testsupport::runUntil([&] { return clock_.nsecsElapsed() >= qint64(next * 1e9); },
                                  std::chrono::milliseconds(qint64(every * 1000) + 1000));
            if (clock_.nsecsElapsed() >= qint64(seconds * 1e9)) {
                break;
            }
            const QImage picture = stage_.window()->grabWindow();
            grabbed.append({stage_.stage().t(), picture.convertToFormat(QImage::Format_RGB32)});
            next += every;
        }
        running_ = false;
        testsupport::drainEvents();
        return grabbed;
    }

    // Plays the frames of these times again, one after another, `rounds`
    // times over, and gives how long each frame took to prepare, in order.
    QList<double> replay(const QList<double>& times, int rounds) {
        const qsizetype first = prepared().size();
        replay_ = times;
        replayed_ = 0;
        running_ = true;
        stage_.window()->update();
        testsupport::runUntil([&] { return prepared().size() >= first + times.size() * rounds; });
        running_ = false;
        replay_.clear();
        testsupport::drainEvents();
        return prepared().mid(first, times.size() * rounds);
    }

    QList<double> prepared() const {
        const std::lock_guard lock(mutex_);
        return prepared_;
    }
    // The scene graph's part of each frame's preparation.
    QList<double> synced() const {
        const std::lock_guard lock(mutex_);
        return synced_;
    }

private:
    StageWindow& stage_;
    double from_;
    QObject context_;
    QElapsedTimer clock_;
    bool running_ = false;
    QList<double> replay_;
    qsizetype replayed_ = 0;
    // The GUI thread's part of the frame being prepared; none between
    // frames.
    std::atomic<qint64> worked_{-1};
    qint64 syncBegan_ = 0;
    mutable std::mutex mutex_;
    QList<double> prepared_;
    QList<double> synced_;
    std::atomic<double> frameT_{0};
    QList<double> times_;

public:
    // The scene's time of each frame.
    QList<double> times() const {
        const std::lock_guard lock(mutex_);
        return times_;
    }
};

void keepFrameTimes(const QString& scene, const QList<double>& times, const QList<double>& synced,
                    const QList<double>& at) {
    const QFileInfo place(testsupport::artefactPath(QStringLiteral("tour"), scene + QStringLiteral("-frames")));
    QFile file(place.dir().filePath(scene + QStringLiteral("-frames.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("scene time s\tprepared ms\tof which synchronising ms\n");
    for (qsizetype i = 0; i < times.size(); ++i) {
        file.write(QByteArray::number(at.value(i), 'f', 3) + '\t' + QByteArray::number(times.at(i), 'f', 3) + '\t' +
                   QByteArray::number(synced.value(i), 'f', 3) + '\n');
    }
    std::cout << "kept " << file.fileName().toStdString() << std::endl;
}

}  // namespace

class StageWindowRun : public testing::TestWithParam<TourScene> {};

TEST_P(StageWindowRun, TheRunningSceneMatchesItsPictureAtEachGrabbedTime) {
    desktop();
    const QString name = tourscene::rawValue(GetParam());
    const NarrationPart part = builtNarration()[name];
    ASSERT_FALSE(part.words.isEmpty()) << name.toStdString();

    StageWindow stage;
    stage.stage().show(GetParam(), part);
    ASSERT_TRUE(stage.show());
    ASSERT_EQ(stage.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    // The reading scene is run from just before its script, so that its
    // rows change while it runs.
    const double from = GetParam() == TourScene::reading ? std::max(part.length - runFor, 0.0) : 0;
    RunningStage running(stage, from);
    const QList<Grabbed> grabbed = running.run(runFor, 0.9);
    desktop().picture().save(testsupport::artefactPath(QStringLiteral("tour"), name + QStringLiteral("-desktop")));

    const QList<double> prepared = running.prepared();
    keepFrameTimes(name, prepared, running.synced(), running.times());
    // Frames came at the display's pace, not a handful.
    EXPECT_GT(prepared.size(), 60) << name.toStdString();
    // A frame over the budget is prepared again from the frame before it,
    // three times: on this machine, shared with other work, a processor
    // taken away for a moment must not count as the picture's cost.
    const QList<double> at = running.times();
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        if (prepared.at(i) <= double(frameBudget.count())) {
            continue;
        }
        const QList<double> again = running.replay({at.value(i - 1, at.at(i)), at.at(i)}, 3);
        double fastest = prepared.at(i);
        for (qsizetype k = 1; k < again.size(); k += 2) {
            fastest = std::min(fastest, again.at(k));
        }
        std::cout << name.toStdString() << " frame " << i << " at " << at.at(i) << " s took " << prepared.at(i)
                  << " ms, again at best " << fastest << " ms" << std::endl;
        EXPECT_LE(fastest, double(frameBudget.count())) << name.toStdString() << " frame " << i;
    }

    ASSERT_GE(grabbed.size(), 4);
    const double spring = TourStageModel::rowSpring().durationMs / 1000.0;
    int compared = 0;
    for (const Grabbed& frame : grabbed) {
        // A frame whose script rows are still on their way is not the
        // picture of one moment.
        if (GetParam() == TourScene::reading &&
            ReadingPicture::currentRow(TourStage(GetParam(), part, frame.t)) !=
                ReadingPicture::currentRow(TourStage(GetParam(), part, frame.t - spring))) {
            continue;
        }
        StageWindow offscreen(GetParam(), part, frame.t);
        const QImage expected = offscreen.grab();
        const QImage actual = frame.picture.scaled(StageWindow::size());
        const double difference = meanDifference(actual, expected);
        EXPECT_LT(difference, 2.0) << name.toStdString() << " at " << frame.t;
        if (difference >= 2.0) {
            actual.save(testsupport::artefactPath("tour", name + "-window-" + QString::number(frame.t)));
            expected.save(testsupport::artefactPath("tour", name + "-offscreen-" + QString::number(frame.t)));
        }
        ++compared;
    }
    EXPECT_GE(compared, 2) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenes, StageWindowRun, testing::ValuesIn(tourscene::allCases),
                         [](const testing::TestParamInfo<TourScene>& info) {
                             return tourscene::rawValue(info.param).toStdString();
                         });

TEST(StageWindowSpring, TheScriptsRowsGlideWhileTheClockRuns) {
    desktop();
    const NarrationPart part = builtNarration()[QStringLiteral("reading")];
    const QList<NarrationPiece> lines = part.pieces();
    ASSERT_GT(lines.size(), 5);
    ASSERT_GT(lines.at(5).words.size(), 3);
    StageWindow stage;
    stage.stage().show(TourScene::reading, part);
    ASSERT_TRUE(stage.show());
    QQuickItem* word = stage.entry(QStringLiteral("script3"));
    ASSERT_TRUE(word);
    QQuickItem* body = StageWindow::body(word);
    ASSERT_TRUE(body);
    // From just before row 1 becomes current, while the clock runs: the
    // row's first word is seen on its way up, between its two places.
    const double change = lines.at(5).words.at(3).from;
    RunningStage running(stage, change - 0.3);
    QList<double> places;
    QObject watch;
    QObject::connect(stage.window(), &QQuickWindow::afterAnimating, &watch, [&] { places.append(body->y()); });
    running.run(1.5, 10);
    ASSERT_FALSE(places.isEmpty());
    // Row 1 waits below row 0, then glides up to the script's top.
    const double below = places.first();
    EXPECT_GT(below, 40);
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), [](double y) { return std::abs(y - 10) < 0.5; }));
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](double y) { return y < below - 2 && y > 10 + 2; }));
}
