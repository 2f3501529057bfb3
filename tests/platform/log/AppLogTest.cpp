/*
 * Points the process-wide log at a file in a temporary folder, writes entries and reads the file
 * back to check format, order, size limit and escaping. The log's target is shared state, so the
 * fixture sets it before each test and resets it afterwards. Entries need not be on disk when
 * info() returns, which is why reads go through a flush first. The last test leaves the fixture
 * out to see what the log does with no file chosen.
 */
#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AppLogTest : public ::testing::Test {
protected:
    void SetUp() override { AppLog::useFile(file); }
    // Runs before the members are destroyed, so the log has let go of the file by the time its
    // folder is deleted.
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
    }

    QByteArray contents() {
        AppLog::flush();
        QFile log(file);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Gives the file an exact size without logging; opening it for writing alone also empties what
    // an earlier step left there.
    void fill(qint64 size) {
        QFile log(file);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        ASSERT_TRUE(log.resize(size));
    }

    // Must stay declared before the file path, whose initialiser uses it.
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("app.log"));
};

TEST_F(AppLogTest, TheFirstEntryCreatesAPrivateFileHoldingExactlyThatLine) {
    AppLog::info(QStringLiteral("subscription: codex ready"));
    const QByteArray log = contents();
    static const QRegularExpression line(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ subscription: codex ready\\n$"));
    EXPECT_TRUE(line.match(QString::fromUtf8(log)).hasMatch()) << log.constData();
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(AppLogTest, ASwitchReturnsWithTheEarlierEntriesWrittenSoTheirFolderCanGo) {
    QTemporaryDir earlier;
    const QString earlierFile = earlier.filePath(QStringLiteral("app.log"));
    AppLog::useFile(earlierFile);
    for (int i = 0; i < 2000; ++i) {
        AppLog::info(QString::number(i));
    }
    // No flush comes before this on purpose: the switch itself has to wait until all 2000 entries
    // are in the old file.
    AppLog::useFile(file);
    QFile log(earlierFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count('\n'), 2000);
    log.close();
    EXPECT_TRUE(earlier.remove()) << "nothing writes into the folder after the switch";
    AppLog::info(QStringLiteral("later"));
    EXPECT_TRUE(contents().endsWith(" later\n"));
    EXPECT_FALSE(QFileInfo::exists(earlierFile));
}

TEST_F(AppLogTest, KeepsTheOrderOfEntriesAndTheirTextUnchanged) {
    AppLog::info(QString());
    AppLog::info(QStringLiteral("one line ü"));
    for (int i = 0; i < 50; ++i) {
        AppLog::info(QString::number(i));
    }
    const QStringList lines = QString::fromUtf8(contents()).split(u'\n');
    // The empty entry, the "ü" line, 50 numbers, and the empty piece that split() leaves after the
    // final newline: 53.
    ASSERT_EQ(lines.size(), 1 + 1 + 50 + 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Z ")));
    // An empty entry still gets its line: a 20-character time stamp ending in Z, plus one space.
    EXPECT_EQ(lines[0].size(), 21);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Z one line ü")));
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(lines[2 + i].endsWith(u' ' + QString::number(i)));
    }
    EXPECT_EQ(lines.last(), QString());
}

TEST_F(AppLogTest, AFileAtTheLimitGrowsAndOnePastItStartsAgain) {
    // The size is checked before the write, and exactly the limit still passes, so the file may
    // end up larger than the limit by an entry.
    fill(AppLog::limit);
    AppLog::info(QStringLiteral("appended"));
    const QByteArray grown = contents();
    EXPECT_GT(grown.size(), AppLog::limit);
    EXPECT_TRUE(grown.endsWith(" appended\n"));

    fill(AppLog::limit + 1);
    AppLog::info(QStringLiteral("fresh"));
    const QByteArray fresh = contents();
    // Prefix 21, "fresh" 5, newline 1: 27 bytes, so nothing of the old content remains.
    EXPECT_EQ(fresh.size(), 21 + 5 + 1);
    EXPECT_TRUE(fresh.endsWith(" fresh\n"));
}

// Text from outside (a peer's message type, an error body) can neither forge
// a line of its own nor push the history out of the file.
TEST_F(AppLogTest, ControlCharactersAreEscapedAndLongEntriesCut) {
    AppLog::info(QStringLiteral("prompter: ElevenLabs error\n2026-12-17T10:00:00Z prompter: forged\r\t\x1b[2J\u2028"));
    AppLog::info(QString(100'000, u'x'));
    const QStringList lines = QString::fromUtf8(contents()).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral("Z prompter: ElevenLabs error\\n2026-12-17T10:00:00Z prompter: forged\\r\\t\\x1b[2J\\x2028")))
        << qPrintable(lines[0]);
    // The prefix is not counted against the longest entry, and the ellipsis that marks the cut
    // comes on top of it.
    EXPECT_EQ(lines[1].size(), 21 + AppLog::longestEntry + 1);
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
}

// A plain TEST, so no fixture calls useFile() here and the entry has no file to go to.
TEST(AppLogUnderTest, WritesNothingAndMakesNoFolder) {
    ASSERT_TRUE(AppLog::testing());
    AppLog::info(QStringLiteral("prompter: nobody should see this"));
    AppLog::flush();
    EXPECT_FALSE(QFileInfo::exists(platform::Places::xdgStateHome() + u'/' + platform::Places::productFolder()));
}

}  // namespace
