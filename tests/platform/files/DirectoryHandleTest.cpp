/*
 * Checks, on real temporary folders, that an opened folder handle reports where its folder is now,
 * which paths it refuses and with which errno, and how a path is made canonical. Each test first
 * resolves its temporary folder through real(), because the expected answers are resolved paths
 * and the temporary folder may itself lie behind a link.
 */
#include "Platform/files/DirectoryHandle.h"
#include "Platform/files/CanonicalPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A path that cannot be resolved becomes a text no absolute path equals, so the failure shows in
// the mkdir or comparison that follows.
QString real(const QString& path) {
    return platform::canonicalPath(path).value_or(QStringLiteral("<none>"));
}

TEST(DirectoryHandle, KnowsWhereItsFolderIsNow) {
    QTemporaryDir dir;
    const QString root = real(dir.path());
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("before")));
    auto opened = platform::DirectoryHandle::open(root + QStringLiteral("/before"));
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened->currentPath(), root + QStringLiteral("/before"));

    // The name the handle was opened by is gone after this, so a path merely remembered from
    // open() would fail the next check.
    ASSERT_TRUE(QDir(root).rename(QStringLiteral("before"), QStringLiteral("after")));
    EXPECT_EQ(opened->currentPath(), root + QStringLiteral("/after"));

    // Linux lets an open folder be removed. The answer is then the last path with a suffix, and no
    // longer a path to open.
    ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("after")));
    EXPECT_EQ(opened->currentPath(), root + QStringLiteral("/after (deleted)"));
}

TEST(DirectoryHandle, OpensOnlyARealFolder) {
    QTemporaryDir dir;
    const QString root = real(dir.path());
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("target")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/target"), root + QStringLiteral("/link")));
    QFile file(root + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A link as the last component: Linux says ENOTDIR where only a folder
    // is asked for.
    EXPECT_EQ(platform::DirectoryHandle::open(root + QStringLiteral("/link")).error().number, ENOTDIR);
    EXPECT_EQ(platform::DirectoryHandle::open(root + QStringLiteral("/file")).error().number, ENOTDIR);
    EXPECT_EQ(platform::DirectoryHandle::open(root + QStringLiteral("/missing")).error().number, ENOENT);
    // A link higher up is followed; the handle then says where it led.
    auto throughLink = platform::DirectoryHandle::open(root + QStringLiteral("/link/."));
    ASSERT_TRUE(throughLink.ok());
    EXPECT_EQ(throughLink->currentPath(), root + QStringLiteral("/target"));
}

TEST(CanonicalPath, ResolvesLinksAndDotsOfExistingPaths) {
    QTemporaryDir dir;
    const QString root = real(dir.path());
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("a/b")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a"), root + QStringLiteral("/l")));
    // The link l leads to a, so the walk goes a/b, back to a, and to a/b again; the trailing dot
    // and slash drop out.
    EXPECT_EQ(platform::canonicalPath(root + QStringLiteral("/l/b/../b/./")), root + QStringLiteral("/a/b"));
    EXPECT_EQ(platform::canonicalPath(root + QStringLiteral("/a/missing")), std::nullopt);
    // An empty path is not taken for the current folder.
    EXPECT_EQ(platform::canonicalPath(QString()), std::nullopt);
}

}  // namespace
