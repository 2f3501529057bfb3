// The main of every test program: a private home, the Qt application object,
// warnings that fail tests, the product's routing of every logging category
// into its log (silent unless a test points the log at a file), and defaults
// that start empty for each test (unless the program continues in the home
// of the test program that started it).

#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/LogRouting.h"
#include "Platform/process/ProcessHygiene.h"
#include "support/EventLoop.h"
#include "support/OwnDisplay.h"
#include "support/OwnSessionBus.h"
#include "support/TempHome.h"
#include "support/WarningGuard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include <sys/resource.h>

#ifdef TAVRO_TEST_GUI
#include "HelvaneUI/foundation/ControlStyle.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

class FreshStatePerTest : public ::testing::EmptyTestEventListener {
    // A program started again in the home of the one before it finds what
    // that one left.
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!testsupport::TempHome::continued()) {
            platform::Defaults::standard().clear();
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        platform::Clock::setShared(nullptr);
        testsupport::drainEvents();
    }
};

}  // namespace

int main(int argc, char** argv) {
    platform::installProcessHygiene();
    // A test that plays sound and hears it in real time fails when its
    // recogniser falls seconds behind, and an even share of a processor
    // busy with the run's other programs is not enough to keep up. Every
    // other program, with what it starts, gives way to such tests.
    if (!qEnvironmentVariableIsSet("TAVRO_REAL_SOUND")) {
        setpriority(PRIO_PROCESS, 0, 10);
    }
    // The product stays silent (no log file) under tests.
    qputenv("TAVRO_UNDER_TEST", "1");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Mesa's software OpenGL compiles each window's shaders with LLVM, a
    // good part of a window test's time. The test programs and the programs
    // they start share one cache of compiled shaders in the build folder:
    // the test home's own cache would start empty every time.
    if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DIR")) {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        qputenv("MESA_SHADER_CACHE_DIR", (program.parent_path() / "mesa-shader-cache").string().c_str());
    }
    testsupport::TempHome home;
    const testsupport::OwnDisplay display;
    const testsupport::OwnSessionBus bus;
    for (const std::string& failure : {display.failure(), bus.failure()}) {
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    }
    testsupport::installWarningHandler();
    platform::routeMessagesToLog();
#ifdef TAVRO_TEST_GUI
    // QtWebEngine's QML types say this of a few of their own value types as
    // the module registers them, once per program.
    std::optional<testsupport::ExpectWarning> webEngineTypes;
    if (qEnvironmentVariableIsSet("TAVRO_WEB_ENGINE")) {
        webEngineTypes.emplace(QStringLiteral(
            "^QWebEngine\\w+ is neither a QObject, nor default- and copy-constructible. You should not use it as a QML "
            "type.$"));
    }
#endif

#ifdef TAVRO_TEST_GUI
    // Qt's controls are drawn in the product's style, as the program draws them.
    controlstyle::use();
#endif
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);

    const int result = RUN_ALL_TESTS();
    testsupport::drainEvents();
    return result != 0 || testsupport::warningOutsideTests() ? 1 : 0;
}
