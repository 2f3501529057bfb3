/*
 * Checks the screen descriptions against what Qt reports for the same session, and how stored
 * defaults change them. Both tests pass in a Defaults object backed by a file in a temporary
 * folder, so the settings of the user running them play no part.
 */
#include "Platform/app/ScreenInfo.h"
#include "Platform/defaults/Defaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScreenInfoTest : public ::testing::Test {
protected:
    // The folder must be declared before the defaults, whose file path is taken from it during
    // construction.
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
};

TEST_F(ScreenInfoTest, EveryScreenIsListedWithThePrimaryOneMarked) {
    const QList<platform::ScreenInfo::Screen> screens = platform::ScreenInfo::screens(defaults);
    ASSERT_EQ(screens.size(), QGuiApplication::screens().size());
    int primaries = 0;
    for (const platform::ScreenInfo::Screen& screen : screens) {
        // Counting the marks, instead of stopping at the first, catches two primaries as well as
        // none.
        primaries += screen.primary ? 1 : 0;
        EXPECT_FALSE(screen.geometry.isEmpty());
    }
    EXPECT_EQ(primaries, 1);
}

TEST_F(ScreenInfoTest, WithoutATopBarTheSimulatedHousingSetsTheInset) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // A desktop bar would push the available area below the screen's top; the figures that follow
    // hold where the two tops are equal.
    ASSERT_EQ(screen.availableGeometry().top(), screen.geometry().top());
    platform::ScreenInfo::Screen info = platform::ScreenInfo::describe(screen, defaults);
    EXPECT_EQ(info.topInset, 32);
    EXPECT_EQ(info.simulatedNotchWidth, 190);
    EXPECT_EQ(info.name, screen.name());
    defaults.set(QStringLiteral("tavro.notch.height"), 38);
    defaults.set(QStringLiteral("tavro.notch.width"), 240);
    // The description is a value taken at the call, so it has to be asked for again to show the
    // new settings.
    info = platform::ScreenInfo::describe(screen, defaults);
    EXPECT_EQ(info.topInset, 38);
    EXPECT_EQ(info.simulatedNotchWidth, 240);
}

}  // namespace
