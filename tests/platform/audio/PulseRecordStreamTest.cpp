#include "Platform/audio/PulseRecordStream.h"
#include "Platform/audio/PulseConnection.h"
#include "PulseTestServer.h"
#include "support/EventLoop.h"
#include "support/LoopWatch.h"
#include "support/OwnSoundServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iostream>
#include <mutex>
#include <vector>

using testsupport::realWork;

using namespace platform;

namespace {

// A stereo tone at 44.1 kHz written as a WAV file.
QString writeTone(const QString& path, double frequency, double seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    const int frames = int(seconds * info.samplerate);
    std::vector<float> samples(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const float value = 0.5f * float(std::sin(2 * M_PI * frequency * i / info.samplerate));
        samples[size_t(i) * 2] = value;
        samples[size_t(i) * 2 + 1] = value;
    }
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    return path;
}

// The positions of the rising zero crossings of a recording, between the
// samples at which the signal turns from below zero to zero or above.
std::vector<double> risingCrossings(const std::vector<float>& samples) {
    std::vector<double> crossings;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            crossings.push_back(double(i - 1) + double(samples[i - 1]) / double(samples[i - 1] - samples[i]));
        }
    }
    return crossings;
}

// The longest run of periods (from one rising crossing to the next) each
// within a tenth of the period expected, with their mean length; and how
// many periods were cut short or drawn out beyond that.
struct WholeStretch {
    int periods = 0;
    double meanPeriod = 0;
    int cut = 0;
    int drawnOut = 0;
};

WholeStretch longestWholeStretch(const std::vector<double>& crossings, double expected) {
    WholeStretch longest;
    size_t runStart = 0;
    for (size_t i = 1; i <= crossings.size(); ++i) {
        const double period = i < crossings.size() ? crossings[i] - crossings[i - 1] : 0;
        if (i < crossings.size() && std::fabs(period - expected) <= expected / 10) {
            continue;
        }
        if (i < crossings.size()) {
            (period < expected ? longest.cut : longest.drawnOut) += 1;
        }
        const int periods = int(i - 1 - runStart);
        if (periods > longest.periods) {
            longest.periods = periods;
            longest.meanPeriod = (crossings[i - 1] - crossings[runStart]) / periods;
        }
        runStart = i;
    }
    return longest;
}

class PulseRecordStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pulseTestServer().isEmpty()) << "run under scripts/test-session (it starts the sound server)";
        auto opened = PulseConnection::open(QStringLiteral("tavro tests"));
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        connection = opened.value();
    }

    std::shared_ptr<PulseConnection> connection;
};

// A test that adds an output and takes it away does so on a sound server of
// its own: a program on the shared server that follows its outputs (Qt's
// audio engine does) would hear of one that came, ask after it once it was
// gone and warn.
class PulseRecordStreamOnItsOwnServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        auto opened = PulseConnection::open(QStringLiteral("tavro tests"));
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        connection = opened.value();
    }

    OwnSoundServer server;
    std::shared_ptr<PulseConnection> connection;
};

}  // namespace

TEST_F(PulseRecordStreamTest, DescribesTheServerAndTheMonitorOfItsOutput) {
    const auto info = connection->serverInfo();
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info->defaultSink, QStringLiteral("tavro_test"));
    const auto monitor = connection->defaultSinkMonitor();
    ASSERT_TRUE(monitor.ok()) << monitor.error().message.toStdString();
    EXPECT_EQ(monitor.value(), QStringLiteral("tavro_test.monitor"));
}

TEST_F(PulseRecordStreamOnItsOwnServer, LoadsAndUnloadsAModule) {
    const auto index =
        connection->loadModule(QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tavro_extra"));
    ASSERT_TRUE(index.ok()) << index.error().message.toStdString();
    EXPECT_TRUE(connection->unloadModule(index.value()).ok());
    // The server acknowledges an unload at once and takes the module away on
    // its next turn; a request that reaches it in between still finds the
    // module, so the index is refused once the module is gone.
    EXPECT_TRUE(testsupport::runUntil([&] { return !connection->unloadModule(index.value()).ok(); }, realWork));

    const auto refused = connection->loadModule(QStringLiteral("module-that-does-not-exist"), QString());
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("module-that-does-not-exist")));
}

