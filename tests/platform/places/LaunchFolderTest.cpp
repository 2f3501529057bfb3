// The folders the program started from, held open: paths through them name
// the program's own folder and the one above it.

#include "Platform/places/LaunchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(LaunchFolder, PathsThroughTheHeldFoldersNameTheProgramsFolderAndTheOneAbove) {
    const QString folder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    platform::LaunchFolder::hold();
    platform::LaunchFolder::hold();
    EXPECT_TRUE(platform::LaunchFolder::program().startsWith("/proc/self/fd/"));
    EXPECT_TRUE(platform::LaunchFolder::above().startsWith("/proc/self/fd/"));
    EXPECT_EQ(QFileInfo(platform::LaunchFolder::program()).canonicalFilePath(), folder);
    EXPECT_EQ(QFileInfo(platform::LaunchFolder::above()).canonicalFilePath(), QFileInfo(folder).absolutePath());
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(QFileInfo::exists(platform::LaunchFolder::program() + "/" + self));
}

}  // namespace
