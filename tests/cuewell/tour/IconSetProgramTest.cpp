// The icon set as a packager makes it: the real program, started without a
// display in the test run's home, with its bus and keyring, writes the application's mark into ten PNG files and quits,
// without reading or changing the user's settings or keys.

#include "HarnessProcess.h"
#include "UsersThings.h"
#include "support/Artefacts.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using harnesstests::Ran;
using harnesstests::runProgram;

namespace {

const QStringList iconFiles{"icon_128x128.png", "icon_128x128@2x.png", "icon_16x16.png", "icon_16x16@2x.png",
                            "icon_256x256.png", "icon_256x256@2x.png", "icon_32x32.png", "icon_32x32@2x.png",
                            "icon_512x512.png", "icon_512x512@2x.png"};

int sideOf(const QString& file) {
    const QString base = file.section(u'_', 1).section(u'x', 0, 0);
    return base.toInt() * (file.contains(QStringLiteral("@2x")) ? 2 : 1);
}

// The first and last columns of the picture's middle row that the mark
// covers at all (its faint outline included).
std::pair<int, int> markedColumns(const QImage& picture) {
    const int row = picture.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (qAlpha(picture.pixel(x, row)) > 0) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

TEST(IconSet, TheProgramDrawsTheMarkIntoTenFilesAndLeavesTheUsersSettingsAndKeysAlone) {
    const usersthings::UsersThings users;
    ASSERT_TRUE(users.ready()) << "the test run's keyring is needed";

    const QTemporaryDir out;
    const QString icons = out.filePath(QStringLiteral("made/for/the/icons"));
    const QString screens = out.filePath(QStringLiteral("screens"));
    const struct {
        const char* what;
        QList<std::pair<QString, QString>> variables;
    } runs[] = {
        {"the icon mode alone", {{"CUEWELL_APPICON", icons}}},
        // Both set: only the icons are written, over the files of the
        // first run.
        {"both modes", {{"CUEWELL_SNAPSHOT", screens}, {"CUEWELL_APPICON", icons}}},
    };
    for (const auto& [what, variables] : runs) {
        SCOPED_TRACE(what);
        const Ran ran = runProgram(variables);
        ASSERT_TRUE(ran.finished);
        EXPECT_EQ(ran.status, QProcess::NormalExit);
        EXPECT_EQ(ran.code, 0) << ran.err.constData();
        EXPECT_EQ(ran.out, QByteArray());
        QStringList written = QDir(icons).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        written.sort();
        EXPECT_EQ(written, iconFiles);
        EXPECT_FALSE(QFileInfo::exists(screens));
    }

    for (const QString& file : iconFiles) {
        SCOPED_TRACE(file.toStdString());
        const QImage picture(QDir(icons).filePath(file));
        const int side = sideOf(file);
        ASSERT_EQ(picture.size(), QSize(side, side));
        ASSERT_TRUE(picture.hasAlphaChannel());
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
            EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(qAlpha(picture.pixel(side / 2, side / 2)), 255);
        // The mark spans 80 % of the side, centred: a margin of a tenth of
        // the side on either edge, to within the pixel its edge falls in.
        const auto [first, last] = markedColumns(picture);
        EXPECT_LE(std::abs(first - 0.1 * side), 1.0) << first;
        EXPECT_LE(std::abs(last + 1 - 0.9 * side), 1.0) << last;
        const QString artefact = testsupport::artefactPath(QStringLiteral("icon-set"), file.chopped(4));
        QFile::remove(artefact);
        QFile::copy(QDir(icons).filePath(file), artefact);
    }

    users.expectUntouched();
}

}  // namespace

TEST(IconSet, AFolderThatCannotBeWrittenFailsTheRunAndNamesWhatWasMissed) {
    const QTemporaryDir out;
    const QString taken = out.filePath(QStringLiteral("a file, not a folder"));
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Each picture mode names its first and its last file.
    const struct {
        const char* variable;
        const char* first;
        const char* last;
    } modes[] = {
        {"CUEWELL_APPICON", "icon_16x16.png, ", "icon_512x512@2x.png"},
        {"CUEWELL_SNAPSHOT", "setup-0-welcome.png, setup-1-connect.png, ", "prompter-talk.png"},
    };
    for (const auto& [variable, first, last] : modes) {
        SCOPED_TRACE(variable);
        const Ran ran = runProgram({{QString::fromLatin1(variable), taken}});
        ASSERT_TRUE(ran.finished);
        EXPECT_EQ(ran.status, QProcess::NormalExit);
        EXPECT_EQ(ran.code, 1);
        EXPECT_EQ(ran.out, QByteArray());
        const QString said = QString::fromUtf8(ran.err);
        EXPECT_TRUE(said.contains(QStringLiteral("Tavro: could not draw or write ") + QLatin1StringView(first)) &&
                    said.contains(QLatin1StringView(last) + QStringLiteral(" in ") + taken + QStringLiteral(".")))
            << ran.err.constData();
    }
}

// On a full disk every file is said to be missed, and none is left empty
// or cut in the folder; once there is room, the set is made.
TEST(IconSet, AFullDiskFailsTheRunAndLeavesNoEmptyIcons) {
    const QTemporaryDir out;
    const QString icons = out.filePath(QStringLiteral("icons"));
    ASSERT_TRUE(QDir().mkpath(icons));
    testsupport::FullDisk disk(icons, 256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    ASSERT_TRUE(disk.fill());
    const Ran full = runProgram({{QStringLiteral("CUEWELL_APPICON"), icons}});
    ASSERT_TRUE(full.finished);
    EXPECT_EQ(full.status, QProcess::NormalExit);
    EXPECT_EQ(full.code, 1);
    const QString said = QString::fromUtf8(full.err);
    EXPECT_TRUE(said.contains(QStringLiteral("Tavro: could not draw or write icon_16x16.png, ")) &&
                said.contains(QStringLiteral("icon_512x512@2x.png in ") + icons + QStringLiteral(".\n")))
        << full.err.constData();
    for (const QString& file : iconFiles) {
        EXPECT_TRUE(said.contains(file)) << file.toStdString();
    }
    EXPECT_EQ(disk.entries(), QStringList());

    disk.empty();
    const Ran roomy = runProgram({{QStringLiteral("CUEWELL_APPICON"), icons}});
    ASSERT_TRUE(roomy.finished);
    EXPECT_EQ(roomy.code, 0) << roomy.err.constData();
    QStringList made = disk.entries();
    made.sort();
    EXPECT_EQ(made, iconFiles);
}
