/*
 * Exercises the ways of writing to disk: replacing a file whole, publishing it once, appending to
 * it, and creating folders. Most tests set a wider umask while they run, then compare the outcome
 * returned, the bytes and mode on disk, and the names left behind, so that a forgotten temporary
 * file is noticed. The umask belongs to the whole process, so nothing else in it should be
 * creating files meanwhile.
 */
#include "Platform/files/AppendOnlyFile.h"
#include "Platform/files/DurableReplace.h"
#include "Platform/files/PrivateFolders.h"
#include "Platform/files/WriteOnce.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The marker keeps a file that cannot be opened from passing for an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Follows links, as stat does, so for a link it gives the mode of the file behind it. The mask
// keeps the permission bits with setuid, setgid and sticky; -1 on failure equals no real mode.
int modeOf(const QString& path) {
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? int(found.st_mode & 07777) : -1;
}

// The program's own umask (077) would hide a mode that is too open.
class OpenUmask {
public:
    // umask() returns the old mask as it sets the new one, so a single call both saves and changes
    // it. Under 022 a file asked for as 0666 comes out as 0644.
    OpenUmask() : saved_(::umask(022)) {}
    ~OpenUmask() { ::umask(saved_); }
    // A copy would put the saved mask back a second time, possibly while another guard is in
    // force.
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t saved_;
};

// Hidden names must be listed, since the temporary files in these tests start with a dot.
QStringList namesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(DurableReplace, ReplacesWholeAndLeavesNoTemporaryFile) {
    OpenUmask umask;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ledger.json"));
    ASSERT_TRUE(platform::replaceDurably(target, dir.filePath(QStringLiteral(".ledger.json.1")), "{\"a\":1}").ok());
    // The first call made the target where none was; this one finds it there, so both cases are
    // covered. The shorter contents would also show any rest of the old ones.
    ASSERT_TRUE(platform::replaceDurably(target, dir.filePath(QStringLiteral(".ledger.json.2")), "{}").ok());
    EXPECT_EQ(contents(target), "{}");
    EXPECT_EQ(modeOf(target), 0600);
    EXPECT_EQ(namesIn(dir), QStringList{QStringLiteral("ledger.json")});
}

TEST(DurableReplace, AFailedReplaceKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ledger.json"));
    ASSERT_TRUE(platform::replaceDurably(target, dir.filePath(QStringLiteral(".t1")), "old").ok());
    // A temporary name that is taken is never written through.
    QFile taken(dir.filePath(QStringLiteral(".t2")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const platform::Outcome<platform::PosixError> refused =
        platform::replaceDurably(target, dir.filePath(QStringLiteral(".t2")), "new");
    ASSERT_FALSE(refused.ok());
    // EEXIST is what an exclusive create reports for a name that is there, even when the file is
    // empty as here.
    EXPECT_EQ(refused.error().number, EEXIST);
    EXPECT_EQ(contents(target), "old");
    // A target that is a folder cannot be replaced; the temporary file goes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(
        platform::replaceDurably(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral(".t3")), "new")
            .ok());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral(".t3"))));
}

TEST(DurableReplace, ByPathAloneReplacesTheFileALinkLeadsTo) {
    OpenUmask umask;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dotfiles")));
    const QString kept = dir.filePath(QStringLiteral("dotfiles/tavro.desktop"));
    const QString link = dir.filePath(QStringLiteral("tavro.desktop"));
    ASSERT_TRUE(platform::replaceDurably(kept, "old").ok());
    ASSERT_TRUE(QFile::link(kept, link));
    ASSERT_TRUE(platform::replaceDurably(link, "new").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(kept), "new");
    EXPECT_EQ(modeOf(kept), 0600);
    // namesIn() sees only the top folder, so the folder of the real file is listed as well: a
    // temporary file could be left in either.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tavro.desktop")});
    EXPECT_EQ(namesIn(dir), (QStringList{QStringLiteral("dotfiles"), QStringLiteral("tavro.desktop")}));
}

TEST(DurableReplace, AFileForOthersIsMadeAsTheUmaskLets) {
    OpenUmask umask;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("icon_16x16.png"));
    ASSERT_TRUE(platform::replaceDurably(target, "old").ok());
    ASSERT_EQ(modeOf(target), 0600);
    // The target is 0600 at this point, so the 0644 below shows that the old file's mode is not
    // carried over: 0666 without the bits of 022 is 0644.
    ASSERT_TRUE(platform::replaceDurably(target, "new", platform::Readers::asTheUmaskLets).ok());
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(modeOf(target), 0644);
    EXPECT_EQ(namesIn(dir), QStringList{QStringLiteral("icon_16x16.png")});
}

TEST(WriteOnce, PublishesOnceAndNeverReplaces) {
    OpenUmask umask;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.res.json"));
    EXPECT_EQ(platform::writeOnce(target, dir.filePath(QStringLiteral(".1.tmp")), "first"),
              platform::WriteOnceResult::written);
    // Another temporary name is used, so the refusal can only come from the target being there.
    EXPECT_EQ(platform::writeOnce(target, dir.filePath(QStringLiteral(".2.tmp")), "second"),
              platform::WriteOnceResult::alreadyThere);
    EXPECT_EQ(contents(target), "first");
    EXPECT_EQ(modeOf(target), 0600);
    // With the parent folder missing nothing can be written, which must be told apart from a
    // target that was already published.
    EXPECT_EQ(platform::writeOnce(dir.filePath(QStringLiteral("missing/a.res.json")),
                                  dir.filePath(QStringLiteral("missing/.3.tmp")), "x"),
              platform::WriteOnceResult::failed);
    // Neither temporary name is left, after the write that succeeded or after the one that was
    // refused.
    EXPECT_EQ(namesIn(dir), QStringList{QStringLiteral("a.res.json")});
}

TEST(AppendOnlyFile, CreatesPrivatelyAndAppends) {
    OpenUmask umask;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    ASSERT_TRUE(platform::appendToFile(path, "one\n").ok());
    ASSERT_TRUE(platform::appendToFile(path, "two\n").ok());
    EXPECT_EQ(contents(path), "one\ntwo\n");
    EXPECT_EQ(modeOf(path), 0600);
    // Only the file is created when missing, not the folder above it.
    EXPECT_EQ(platform::appendToFile(dir.filePath(QStringLiteral("none/log")), "x").error().number, ENOENT);
}

TEST(PrivateFolders, CreatesEveryMissingFolderPrivately) {
    OpenUmask umask;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("open")));
    // This makes 0705, which is neither the private 0700 nor the 0755 that the umask would give,
    // so any change to a folder that was already there is noticed below.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("open")), QFile::ReadOwner | QFile::WriteOwner |
                                                                                QFile::ExeOwner | QFile::ReadOther |
                                                                                QFile::ExeOther));
    ASSERT_TRUE(platform::createPrivateFolders(dir.filePath(QStringLiteral("open/a/b"))).ok());
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("open"))), 0705);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("open/a"))), 0700);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("open/a/b"))), 0700);
    // Folders that are all there already count as success, and a trailing slash does not matter.
    EXPECT_TRUE(platform::createPrivateFolders(dir.filePath(QStringLiteral("open/a/b/"))).ok());

    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Something being at the path is not enough: a plain file there is an error, and so is one in
    // the middle of the path, as the next check shows.
    EXPECT_EQ(platform::createPrivateFolders(dir.filePath(QStringLiteral("file"))).error().number, ENOTDIR);
    EXPECT_EQ(platform::createPrivateFolders(dir.filePath(QStringLiteral("file/below"))).error().number, ENOTDIR);
}

}  // namespace
