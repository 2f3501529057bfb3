/*
 * Checks how ClaudeVoice::find picks a program from a list of names and a list of folders, and
 * which folders ClaudeVoice::folders puts first. The fixture builds small folder trees under a
 * temporary root and fills them with dummy scripts, so the find tests need no real tool installed.
 * The path that tool() returns is the expected answer, so find must build its path the same way.
 */
#include "Cuewell/ai/ClaudeVoice.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ClaudeVoiceTest : public ::testing::Test {
protected:
    QString folder(const QString& name) {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // Makes the folder first, because opening a file for writing does not create its parent. With
    // executable false the file can be read but not run.
    QString tool(const QString& folderName, const QString& name, bool executable = true) {
        const QString path = folder(folderName) + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(executable ? QFileDevice::ReadOwner | QFileDevice::ExeOwner : QFileDevice::ReadOwner);
        return path;
    }

    QTemporaryDir root;
};

TEST_F(ClaudeVoiceTest, AnEarlierFolderWins) {
    const QString local = tool(QStringLiteral("local"), QStringLiteral("claude"));
    tool(QStringLiteral("usr-local"), QStringLiteral("claude"));
    EXPECT_EQ(ClaudeVoice::find({QStringLiteral("claude")},
                                {folder(QStringLiteral("local")), folder(QStringLiteral("usr-local"))}),
              local);
}

TEST_F(ClaudeVoiceTest, TheFirstNameWinsInEveryFolderBeforeTheSecondIsTried) {
    tool(QStringLiteral("first"), QStringLiteral("gemini"));
    // The gemini file sits in the folder searched first and still loses, so the order of names
    // outranks the order of folders.
    const QString agy = tool(QStringLiteral("second"), QStringLiteral("agy"));
    EXPECT_EQ(ClaudeVoice::find({QStringLiteral("agy"), QStringLiteral("gemini")},
                                {folder(QStringLiteral("first")), folder(QStringLiteral("second"))}),
              agy);
}

TEST_F(ClaudeVoiceTest, SkipsFilesThatAreNotExecutableFoldersAndMissingFolders) {
    tool(QStringLiteral("plain"), QStringLiteral("codex"), false);
    // A folder can carry the execute bit too, so that bit alone must not make it a match.
    folder(QStringLiteral("dir/codex"));
    const QString codex = tool(QStringLiteral("last"), QStringLiteral("codex"));
    EXPECT_EQ(ClaudeVoice::find({QStringLiteral("codex")},
                                {root.filePath(QStringLiteral("missing")), folder(QStringLiteral("plain")),
                                 folder(QStringLiteral("dir")), folder(QStringLiteral("last"))}),
              codex);
    EXPECT_EQ(ClaudeVoice::find({QStringLiteral("nothing")}, {folder(QStringLiteral("last"))}), std::nullopt);
}

TEST(ClaudeVoiceFolders, StartWithTheUsualInstallFolders) {
    const QStringList folders = ClaudeVoice::folders();
    // Four folders are checked by position below, so five means at least one more follows them.
    ASSERT_GE(folders.size(), 5);
    EXPECT_EQ(folders.mid(0, 4), (QStringList{platform::Places::userHome() + QStringLiteral("/.local/bin"),
                                              QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/usr/local/bin"),
                                              QStringLiteral("/usr/bin")}));
    EXPECT_FALSE(folders.contains(QString()));
}

}  // namespace
