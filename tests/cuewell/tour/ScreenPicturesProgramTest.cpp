// The screen pictures as the maker's publishing makes them: the real
// program, started without a display in the test run's home, with its bus
// and keyring, draws every screen in its sample state into a folder it
// makes, says each file it wrote and quits, without reading or changing the
// user's settings or keys; no picture is drawn empty.

#include "BuiltNarration.h"
#include "Cuewell/tour/SnapshotPlan.h"
#include "Cuewell/tour/SnapshotSamples.h"
#include "HarnessProcess.h"
#include "ScreenPictureChecks.h"
#include "UsersThings.h"
#include "support/Artefacts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using harnesstests::Ran;
using harnesstests::runProgram;

namespace {

// The size in points of the pictures whose frame is fixed.
QSize pointsOf(const QString& name) {
    const struct {
        const char* prefix;
        QSize points;
    } sizes[] = {
        {"setup-", {640, 620}},        {"talk-notch-", {700, 760}}, {"language-list", {290, 330}},
        {"intro-", {620, 330}},        {"tour-", {640, 330}},       {"settings-general", {720, 900}},
        {"settings-you-", {720, 860}}, {"settings-", {720, 760}},
    };
    for (const auto& [prefix, points] : sizes) {
        if (name.startsWith(QLatin1StringView(prefix))) {
            return points;
        }
    }
    return {};
}

TEST(ScreenPictures, TheProgramWritesEveryScreenInItsOrderAndLeavesTheUsersSettingsAndKeysAlone) {
    const usersthings::UsersThings users;
    ASSERT_TRUE(users.ready()) << "the test run's keyring is needed";

    const QTemporaryDir out;
    const QString folder = out.filePath(QStringLiteral("made/for/the/screens"));
    const Ran ran = runProgram({{"CUEWELL_SNAPSHOT", folder}}, {}, std::chrono::minutes(4));
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.status, QProcess::NormalExit);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();

    const QStringList names = Snapshots::pictureNames(Snapshots::tourStills(builtNarration()), true);
    QStringList expected;
    for (const QString& name : names) {
        expected.append(QStringLiteral("wrote ") + name + QStringLiteral(".png"));
    }
    EXPECT_EQ(ran.lines(), expected);

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        const QString artefact = testsupport::artefactPath(QStringLiteral("screen-pictures"), name);
        QFile::remove(artefact);
        QFile::copy(file, artefact);
        if (const QSize points = pointsOf(name); points.isValid()) {
            EXPECT_EQ(picture.size(), points * 2);
        }
        EXPECT_TRUE(screenchecks::drawsItsView(picture, name)) << qPrintable(screenchecks::describe(picture));
    }

    users.expectUntouched();
}

}  // namespace
