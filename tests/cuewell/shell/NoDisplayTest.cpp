// Started where no X server answers, the program says what it needs and
// exits with 1, instead of Qt's abort and its advice to reinstall.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Ending {
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray said;
};

Ending runWithDisplay(const std::optional<QString>& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (display) {
        environment.insert(QStringLiteral("DISPLAY"), *display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRO_BINARY), {});
    if (!program.waitForFinished(60'000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), program.exitStatus(), program.readAllStandardError()};
}

TEST(NoDisplay, TheProgramSaysWhatItNeedsAndExitsWithOne) {
    const Ending none = runWithDisplay(std::nullopt);
    EXPECT_EQ(none.status, QProcess::NormalExit);
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.said.trimmed(), "Tavro needs an X11 or XWayland session.");

    // A display number nobody serves: no X socket, no lock file.
    int unused = 200;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(unused))) {
        ++unused;
    }
    const QString display = QStringLiteral(":%1").arg(unused);
    const Ending silent = runWithDisplay(display);
    EXPECT_EQ(silent.status, QProcess::NormalExit);
    EXPECT_EQ(silent.code, 1);
    EXPECT_TRUE(silent.said.contains("Tavro needs an X11 or XWayland session. The display " + display.toUtf8() +
                                     " doesn't answer."))
        << silent.said.constData();
}

}  // namespace
