#include "HelvaneKit/phonebridge/PhoneCommandLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QDateTime start = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);

PhoneCommandLogEntry entry(const QString& id, int minute, const QString& folder, std::optional<qint32> exit,
                           std::optional<QString> note = std::nullopt) {
    return PhoneCommandLogEntry{
        id, start.addSecs(60 * minute), QStringLiteral("Ada's iPhone"), folder, "ls", exit, std::move(note)};
}

QStringList idsOf(const std::vector<PhoneCommandLogEntry>& entries) {
    QStringList ids;
    for (const PhoneCommandLogEntry& e : entries) {
        ids.append(e.id);
    }
    return ids;
}

class CommandLogTest : public ::testing::Test {
protected:
    void appendRaw(const QByteArray& bytes) const {
        QFile file(log.url());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    QTemporaryDir dir;
    PhoneCommandLog log{dir.filePath(QStringLiteral("phone/history/commands.jsonl"))};
};

TEST_F(CommandLogTest, WritesOneSortedJsonLinePerEventPrivately) {
    const mode_t saved = ::umask(022);
    log.append(entry(QStringLiteral("c1"), 0, QStringLiteral("/home/u/code"), std::nullopt, QStringLiteral("started")));
    log.append(entry(QStringLiteral("c1"), 1, QStringLiteral("/home/u/code"), 0));
    ::umask(saved);
    QFile file(log.url());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "{\"at\":\"2026-01-31T09:05:07.250Z\",\"command\":\"ls\",\"device\":\"Ada's iPhone\","
              "\"folder\":\"/home/u/code\",\"id\":\"c1\",\"note\":\"started\"}\n"
              "{\"at\":\"2026-01-31T09:06:07.250Z\",\"command\":\"ls\",\"device\":\"Ada's iPhone\",\"exit\":0,"
              "\"folder\":\"/home/u/code\",\"id\":\"c1\"}\n");
    struct stat found {};
    ASSERT_EQ(::stat(QFile::encodeName(log.url()).constData(), &found), 0);
    EXPECT_EQ(found.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("phone"))).constData(), &found), 0);
    EXPECT_EQ(found.st_mode & 0777, 0700u);
}

TEST_F(CommandLogTest, TheNewestLineOfEachCommandWins) {
    log.append(entry(QStringLiteral("c1"), 0, QStringLiteral("/a"), std::nullopt, QStringLiteral("started")));
    appendRaw("{\"id\":\"torn\",\"at\":\"2026-01-31T09\n");
    appendRaw("not json at all\n");
    appendRaw("{\"at\":\"2026-01-31T09:05:07Z\",\"command\":\"ls\",\"device\":\"d\",\"id\":\"no-folder\"}\n");
    log.append(entry(QStringLiteral("c1"), 1, QStringLiteral("/a"), 0));
    log.append(entry(QStringLiteral("c2"), 2, QStringLiteral("/b"), std::nullopt));
    appendRaw(
        "{\"at\":\"2026-01-31T09:08:07Z\",\"command\":\"ls\",\"device\":\"d\",\"folder\":\"/c\",\"id\":\"c3\"}\n");
    const std::vector<PhoneCommandLogEntry> entries = log.entries(10);
    EXPECT_EQ(idsOf(entries), (QStringList{"c3", "c2", "c1"}));
    EXPECT_EQ(entries[2], entry(QStringLiteral("c1"), 1, QStringLiteral("/a"), 0));
    EXPECT_EQ(entries[0].exit, std::nullopt);
    EXPECT_EQ(entries[0].note, std::nullopt);
    EXPECT_TRUE(PhoneCommandLog(dir.filePath(QStringLiteral("none.jsonl"))).entries(10).empty());
}

TEST_F(CommandLogTest, ReadsOnlyAsManyLinesAsItNeeds) {
    for (int i = 0; i < 10; ++i) {
        const QString id = QStringLiteral("c%1").arg(i);
        log.append(entry(id, 2 * i, QStringLiteral("/a"), std::nullopt, QStringLiteral("started")));
        log.append(entry(id, 2 * i + 1, QStringLiteral("/a"), 0));
    }
    EXPECT_EQ(idsOf(log.entries(2)), (QStringList{"c9", "c8"}));
    EXPECT_EQ(log.entries(2)[0].exit, 0);
    EXPECT_EQ(log.entries(100).size(), 10u);
    EXPECT_TRUE(log.entries(0).empty());
}

TEST_F(CommandLogTest, RecentFoldersOfFinishedCommandsInsideTheAllowedOnes) {
    log.append(entry(QStringLiteral("c1"), 0, QStringLiteral("/home/u/code/app"), 0));
    log.append(entry(QStringLiteral("c2"), 1, QStringLiteral("/home/u/codebase"), 0));
    log.append(entry(QStringLiteral("c3"), 2, QStringLiteral("/home/u/code"), 1));
    log.append(entry(QStringLiteral("c4"), 3, QStringLiteral("/home/u/code/app"), 0));
    log.append(entry(QStringLiteral("c5"), 4, QStringLiteral("/home/u/code/lib"), 2));
    // Finished once, then its newest line has no exit: not counted.
    log.append(entry(QStringLiteral("c5"), 5, QStringLiteral("/home/u/code/lib"), std::nullopt));
    log.append(entry(QStringLiteral("c6"), 6, QStringLiteral("/home/u/code/refused"), std::nullopt));
    const QStringList allowed{QStringLiteral("/home/u/code/")};
    EXPECT_EQ(log.recentFolders(allowed, 5), (QStringList{"/home/u/code/app", "/home/u/code"}));
    EXPECT_EQ(log.recentFolders(allowed, 1), QStringList{"/home/u/code/app"});
    EXPECT_TRUE(log.recentFolders({}, 5).isEmpty());
}

}  // namespace
