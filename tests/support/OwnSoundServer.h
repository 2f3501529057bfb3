#pragma once

#include "support/EventLoop.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A sound server of one test's own, whose inputs and outputs the test may
// add, choose and take away without disturbing other test programs that
// share the test run's server. While it lives, the program and its children
// talk to it.
class OwnSoundServer {
public:
    OwnSoundServer() {
        saved_ = qgetenv("PULSE_SERVER");
        const QString socket = folder_.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No session bus and no display: the test run's own server holds
        // the bus name, and nothing may be started on the display's behalf.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + folder_.filePath("no-bus"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                       "--log-target=stderr", "--log-level=error",
                       "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
        // The socket's file appears when the server binds it, a moment before
        // it listens, and a client that comes in between is refused: the
        // server is ready once it answers.
        const auto answers = [&] { return pactl({"--server=unix:" + socket, "info"}); };
        started_ = server_.waitForStarted() && testsupport::runUntil(answers, testsupport::realWork);
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    ~OwnSoundServer() {
        for (QProcess* player : keepers_) {
            player->kill();
            player->waitForFinished();
            delete player;
        }
        qputenv("PULSE_SERVER", saved_);
        server_.terminate();
        server_.waitForFinished();
    }
    bool started() const { return started_; }
    // Ends the server at once, as a crash of the sound system would.
    void kill() {
        server_.kill();
        server_.waitForFinished();
    }

    // A null sink that no input asks for a short latency renders in blocks
    // of up to two seconds, so its monitor, a test's microphone, delivers
    // nothing for seconds and then a burst; a real microphone delivers every
    // few milliseconds. Silence played into the sink at a short latency for
    // as long as the server lives keeps the sink rendering in small pieces.
    bool keepRendering(const QString& sink) {
        auto* player = new QProcess;
        keepers_.append(player);
        player->start(QStringLiteral("pacat"), {"--playback", "--raw", "--format=s16le", "--rate=16000", "--channels=1",
                                                "--latency-msec=30", "--device=" + sink, "/dev/zero"});
        return player->waitForStarted();
    }

    // A null sink of that name as the default output at `volume` percent,
    // kept rendering as above: the speakers a test hears from the sink's
    // monitor.
    bool speakers(const QString& sink, int volume) {
        return pactl({"load-module", "module-null-sink", "sink_name=" + sink}) && pactl({"set-default-sink", sink}) &&
               pactl({"set-sink-volume", sink, QString::number(volume) + u'%'}) && keepRendering(sink);
    }

    static bool pactl(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("pactl"), arguments);
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QList<QProcess*> keepers_;
    QByteArray saved_;
    bool started_ = false;
};
