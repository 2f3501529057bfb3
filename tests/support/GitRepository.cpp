/*
 * Runs git as a child process in a folder confined to the test's root and turns failures into
 * failures of the running test. The constructor settles the folder once; git() refuses to run if
 * that left it empty, and otherwise sets up a new process with its own environment for each call
 * and waits for it. write() puts files in the same folder for later commands to find.
 */
#include "support/GitRepository.h"

#include "HelvaneKit/canvas/CanvasPaths.h"
#include "Platform/process/ChildProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int timeLimitMs = 30000;

}  // namespace

GitRepository::GitRepository(const QString& root, const QString& folder, const QString& home) : home_(home) {
    QDir().mkpath(folder);
    const platform::Result<QString> confined = CanvasPaths::confine(folder, {root});
    // An ASSERT cannot be used in a constructor, so the object is made all the same, with an empty
    // folder that git() checks for.
    EXPECT_TRUE(confined.ok()) << folder.toStdString();
    folder_ = confined.ok() ? confined.value() : QString();
}

QByteArray GitRepository::git(const QStringList& arguments, const QDateTime& when) const {
    if (folder_.isEmpty()) {
        ADD_FAILURE() << "git outside the allowed folder";
        return {};
    }
    // Begins empty instead of as a copy of the test's environment, so git sees just the variables
    // inserted here.
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", home_);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("TZ", "UTC");
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    environment.insert("GIT_TERMINAL_PROMPT", "0");
    environment.insert("GIT_AUTHOR_NAME", "Test");
    environment.insert("GIT_AUTHOR_EMAIL", "test@example.invalid");
    environment.insert("GIT_COMMITTER_NAME", "Test");
    environment.insert("GIT_COMMITTER_EMAIL", "test@example.invalid");
    if (when.isValid()) {
        // The @ marks seconds since the epoch, so one day after it gives "@86400 +0000", whatever
        // zone `when` was in.
        const QString stamp = QString("@%1 +0000").arg(when.toSecsSinceEpoch());
        environment.insert("GIT_AUTHOR_DATE", stamp);
        environment.insert("GIT_COMMITTER_DATE", stamp);
    }

    QProcess process;
    process.setProgram("/usr/bin/git");
    // Settings given with -c outrank the repository's own configuration. They must stand before
    // the subcommand, which is the first of the caller's arguments.
    process.setArguments(QStringList{"-c", "core.fsmonitor=false", "-c", "core.hooksPath=/dev/null", "--no-pager",
                                     "--no-optional-locks"} +
                         arguments);
    process.setWorkingDirectory(folder_);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    platform::startInOwnGroup(process);
    process.start();
    if (!process.waitForStarted() || !process.waitForFinished(timeLimitMs)) {
        platform::endNow(process);
        ADD_FAILURE() << "git " << arguments.join(' ').toStdString() << " did not finish";
        return {};
    }
    const QByteArray said = process.readAllStandardOutput();
    // A non-zero exit fails the test without stopping it, and the output is still returned.
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << "git " << arguments.join(' ').toStdString() << ": " << process.readAllStandardError().toStdString();
    return said;
}

void GitRepository::write(const QString& path, const QByteArray& content) const {
    const QString full = QDir(folder_).filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    file.write(content);
}
