// The program as the renderer's choice starts it: a child that names the
// OpenGL driver of the display and ends.

#include "Platform/app/QuickRenderer.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(RendererChoice, TheProgramNamesTheDisplaysOpenGLDriverAndEnds) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child loads Mesa and ends with it loaded: its allocations are the
    // driver's, not the program's.
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (options.isEmpty() ? QString() : options + u':') + QStringLiteral("detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.setProgram(QStringLiteral(TAVRO_BINARY));
    probe.setArguments({QString::fromLatin1(platform::QuickRenderer::probeArgument)});
    probe.start();
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    const QString driver = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    // The test display has only Mesa's software driver: the app draws with
    // the software renderer there.
    EXPECT_TRUE(driver.contains(QStringLiteral("llvmpipe")) || driver.contains(QStringLiteral("softpipe")))
        << qPrintable(driver);
    EXPECT_EQ(platform::QuickRenderer::forDriver(driver), platform::QuickRenderer::Choice::software);
}

}  // namespace
