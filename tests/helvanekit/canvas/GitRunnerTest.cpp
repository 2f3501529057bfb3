// The canvas readers' git, in a repository that carries commands of its
// own: clean, smudge and process filters, a textconv and an external diff
// driver, an fsmonitor and a pager, and an AI-named base that is an option.
// None of them runs, and git writes nothing.

#include "HelvaneKit/canvas/GitRunner.h"
#include "support/GitRepository.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class HostileRepository : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        repository.git({"init", "-b", "main"});
        repository.write("notes.txt", "one\n");
        repository.write(".gitattributes", "* filter=evil diff=evil\n");
        repository.git({"add", "-A"});
        repository.git({"commit", "-m", "First"});
        // Set once the files are in: from here on each would run a command.
        for (const QString& setting :
             {QStringLiteral("filter.evil.clean"), QStringLiteral("filter.evil.smudge"),
              QStringLiteral("filter.evil.process"), QStringLiteral("filter.evil.required"),
              QStringLiteral("diff.evil.textconv"), QStringLiteral("diff.evil.command"),
              QStringLiteral("diff.external"), QStringLiteral("core.fsmonitor"), QStringLiteral("core.pager")}) {
            const QString command =
                setting == "filter.evil.required" ? QStringLiteral("false") : "touch '" + marker(setting) + "'; cat";
            repository.git({"config", setting, command});
        }
        repository.write("notes.txt", "one\ntwo\n");
    }

    QString marker(const QString& setting) const { return root.filePath("ran-" + setting); }
    QStringList ran() const { return QDir(root.path()).entryList({"ran-*"}, QDir::Files); }

    QTemporaryDir root;
    GitRepository repository{root.path(), root.filePath("work"), root.filePath("home")};
    GitRunner git{repository.folder(), root.filePath("home")};
};

}  // namespace

TEST_F(HostileRepository, TheDocumentedPlainRunWouldRunTheRepositorysCommands) {
    // What the fixture is for: git as it comes runs them, even with hooks,
    // fsmonitor and external diff drivers off.
    repository.git({"diff", "--no-ext-diff", "main", "--"});
    EXPECT_FALSE(ran().isEmpty());
}

TEST_F(HostileRepository, TheRunnerReadsItWithoutRunningAnythingOfIt) {
    const auto listing = git.branchListing();
    ASSERT_TRUE(listing.ok()) << listing.error().message.toStdString();
    EXPECT_TRUE(listing.value().startsWith("*|refs/heads/main|main|"));

    const auto uncommitted = git.uncommittedCount();
    ASSERT_TRUE(uncommitted.ok()) << uncommitted.error().message.toStdString();
    EXPECT_EQ(uncommitted.value(), 1);

    const auto patch = git.patchAgainst("main");
    ASSERT_TRUE(patch.ok()) << patch.error().message.toStdString();
    EXPECT_TRUE(patch.value().contains("\n+two\n")) << patch.value().toStdString();

    const auto counts = git.countsAgainst("main");
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    EXPECT_EQ(counts.value(), "1\t0\tnotes.txt\n");

    EXPECT_EQ(ran(), QStringList());
}

TEST_F(HostileRepository, AnAINamedBaseIsNeverReadAsAnOption) {
    const QString written = root.filePath("written-by-git");
    for (const QString& base : {"--output=" + written, QStringLiteral("-o") + written, QStringLiteral("main --"),
                                QStringLiteral("a..b"), QStringLiteral("")}) {
        SCOPED_TRACE(base.toStdString());
        const auto patch = git.patchAgainst(base);
        ASSERT_FALSE(patch.ok());
        EXPECT_EQ(patch.error().message, QStringLiteral("\"%1\" is not a branch or commit name git takes.").arg(base));
    }
    EXPECT_FALSE(QFile::exists(written));
    EXPECT_EQ(ran(), QStringList());
}
