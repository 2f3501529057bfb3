#include "Cuewell/ai/AgentLeftovers.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("the user's files");
}

}  // namespace

// Rules files and sign-in page folders of a run that crashed are gone at the
// next start; other files stay, and a copy of the program that still runs
// keeps its own.
TEST(AgentLeftovers, AreSweptAtStartUnlessAnotherCopyRuns) {
    QTemporaryDir working;
    const auto temporary = platform::Places::privateTempBase();
    ASSERT_TRUE(temporary.ok());
    const QString rules = QDir(working.path()).filePath(AgentLeftovers::rulesPrefix + "1234.md");
    const QString kept = QDir(working.path()).filePath("notes.md");
    touch(rules);
    touch(kept);
    const auto page = platform::Places::makePrivateTempDir(AgentLeftovers::pagePrefix);
    ASSERT_TRUE(page.ok());
    touch(QDir(page.value()).filePath("open"));
    const auto other = platform::Places::makePrivateTempDir("sheet-");
    ASSERT_TRUE(other.ok());

    {
        QLockFile otherCopy(QDir(temporary.value()).filePath("agents.lock"));
        ASSERT_TRUE(otherCopy.tryLock(0));
        EXPECT_EQ(AgentLeftovers::sweep(working.path()), 0);
        EXPECT_TRUE(QFile::exists(rules));
        EXPECT_TRUE(QDir(page.value()).exists());
    }

    EXPECT_EQ(AgentLeftovers::sweep(working.path()), 2);
    EXPECT_FALSE(QFile::exists(rules));
    EXPECT_FALSE(QDir(page.value()).exists());
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(QDir(other.value()).exists());
    QDir(other.value()).removeRecursively();

    // Once per run: what this run makes later is its own.
    touch(rules);
    EXPECT_EQ(AgentLeftovers::sweep(working.path()), 0);
    EXPECT_TRUE(QFile::exists(rules));
}
