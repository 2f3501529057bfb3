/*
 * Checks where the program keeps its folders and that nobody but the owner can enter them, by
 * calling Places and then looking at the real file system. The tests share the process environment
 * and the product folder name, so those that change either put it back, before any assertion that
 * could end the test early. They expect the XDG variables to be set to absolute paths beforehand,
 * since the expected paths are built from them.
 */
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::Places;

namespace {

QFile::Permissions ownerOnly() {
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

// Group and other bits are kept, so equality with ownerOnly() also proves that those have no
// access at all.
QFile::Permissions permissionsOf(const QString& path) {
    // Drop the "user" bits, which repeat the owner's on Linux.
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

}  // namespace

TEST(Places, ProductFoldersLieInTheXdgFoldersAndArePrivate) {
    struct Case {
        const char* variable;
        // The four functions have the same signature, so one loop can call each through a pointer
        // and compare it with its own variable.
        platform::Result<QString> (*folder)();
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", &Places::data},
        {"XDG_STATE_HOME", &Places::state},
        {"XDG_CACHE_HOME", &Places::cache},
        {"XDG_CONFIG_HOME", &Places::config},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        const auto folder = c.folder();
        ASSERT_TRUE(folder.ok()) << qPrintable(folder.error().message);
        EXPECT_EQ(folder.value(), qEnvironmentVariable(c.variable) + QStringLiteral("/Tavro"));
        // The call creates the folder as well as naming it, so it must exist by now.
        EXPECT_TRUE(QFileInfo(folder.value()).isDir());
        EXPECT_EQ(permissionsOf(folder.value()), ownerOnly());
    }
}

TEST(Places, RelativeOrMissingXdgVariablesFallBackBelowHome) {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // A relative path would depend on the current directory, so it must be treated as if the
    // variable were not set.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(Places::xdgStateHome(), Places::userHome() + QStringLiteral("/.local/state"));
    qunsetenv("XDG_STATE_HOME");
    // These checks use EXPECT, which lets the test run on to the line that restores the variable.
    EXPECT_EQ(Places::xdgStateHome(), Places::userHome() + QStringLiteral("/.local/state"));
    qputenv("XDG_STATE_HOME", saved);
}

TEST(Places, DevelopmentBuildsUseTheirOwnProductFolder) {
    Places::setProductFolder(QStringLiteral("Tavro dev"));
    const auto folder = Places::data();
    // The name is static state that later tests see too, so it is set back before the ASSERT,
    // which would leave the test on failure.
    Places::setProductFolder(QStringLiteral("Tavro"));
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(folder.value().endsWith(QStringLiteral("/Tavro dev")));
}

TEST(Places, PrivateTemporaryFoldersAreFreshRandomAndOwnerOnly) {
    // Both calls pass the same prefix, so the two paths can differ only in what is added after it.
    const auto first = Places::makePrivateTempDir(QStringLiteral("pellory-"));
    const auto second = Places::makePrivateTempDir(QStringLiteral("pellory-"));
    ASSERT_TRUE(first.ok()) << qPrintable(first.error().message);
    ASSERT_TRUE(second.ok());
    EXPECT_NE(first.value(), second.value());
    for (const QString& path : {first.value(), second.value()}) {
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("pellory-")));
        // With a usable runtime folder the temporary folders go there. The next test and the last
        // one cover the fallback to the cache.
        EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        EXPECT_EQ(permissionsOf(path), ownerOnly());
    }
}

TEST(Places, TemporaryFoldersFallBackToTheCacheWithoutARuntimeFolder) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // Removed just for the one call and restored before the result is examined.
    qunsetenv("XDG_RUNTIME_DIR");
    const auto folder = Places::makePrivateTempDir(QStringLiteral("cuewell-talk"));
    qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_TRUE(folder.ok()) << qPrintable(folder.error().message);
    EXPECT_TRUE(folder.value().startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tavro/tmp/")));
    EXPECT_EQ(permissionsOf(folder.value()), ownerOnly());
}

TEST(Places, AFileInTheWayIsReportedNotOverwritten) {
    const QString blocker = Places::xdgDataHome() + QStringLiteral("/blocked");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // The path is taken by an ordinary file, so no folder can be made there. The call must fail
    // and leave the file alone, which reading its content back confirms.
    const auto result = Places::ensurePrivateDir(blocker);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.contains(QStringLiteral("not a folder")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}

namespace {

// The mode is set by chmod after creation, because the permissions of a newly made folder are also
// cut by the process's umask.
void makeFolder(const QString& path, mode_t mode) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

}  // namespace

TEST(Places, AnExistingFolderMustBeOurOwnRealFolder) {
    // The first case is a folder we own with mode 0755. It is accepted, and the call narrows it to
    // 0700 instead of refusing it.
    const QString open = Places::xdgDataHome() + QStringLiteral("/opened");
    makeFolder(open, 0755);
    ASSERT_TRUE(Places::ensurePrivateDir(open).ok());
    EXPECT_EQ(permissionsOf(open), ownerOnly()) << "a folder of ours that others could read is closed";

    // The link's target is our own folder with mode 0700 and would pass by itself, so the refusal
    // can only come from the link.
    const QString elsewhere = Places::xdgDataHome() + QStringLiteral("/elsewhere");
    makeFolder(elsewhere, 0700);
    const QString link = Places::xdgDataHome() + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    const auto linked = Places::ensurePrivateDir(link);
    ASSERT_FALSE(linked.ok());
    EXPECT_TRUE(linked.error().message.contains(QStringLiteral("is a link")));

    // Only root may give a folder away. The skip stands after the first two cases, so those are
    // still checked for an ordinary user.
    if (::getuid() != 0) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    const QString foreign = Places::xdgDataHome() + QStringLiteral("/foreign");
    // Open to everyone, so access is not the obstacle. The expected message shows that the owner
    // is what counts.
    makeFolder(foreign, 0777);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    const auto refused = Places::ensurePrivateDir(foreign);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("another user")));
}

TEST(Places, ARuntimeFolderOthersCanEnterIsNotUsedForTemporaryFolders) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString shared = Places::xdgCacheHome() + QStringLiteral("/shared-runtime");
    // The folder is ours, but mode 0777 lets others in, so temporary folders must go to the cache
    // instead.
    makeFolder(shared, 0777);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));
    const auto folder = Places::makePrivateTempDir(QStringLiteral("tavro-"));
    qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_TRUE(folder.ok()) << qPrintable(folder.error().message);
    // Checked apart from the next line because shared itself lies below the cache home: a path in
    // the cache is not enough to show that this folder was avoided.
    EXPECT_FALSE(folder.value().startsWith(shared));
    EXPECT_TRUE(folder.value().startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tavro/tmp/")));
}
