// A working copy's status read from the porcelain real git writes, through
// the canvas's hardened git runner, and from hand-written records.

#include "HelvaneKit/project/LocalRepositoryStatus.h"
#include "HelvaneKit/canvas/GitRunner.h"
#include "support/GitRepository.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh git repository in a temporary folder and reads its status the way the
// program does: GitRunner returns git's records as bytes and fromPorcelain turns them into a
// branch, a commit, an upstream and counts. Tests bring the repository into a state with plain git
// commands and then compare what status() reports. The last test skips git and feeds in records by
// hand, for forms that are hard to produce with a real repository. A file can add to more than one
// count, so the counts are of states and not of files.
class RealRepository : public testing::Test {
protected:
    void SetUp() override {
        // The branch is named here so that the tests don't depend on git's configured default.
        repository.git({"init", "-q", "-b", "main"});
        QDir().mkpath(root.filePath("home"));
    }

    void commitAll(const QString& message) {
        repository.git({"add", "-A"});
        // The counter is raised before each commit, so dates are fixed and one second apart: the
        // first is 1,750,000,001, the next 1,750,000,002.
        repository.git({"commit", "-q", "-m", message}, QDateTime::fromSecsSinceEpoch(1'750'000'000 + ++commits));
    }

    LocalRepositoryStatus status() const {
        const platform::Result<QByteArray> records =
            GitRunner(repository.folder(), root.filePath("home")).statusRecords();
        // The message is read only when the call failed. After a failure the test goes on with
        // empty records, which parse to a default status, so later checks may fail as well.
        EXPECT_TRUE(records.ok()) << (records.ok() ? "" : qPrintable(records.error().message));
        return LocalRepositoryStatus::fromPorcelain(records.valueOr({}));
    }

    QString head() const { return QString::fromUtf8(repository.git({"rev-parse", "HEAD"}).trimmed()); }

    QTemporaryDir root;
    // Must stay below root, whose path its initialiser uses.
    GitRepository repository{root.path(), root.filePath("work"), root.filePath("home")};
    int commits = 0;
};

struct Counts {
    qint64 staged;
    qint64 unstaged;
    qint64 untracked;
    qint64 conflicts;
};

// Each record gets one NUL at its end, as git writes them with -z. An empty string becomes a lone
// NUL, that is, an empty record.
QByteArray nulTerminated(std::initializer_list<const char*> records) {
    QByteArray joined;
    for (const char* record : records) {
        joined += QByteArray(record) + '\0';
    }
    return joined;
}

void expectCounts(const LocalRepositoryStatus& status, Counts counts) {
    EXPECT_EQ(status.staged(), counts.staged);
    EXPECT_EQ(status.unstaged(), counts.unstaged);
    EXPECT_EQ(status.untracked(), counts.untracked);
    EXPECT_EQ(status.conflicts(), counts.conflicts);
}

}  // namespace

TEST_F(RealRepository, BeforeTheFirstCommitThereIsABranchButNoCommit) {
    const LocalRepositoryStatus fresh = status();
    EXPECT_EQ(fresh.branch, "main");
    // Git names the commit "(initial)" until there is one, and that text must not be taken for an
    // id.
    EXPECT_EQ(fresh.commit, std::nullopt);
    EXPECT_EQ(fresh.upstream, std::nullopt);
    EXPECT_EQ(fresh.ahead, std::nullopt);
    expectCounts(fresh, {0, 0, 0, 0});
}

TEST_F(RealRepository, ACleanWorkingCopyAndOneOfEveryKindOfEntry) {
    repository.write("staged-and-changed.txt", "one\n");
    repository.write("changed.txt", "one\n");
    repository.write("moved.txt", "moved\n");
    commitAll("start");
    const LocalRepositoryStatus clean = status();
    EXPECT_EQ(clean.branch, "main");
    EXPECT_EQ(clean.commit, head());
    expectCounts(clean, {0, 0, 0, 0});

    repository.write("staged-and-changed.txt", "two\n");
    repository.git({"add", "staged-and-changed.txt"});
    repository.write("staged-and-changed.txt", "three\n");  // MM
    repository.write("changed.txt", "two\n");               // .M
    repository.write("added.txt", "new\n");
    repository.git({"add", "added.txt"});                             // A.
    repository.git({"mv", "moved.txt", "renamed with a space.txt"});  // R. and its former path
    // A line feed in a name would cut the record in two if records were split at lines; they are
    // split at NUL bytes.
    repository.write("untracked\nwith a line feed.txt", "?\n");
    repository.write("untracked with a space.txt", "?\n");
    const LocalRepositoryStatus busy = status();
    // Staged are MM, A. and R., so 3. Unstaged are MM and .M, so 2. The MM file is in both counts,
    // and the rename counts once although git reports two paths for it.
    expectCounts(busy, {3, 2, 2, 0});
    EXPECT_EQ(busy, LocalRepositoryStatus::fromPorcelain(
                        GitRunner(repository.folder(), root.filePath("home")).statusRecords().valueOr({})));
}

TEST_F(RealRepository, AConflictCountsOnlyAsAConflict) {
    repository.write("both.txt", "base\n");
    commitAll("base");
    const QString base = head();
    repository.write("both.txt", "ours\n");
    commitAll("ours");
    const QString ours = head();
    // The second branch starts at base and not at "ours", so the two sides change the same file
    // independently.
    repository.git({"checkout", "-q", "-b", "theirs", base});
    repository.write("both.txt", "theirs\n");
    commitAll("theirs");
    const QString theirs = head();
    repository.git({"checkout", "-q", "main"});
    // A three-way read of the trees leaves both.txt unmerged (UU) in the
    // index, as a failed merge would.
    repository.git({"read-tree", "-m", base, ours, theirs});
    const LocalRepositoryStatus conflicted = status();
    // The unmerged file has a letter in both status columns, yet adds nothing to staged or
    // unstaged.
    expectCounts(conflicted, {0, 0, 0, 1});
    EXPECT_EQ(conflicted.branch, "main");
}

TEST_F(RealRepository, ADetachedHeadHasNoBranch) {
    repository.write("a.txt", "a\n");
    commitAll("a");
    repository.git({"checkout", "-q", "--detach"});
    const LocalRepositoryStatus detached = status();
    EXPECT_EQ(detached.branch, std::nullopt);
    EXPECT_EQ(detached.commit, head());
}

TEST_F(RealRepository, AheadThreeAndBehindTwoOfALocalBareRemote) {
    GitRepository remote{root.path(), root.filePath("remote.git"), root.filePath("home")};
    remote.git({"init", "-q", "--bare", "-b", "main"});
    repository.write("a.txt", "0\n");
    commitAll("base");
    repository.git({"remote", "add", "origin", remote.folder()});
    // -u records origin/main as the upstream; without one, git reports no ahead and behind
    // numbers.
    repository.git({"push", "-q", "-u", "origin", "main"});
    for (int i = 1; i <= 2; ++i) {
        repository.write("a.txt", QByteArray::number(i) + '\n');
        commitAll("pushed");
    }
    repository.git({"push", "-q", "origin", "main"});
    // Goes back to the base commit while origin/main stays two commits on, which makes the branch
    // behind by 2. The three commits that follow make it ahead by 3.
    repository.git({"reset", "-q", "--hard", "HEAD~2"});
    for (int i = 1; i <= 3; ++i) {
        repository.write("b.txt", QByteArray::number(i) + '\n');
        commitAll("local");
    }
    const LocalRepositoryStatus diverged = status();
    EXPECT_EQ(diverged.upstream, "origin/main");
    EXPECT_EQ(diverged.ahead, 3);
    EXPECT_EQ(diverged.behind, 2);
    expectCounts(diverged, {0, 0, 0, 0});
}

TEST(LocalRepositoryStatus, HandWrittenRecords) {
    EXPECT_EQ(LocalRepositoryStatus::fromPorcelain({}), LocalRepositoryStatus());

    // "?former" is the rename's earlier path, so it must be consumed with the record before it and
    // not counted as untracked. That leaves R. and MM as staged (2), MM as unstaged (1), one
    // untracked file and one conflict. The ignored entry, the stash header and the empty record
    // add nothing.
    const LocalRepositoryStatus status = LocalRepositoryStatus::fromPorcelain(nulTerminated({
        "# branch.oid (initial)",
        "# branch.head (detached)",
        "# branch.ab +3 -2",
        "2 R. N... 100644 100644 100644 1111 1111 R100 new name",
        "?former",
        "1 MM N... 100644 100644 100644 1111 2222 a",
        "u UU N... 100644 100644 100644 100644 1 2 3 c",
        "! ignored",
        "# stash 2",
        "? untracked",
        "",
    }));
    EXPECT_EQ(status.commit, std::nullopt);
    EXPECT_EQ(status.branch, std::nullopt);
    EXPECT_EQ(status.ahead, 3);
    EXPECT_EQ(status.behind, 2);
    expectCounts(status, {2, 1, 1, 1});

    struct Row {
        QByteArray ab;
        std::optional<qint64> ahead;
        std::optional<qint64> behind;
    };
    // The two numbers are read separately, so a bad one doesn't spoil the other: "+x -2" gives no
    // ahead but 2 behind. Extra spaces are skipped, the behind value is kept without its minus
    // sign, and a number too large for 64 bits gives no value instead of a wrapped one.
    const std::vector<Row> rows{
        {"+3 -2", 3, 2},           {"+x -2", std::nullopt, 2}, {"+0 -0", 0, 0},
        {"+ -2", std::nullopt, 2}, {"  +4   -1 ", 4, 1},       {"+99999999999999999999 -1", std::nullopt, 1},
    };
    for (const Row& row : rows) {
        // There is no NUL at the end here, so the last record must also be read when it is
        // unterminated.
        const LocalRepositoryStatus read = LocalRepositoryStatus::fromPorcelain("# branch.ab " + row.ab);
        EXPECT_EQ(read.ahead, row.ahead) << row.ab.constData();
        EXPECT_EQ(read.behind, row.behind) << row.ab.constData();
    }
    // One piece, or three, leave what an earlier header gave.
    const LocalRepositoryStatus kept = LocalRepositoryStatus::fromPorcelain(
        nulTerminated({"# branch.ab +5 -6", "# branch.ab +3", "# branch.ab +1 -1 -1"}));
    EXPECT_EQ(kept.ahead, 5);
    EXPECT_EQ(kept.behind, 6);
    EXPECT_EQ(LocalRepositoryStatus::fromPorcelain("# branch.ab +3").ahead, std::nullopt);

    // When a header is repeated, the last one counts.
    const QByteArray later =
        nulTerminated({"# branch.head main", "# branch.head topic", "# branch.upstream origin/topic"});
    EXPECT_EQ(LocalRepositoryStatus::fromPorcelain(later).branch, "topic");
    EXPECT_EQ(LocalRepositoryStatus::fromPorcelain(later).upstream, "origin/topic");
}