TEST(PulseConnectionTest, AServerThatIsNotThereIsAReadableFailure) {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    QTemporaryDir folder;
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/nothing").arg(folder.path()).toUtf8());
    const auto opened = PulseConnection::open(QStringLiteral("tavro tests"), std::chrono::seconds(2));
    qputenv("PULSE_SERVER", saved);
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().message.startsWith(QStringLiteral("The sound system could not be reached")))
        << opened.error().message.toStdString();
}

// A sound server that stops answering after the connection is made (a
// stalled PipeWire) fails each request in time, with a sentence that says so.
TEST(PulseConnectionTest, AServerThatStopsAnsweringFailsEachRequestInTime) {
    QTemporaryDir folder;
    const QString socket = folder.filePath(QStringLiteral("native"));
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    // A server of its own beside the test run's: without a session bus it
    // claims no bus name the other one holds.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                  QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                  QStringLiteral("--load=module-null-sink sink_name=stalled")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(socket); }));

    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    // A busy machine may take longer than the short deadline to bring a new
    // server up; the deadline under test is for the stall alone.
    ASSERT_TRUE(PulseConnection::open(QStringLiteral("tavro tests"), testsupport::realWork).ok());
    const auto opened = PulseConnection::open(QStringLiteral("tavro tests"), std::chrono::seconds(1));
    qputenv("PULSE_SERVER", saved);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    ASSERT_TRUE(opened.value()->serverInfo().ok());

    ::kill(pid_t(server.processId()), SIGSTOP);
    QElapsedTimer took;
    took.start();
    const auto info = opened.value()->serverInfo();
    const auto module = opened.value()->loadModule(QStringLiteral("module-null-sink"), QString());
    ::kill(pid_t(server.processId()), SIGCONT);
    ASSERT_FALSE(info.ok());
    EXPECT_EQ(info.error().message,
              QStringLiteral("The sound system did not describe itself: the sound system did not answer within 1 s"));
    ASSERT_FALSE(module.ok());
    EXPECT_TRUE(module.error().message.endsWith(QStringLiteral("the sound system did not answer within 1 s")))
        << module.error().message.toStdString();
    EXPECT_LT(took.elapsed(), 10000);
    server.kill();
    server.waitForFinished();
}

TEST_F(PulseRecordStreamTest, RecordsWhatTheOutputPlaysAtTheRateAskedFor) {
    std::mutex mutex;
    std::vector<float> heard;
    bool wrongFormat = false;
    const auto monitor = connection->defaultSinkMonitor();
    ASSERT_TRUE(monitor.ok());
    auto opened =
        PulseRecordStream::open(connection, monitor.value(), QStringLiteral("test tap"),
                                {16000, 1, std::chrono::milliseconds(20)}, [&](const AudioBuffer& buffer) {
                                    std::lock_guard guard(mutex);
                                    wrongFormat |= buffer.sampleRate() != 16000 || buffer.channels() != 1;
                                    heard.insert(heard.end(), buffer.samples().begin(), buffer.samples().end());
                                });
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    auto record = std::move(opened).value();
    EXPECT_EQ(record->sourceName(), monitor.value());
    // Recording runs on the sound server's own thread; the GUI thread only
    // waits, so its loop keeps turning.
    testsupport::LoopWatch watch;

    QTemporaryDir folder;
    QProcess player;
    player.start(QStringLiteral("paplay"), {writeTone(folder.filePath(QStringLiteral("tone.wav")), 500, 0.6)});
    ASSERT_TRUE(player.waitForStarted());
    // Loud samples show the tone arrived; wait for a good stretch of them.
    auto loudSamples = [&] {
        std::lock_guard guard(mutex);
        return std::count_if(heard.begin(), heard.end(), [](float s) { return std::fabs(s) > 0.3f; });
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return loudSamples() > 2000; }, realWork));
    EXPECT_TRUE(watch.keptTurning()) << "longest pause " << watch.longestPause().count() << " ms";
    ASSERT_TRUE(player.waitForFinished());
    record->stop();

    std::lock_guard guard(mutex);
    EXPECT_FALSE(wrongFormat);
    // 500 Hz at 16 kHz: one rising zero crossing every 32 samples. A busy
    // machine may lose a piece of the recording (a period cut short) or of
    // the playing (silence, a period drawn out); the rate is judged over the
    // longest stretch the tone came through whole.
    const auto loud = [](float s) { return std::fabs(s) > 0.3f; };
    const auto first = std::find_if(heard.begin(), heard.end(), loud);
    const auto last = std::find_if(heard.rbegin(), heard.rend(), loud);
    ASSERT_NE(first, heard.end());
    const std::vector<float> tone(first, last.base());
    const WholeStretch stretch = longestWholeStretch(risingCrossings(tone), 32);
    std::cout << "[ figure ] recorded tone: " << stretch.periods << " periods whole in a row, " << stretch.meanPeriod
              << " samples each; " << stretch.cut << " cut short, " << stretch.drawnOut << " drawn out\n";
    EXPECT_GE(stretch.periods, 50) << "a tenth of a second of the tone came through whole";
    EXPECT_NEAR(stretch.meanPeriod, 32, 0.32);
}

