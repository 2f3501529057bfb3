// The main of the conversation view tests: a GUI application on the offscreen
// platform and warnings that fail tests, without the platform's UI modules.

#include "support/TempHome.h"
#include "support/WarningGuard.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("TAVRO_UNDER_TEST", "1");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testsupport::TempHome home;
    testsupport::installWarningHandler();
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    return result != 0 || testsupport::warningOutsideTests() ? 1 : 0;
}
