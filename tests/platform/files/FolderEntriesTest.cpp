/*
 * Lists real temporary folders through an open handle and checks what the visitor is given and
 * what the listing returns. The visitor steers the walk: true asks for the next entry and false
 * ends it. Ending early still counts as success, so a false result is left to mean that the folder
 * could not be listed.
 */
#include "Platform/files/FolderEntries.h"
#include "Platform/files/CanonicalPath.h"
#include "Platform/files/DirectoryHandle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

TEST(FolderEntries, ListsWhatTheFolderHoldsWithoutFollowingLinks) {
    QTemporaryDir dir;
    const QString root = platform::canonicalPath(dir.path()).value_or(QString());
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("folder")));
    QFile file(root + QStringLiteral("/file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("12345"), 5);
    // The 250 milliseconds catch a time that was cut to whole seconds on the way.
    const QDateTime written(QDate(2025, 6, 1), QTime(12, 30, 15, 250), Qt::UTC);
    // Flushed before the time is set: bytes still in the buffer would be written on close and move
    // the modification time to now.
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/folder"), root + QStringLiteral("/folder-link")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/missing"), root + QStringLiteral("/dangling")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/file.txt"), root + QStringLiteral("/.hidden")));

    auto folder = platform::DirectoryHandle::open(root);
    ASSERT_TRUE(folder.ok());
    std::map<QString, platform::FolderEntry> seen;
    // Entries are collected by name because a folder gives them in no promised order.
    EXPECT_TRUE(platform::visitFolderEntries(*folder, [&](const platform::FolderEntry& entry) {
        seen.emplace(entry.name, entry);
        return true;
    }));
    // The folder, the file and the three links; the entries . and .. are not passed on.
    ASSERT_EQ(seen.size(), 5u);
    using Type = platform::FolderEntry::Type;
    EXPECT_EQ(seen.at(QStringLiteral("folder")).type, Type::directory);
    EXPECT_EQ(seen.at(QStringLiteral("folder-link")).type, Type::symbolicLink);
    EXPECT_EQ(seen.at(QStringLiteral("dangling")).type, Type::symbolicLink);
    const platform::FolderEntry& plain = seen.at(QStringLiteral("file.txt"));
    EXPECT_EQ(plain.type, Type::file);
    EXPECT_EQ(plain.size, 5);
    EXPECT_EQ(plain.modified, written);
    EXPECT_EQ(seen.at(QStringLiteral(".hidden")).type, Type::symbolicLink);
}

TEST(FolderEntries, StopsWhenAskedAndReportsAFolderItCannotList) {
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i) {
        QFile file(dir.filePath(QStringLiteral("f%1").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto folder = platform::DirectoryHandle::open(dir.path());
    ASSERT_TRUE(folder.ok());
    int visited = 0;
    // The first visit compares 1 < 2 and goes on, the second compares 2 < 2 and stops, with three
    // files still unvisited.
    EXPECT_TRUE(platform::visitFolderEntries(*folder, [&](const platform::FolderEntry&) { return ++visited < 2; }));
    EXPECT_EQ(visited, 2);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    // Opened while its rights are still in place, so that the refusal comes from the listing and
    // not from the open.
    auto closed = platform::DirectoryHandle::open(dir.filePath(QStringLiteral("closed")));
    ASSERT_TRUE(closed.ok());
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFileDevice::WriteOwner));
    // Root may list a folder whatever its mode, so the check would fail there.
    if (::geteuid() != 0) {
        EXPECT_FALSE(platform::visitFolderEntries(*closed, [](const platform::FolderEntry&) { return true; }));
    }
    // The rights are given back so that the temporary folder can be cleared away.
    QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(FolderEntries, TheEarliestTimeSortsBeforeEveryRealOne) {
    EXPECT_TRUE(platform::earliestTime().isValid());
    EXPECT_LT(platform::earliestTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_LT(platform::earliestTime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
}

}  // namespace