TEST_F(PulseRecordStreamTest, AStoppedStreamDeliversNothingMore) {
    std::atomic<int> deliveries = 0;
    std::atomic<bool> stopped = false;
    std::atomic<bool> lateDelivery = false;
    auto opened = PulseRecordStream::open(connection, QString(), QStringLiteral("test mic"),
                                          {16000, 1, std::chrono::milliseconds(20)}, [&](const AudioBuffer&) {
                                              lateDelivery = lateDelivery || stopped;
                                              ++deliveries;
                                          });
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    auto record = std::move(opened).value();
    ASSERT_TRUE(testsupport::runUntil([&] { return deliveries > 3; }, realWork));
    record->stop();
    stopped = true;

    // A second recording of the same source goes on; while it receives
    // several pieces, the stopped one receives none.
    std::atomic<int> others = 0;
    auto second =
        PulseRecordStream::open(connection, QString(), QStringLiteral("test mic 2"),
                                {16000, 1, std::chrono::milliseconds(20)}, [&](const AudioBuffer&) { ++others; });
    ASSERT_TRUE(second.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return others > 10; }, realWork));
    EXPECT_FALSE(lateDelivery);
}

TEST_F(PulseRecordStreamOnItsOwnServer, ASourceThatGoesAwayEndsTheRecordingWithAFailure) {
    const auto index =
        connection->loadModule(QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tavro_leaving"));
    ASSERT_TRUE(index.ok());
    auto opened =
        PulseRecordStream::open(connection, QStringLiteral("tavro_leaving.monitor"), QStringLiteral("test leaving"),
                                {16000, 1, std::chrono::milliseconds(20)}, [](const AudioBuffer&) {});
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    auto record = std::move(opened).value();
    std::mutex mutex;
    QString failure;
    record->setOnFailure([&](const QString& message) {
        std::lock_guard guard(mutex);
        failure = message;
    });
    ASSERT_TRUE(connection->unloadModule(index.value()).ok());
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            std::lock_guard guard(mutex);
            return !failure.isEmpty();
        },
        realWork));
    std::lock_guard guard(mutex);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The recording of tavro_leaving.monitor stopped")))
        << failure.toStdString();
}

// A microphone's recording that the server moves (its source unplugged) is
// looked at on the event thread before anything more is handed on; a
// recording stopped while that look still waits for the server's answer,
// and a connection closed after it, leave nothing behind: the answer finds
// no recording, no report of a lost microphone comes after the stop, and
// nothing the look held is left over (the leak check at exit).
TEST(PulseRecordStreamMoves, ARecordingStoppedWhileItsMoveIsLookedAtLeavesNothingBehind) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
    auto opened = PulseConnection::open(QStringLiteral("tavro tests"));
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    std::shared_ptr<PulseConnection> connection = opened.value();
    std::atomic<bool> stopped = false;
    std::atomic<bool> lostAfterStop = false;
    PulseRecordStream::Format microphone{16000, 1, std::chrono::milliseconds(20)};
    microphone.microphone = true;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(OwnSoundServer::pactl(
            {"load-module", "module-remap-source", "master=tavro_room.monitor", "source_name=tavro_headset"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_headset"}));
        stopped = false;
        auto recording = PulseRecordStream::open(connection, QString(), QStringLiteral("test headset"), microphone,
                                                 [](const AudioBuffer&) {});
        ASSERT_TRUE(recording.ok()) << recording.error().message.toStdString();
        auto record = std::move(recording).value();
        ASSERT_EQ(record->sourceName(), QStringLiteral("tavro_headset"));
        record->setOnLost([&](const QString&) { lostAfterStop = lostAfterStop || stopped; });
        // The server moves the recording onto its fallback, the room's
        // monitor, and the look at it starts; the stop comes at once.
        ASSERT_TRUE(OwnSoundServer::pactl({"unload-module", "module-remap-source"}));
        record->stop();
        stopped = true;
        record.reset();
    }
    connection.reset();
    EXPECT_FALSE(lostAfterStop);
}
