/*
 * Checks how git's branch listing becomes branch records and how relative ages are shortened. One
 * test builds real repositories and parses what git prints, which ties the parser to git's true
 * output; the others use hand-written lines and ages to reach forms git would hardly print.
 * Results are compared as ordered lists, so the order of branches counts too.
 */
#include "HelvaneKit/canvas/RepoGraph.h"
#include "support/GitRepository.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using Branch = RepoGraph::Branch;

Branch branch(QString name, bool current, std::optional<QString> upstream, qint64 ahead, qint64 behind, bool gone,
              QString when, QString subject, bool remoteOnly) {
    return Branch{std::move(name),    current,   std::move(upstream), ahead, behind, gone, std::move(when),
                  std::move(subject), remoteOnly};
}

// Seven fields are split by bars, and the subject comes last because it is free text that may hold
// bars itself. No sort key is given, so git orders by full ref name, which puts refs/heads before
// refs/remotes.
const QStringList forEachRef{"for-each-ref",
                             "--format=%(HEAD)|%(refname)|%(refname:short)|%(upstream:short)|%(upstream:track)|"
                             "%(committerdate:relative)|%(subject)",
                             "refs/heads", "refs/remotes"};

// A working copy cloned from a local bare remote, with branches ahead,
// behind, both and gone, a branch only the remote has, and commits made at
// fixed distances from now so that git prints known relative ages.
TEST(RepoGraphFromGit, ReadsTheListingOfARealRepository) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath("home");
    const QDateTime now = QDateTime::currentDateTimeUtc();

    GitRepository remote(root.path(), root.filePath("remote.git"), home);
    remote.git({"init", "--bare", "-b", "main"});

    GitRepository seed(root.path(), root.filePath("seed"), home);
    seed.git({"init", "-b", "main"});
    seed.write("readme.txt", "one\n");
    seed.git({"add", "-A"});
    // 830 days are a little over 27 months, hence "2 years, 3 months ago" below.
    seed.git({"commit", "-m", "First | with a bar"}, now.addDays(-830));
    seed.git({"remote", "add", "origin", remote.folder()});
    seed.git({"push", "-u", "origin", "main"});
    seed.git({"switch", "-c", "both"});
    seed.git({"push", "-u", "origin", "both"});
    seed.git({"switch", "-c", "gone"});
    seed.git({"commit", "--allow-empty", "-m", "Soon gone"}, now.addDays(-22));
    seed.git({"push", "-u", "origin", "gone"});

    GitRepository work(root.path(), root.filePath("work"), home);
    work.git({"clone", remote.folder(), "."});
    work.git({"switch", "both"});
    work.git({"commit", "--allow-empty", "-m", "Local on both"}, now.addDays(-4).addSecs(-2 * 3600));
    work.git({"switch", "gone"});
    work.git({"switch", "-c", "feature"});
    // The push comes before the two commits, so origin/feature stays where it is and feature ends
    // 2 ahead.
    work.git({"push", "-u", "origin", "feature"});
    work.git({"commit", "--allow-empty", "-m", "Feature one"}, now.addSecs(-4 * 3600));
    work.git({"commit", "--allow-empty", "-m", "Feature two: a|b | c"}, now.addSecs(-3 * 3600 - 600));

    seed.git({"switch", "main"});
    // The work copy never merges what seed pushes from here on, so its main falls 1 behind, while
    // both, which has a commit of its own, ends 1 ahead and 1 behind.
    seed.git({"commit", "--allow-empty", "-m", "Remote on main"}, now.addDays(-1));
    seed.git({"push", "origin", "main"});
    seed.git({"switch", "both"});
    seed.git({"commit", "--allow-empty", "-m", "Remote on both"}, now.addDays(-2));
    seed.git({"push", "origin", "both"});
    seed.git({"switch", "-c", "remote-only"});
    seed.git({"commit", "--allow-empty", "-m", "Only over there"}, now.addDays(-160));
    seed.git({"push", "origin", "remote-only"});
    seed.git({"push", "origin", "--delete", "gone"});
    // Pruning drops origin/gone while the local branch still names it as upstream, which is what
    // makes git report it as gone.
    work.git({"fetch", "--prune", "origin"});

    const QString listing = QString::fromUtf8(work.git(forEachRef));
    // The remote's HEAD entry must be in the input, or its absence from the expected branches
    // would prove nothing.
    ASSERT_TRUE(listing.contains("refs/remotes/origin/HEAD")) << listing.toStdString();

    const std::vector<Branch> branches = RepoGraph::parseRefs(listing);
    // Git also lists origin/both, origin/feature and origin/main, but a local branch tracks each
    // of them, so they get no record of their own.
    const std::vector<Branch> expected{
        branch("both", false, "origin/both", 1, 1, false, "4 days ago", "Local on both", false),
        branch("feature", true, "origin/feature", 2, 0, false, "3 hours ago", "Feature two: a|b | c", false),
        branch("gone", false, "origin/gone", 0, 0, true, "3 weeks ago", "Soon gone", false),
        branch("main", false, "origin/main", 0, 1, false, "2 years, 3 months ago", "First | with a bar", false),
        branch("origin/remote-only", false, std::nullopt, 0, 0, false, "5 months ago", "Only over there", true),
    };
    // A wrong count must stop the test, because the code below indexes the branches without a
    // check.
    ASSERT_EQ(branches.size(), expected.size()) << listing.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(branches[i], expected[i]) << "branch " << i << " of\n" << listing.toStdString();
    }
    const QStringList ages{branches[0].age(), branches[1].age(), branches[2].age(), branches[3].age(),
                           branches[4].age()};
    EXPECT_EQ(ages, (QStringList{"4d", "3h", "3w", "2y", "5mo"}));
}

