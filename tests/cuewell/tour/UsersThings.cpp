/*
 * Puts a known settings file and a linked key in place, records what the user's folders and
 * keyring hold, and later compares the same places with that record. The constructor must finish
 * before the run under test starts, and expectUntouched is called once that run has ended. Both go
 * through the same readers, so a difference comes from the disk or the keyring.
 */
#include "UsersThings.h"

#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace usersthings {

namespace {

std::optional<QByteArray> storedClaudeKey() {
    platform::SecretServiceKeyStore store;
    const auto read = testsupport::await(store.read(QStringLiteral("app.cuewell.keys"), QStringLiteral("claude")));
    return read.ok() ? read.value() : std::nullopt;
}

// Every file below the user's config, data, state and cache folders with
// its contents.
QMap<QString, QByteArray> usersFiles() {
    QMap<QString, QByteArray> files;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const QString root = qEnvironmentVariable(variable);
        QDirIterator found(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            QFile file(path);
            // Folders, and files that can't be opened, are entered with empty contents, so a new
            // empty folder still shows as a new path.
            files.insert(path,
                         found.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
    }
    return files;
}

QString settingsFile() {
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf"));
}

}  // namespace

UsersThings::UsersThings() : file_(settingsFile()) {
    QDir().mkpath(QFileInfo(file_).path());
    {
        // The inner block closes the file, which flushes it, before usersFiles reads it back
        // below.
        QFile file(file_);
        written_ = file.open(QIODevice::WriteOnly) && file.write(settings()) == settings().size();
    }
    key_ = storedClaudeKey();
    keyring_ = harnesstests::keyringFiles();
    files_ = usersFiles();
}

QByteArray UsersThings::settings() {
    return "[prompter]\nlanguage=de-DE\ntalk=Sentinel words.\n\n[cuewell]\nonboarded=true\nme.name=Sentinel Name\n";
}

void UsersThings::expectUntouched() const {
    QFile file(file_);
    EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), settings());
    EXPECT_EQ(storedClaudeKey(), key_);
    // A failed read and an absent key both give nullopt, so two of them would compare equal above;
    // this line rules that out.
    EXPECT_TRUE(key_.has_value());
    EXPECT_EQ(harnesstests::keyringFiles(), keyring_);
    const QMap<QString, QByteArray> now = usersFiles();
    EXPECT_EQ(now.keys(), files_.keys());
    EXPECT_TRUE(now == files_);
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Tavro dev"));
    EXPECT_EQ(runtime.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

}  // namespace usersthings