TEST(RepoGraphRefs, ReadsHandWrittenLines) {
    EXPECT_TRUE(RepoGraph::parseRefs(u"").empty());
    EXPECT_TRUE(RepoGraph::parseRefs(u"\n\n\n").empty());

    // The untracked remote branch comes first here but last in the result, after the local ones.
    // The line with six fields and the HEAD entry are dropped, and so is origin/a because a tracks
    // it. The marker " *" is not exactly "*", so b is not current, and its count, too large for 64
    // bits, becomes 0. The tag counts as a local branch, and "gone" is understood without
    // brackets.
    const QString listing = "|refs/remotes/origin/lonely|origin/lonely|||1 day ago|first in the input\n"
                            "*|refs/heads/a|a|origin/a|[ahead 3, behind 2]|now|s|with|bars\n"
                            "|refs/heads/six|six|||no subject field\n"
                            "|refs/remotes/origin/HEAD|origin/HEAD|||x|y\n"
                            " *|refs/heads/b|b||[ahead 99999999999999999999]|1 hour ago|big count\n"
                            "|refs/tags/v1|v1||gone|2 weeks ago|a tag\n"
                            "|refs/remotes/origin/a|origin/a|||x|tracked by a\n";
    const std::vector<Branch> branches = RepoGraph::parseRefs(listing);
    const std::vector<Branch> expected{
        branch("a", true, "origin/a", 3, 2, false, "now", "s|with|bars", false),
        branch("b", false, std::nullopt, 0, 0, false, "1 hour ago", "big count", false),
        branch("v1", false, std::nullopt, 0, 0, true, "2 weeks ago", "a tag", false),
        branch("origin/lonely", false, std::nullopt, 0, 0, false, "1 day ago", "first in the input", true),
    };
    EXPECT_EQ(branches, expected);
}

TEST(RepoGraphAge, CompactsRelativeAges) {
    // Only the first number and unit survive, and months take two letters to stay apart from
    // minutes. Digits are copied as text, so "007" keeps its zeros, and wording that fits no
    // pattern comes back unchanged.
    const std::vector<std::pair<QString, QString>> cases{
        {"3 minutes ago", "3m"},
        {"2 hours ago", "2h"},
        {"4 days ago", "4d"},
        {"3 weeks ago", "3w"},
        {"5 months ago", "5mo"},
        {"2 years, 3 months ago", "2y"},
        {"Yesterday", "1d"},
        {"12 seconds ago", "now"},
        {"Right NOW", "now"},
        {"", ""},
        {"Some Time Ago", "Some Time Ago"},
        {"007 Hours", "007h"},
        {"٣ days ago", "٣d"},
    };
    for (const auto& [age, compact] : cases) {
        EXPECT_EQ(RepoGraph::compactAge(age), compact) << age.toStdString();
    }
}

TEST(RepoGraphRecords, CompareByValue) {
    const RepoGraph graph{"r",
                          "/code/r",
                          {branch("a", true, std::nullopt, 0, 0, false, "", "", false)},
                          2,
                          {{7, "T", "a", "checks passed", false}},
                          "me/r",
                          std::nullopt};
    RepoGraph other = graph;
    EXPECT_EQ(graph, other);
    other.pullRequests[0].draft = true;
    EXPECT_NE(graph, other);
    EXPECT_EQ(graph.pullRequests[0].id(), 7);
    EXPECT_EQ(graph.branches[0].id(), "a");
}

}  // namespace
