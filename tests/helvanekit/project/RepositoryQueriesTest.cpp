// Messages that ask for the repository's status, and GitHub paths from git
// remote addresses.

#include "HelvaneKit/project/GitHubRepository.h"
#include "HelvaneKit/project/RepositoryStatusQuery.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// Runs two tables through the functions that read a user's message and a git remote's address.
// Both turn free text into an optional result, and no value means the text is not recognised. The
// rows that give no value matter as much as the others, since they mark how far each match may
// stretch.
TEST(RepositoryStatusQuery, WholeMessagesThatAskForTheStatus) {
    using Q = RepositoryStatusQuery;
    // Case, outer and repeated white space and closing punctuation do not count, and "GİT" and
    // "goster" pass for "git" and "göster". The rest must match as a whole, so one extra word
    // gives no value. The two phrase sets differ: "show me" works with github but not with git.
    const std::vector<std::pair<const char*, std::optional<Q>>> rows{
        {"Git durumunu göster?", Q::local},
        {"  show   GitHub\tstatus! ", Q::github},
        {"git durumu", Q::local},
        {"BANA GİT DURUMUNU GÖSTER.", Q::local},
        {"bana git durumunu goster", Q::local},
        {"git status", Q::local},
        {"Show git status?!", Q::local},
        {"github durumu", Q::github},
        {"GitHub durumunu göster", Q::github},
        {"bana github durumunu göster", Q::github},
        {"github status", Q::github},
        {"show me github status", Q::github},
        {"show me git status", std::nullopt},
        {"git status please", std::nullopt},
        {"what is the git status", std::nullopt},
        {"git-status", std::nullopt},
        {"", std::nullopt},
        {"?!.", std::nullopt},
    };
    for (const auto& [message, query] : rows) {
        EXPECT_EQ(repositorystatusquery::match(QString::fromUtf8(message)), query) << message;
    }
    EXPECT_EQ(repositorystatusquery::fromRawValue(u"local"), Q::local);
    EXPECT_EQ(repositorystatusquery::fromRawValue(u"github"), Q::github);
    // Raw values are compared exactly, unlike the words of a message.
    EXPECT_EQ(repositorystatusquery::fromRawValue(u"GitHub"), std::nullopt);
    EXPECT_EQ(repositorystatusquery::rawValue(Q::github), "github");
    EXPECT_EQ(repositorystatusquery::rawValue(Q::local), "local");
}

TEST(GitHubRepository, PathsFromRemoteAddresses) {
    // The host ignores case but must be github.com itself, while owner and repository keep their
    // case. Only a lower-case ".git" is cut off, and a name that is nothing else is refused.
    // Escapes are decoded before the check: "own%65r" becomes "owner", whereas "%20" and "%2F"
    // give characters a name cannot hold. A dot may stand in the repository but not in the owner,
    // and the shorthand needs a user before the host.
    const std::vector<std::pair<const char*, const char*>> rows{
        // The SSH shorthand ([user@]host:path of git-clone).
        {"git@github.com:owner/repo.git", "owner/repo"},
        {"GIT@GitHub.COM:Owner/Repo.git", "Owner/Repo"},
        {"git@github.com:owner/repo", "owner/repo"},
        {"git@github.com:/owner/repo.git/", "owner/repo"},
        {"  git@github.com:owner/repo.git\n", "owner/repo"},
        {"github.com:owner/repo.git", nullptr},
        {"git@gitlab.com:owner/repo.git", nullptr},
        // https and ssh URLs.
        {"https://github.com/owner/repo", "owner/repo"},
        {"https://github.com/owner/repo/", "owner/repo"},
        {"https://github.com/owner/repo.git", "owner/repo"},
        {"HTTPS://GitHub.com/owner/my_repo.v2", "owner/my_repo.v2"},
        {"https://user@github.com:443/owner/repo.git", "owner/repo"},
        {"https://github.com/own%65r/repo", "owner/repo"},
        {"ssh://git@github.com/owner/repo.git", "owner/repo"},
        {"ssh://git@github.com:22/owner/repo.git/", "owner/repo"},
        {"https://github.com/owner/repo.GIT", "owner/repo.GIT"},
        {"http://github.com/owner/repo", nullptr},
        {"git://github.com/owner/repo.git", nullptr},
        {"ftp://github.com/owner/repo.git", nullptr},
        {"file:///owner/repo.git", nullptr},
        {"/srv/git/owner/repo.git", nullptr},
        {"https://www.github.com/owner/repo", nullptr},
        {"https://github.com./owner/repo", nullptr},
        {"https://api.github.com/owner/repo", nullptr},
        {"https://github.com/owner/repo/tree/main", nullptr},
        {"https://github.com/owner/repo?tab=readme", nullptr},
        {"https://github.com/owner/repo?", nullptr},
        {"https://github.com/owner/repo#readme", nullptr},
        {"https://github.com/own.er/repo", nullptr},
        {"https://github.com/owner", nullptr},
        {"https://github.com//owner//repo", nullptr},
        {"https://github.com/owner/re%20po", nullptr},
        {"https://github.com/owner/re%2Fpo", nullptr},
        {"https://github.com/ówner/repo", nullptr},
        {"https://github.com/owner/.git", nullptr},
        {"", nullptr},
    };
    for (const auto& [remote, path] : rows) {
        // A null row must become an empty optional, not an optional holding an empty string,
        // because the two compare as different.
        const std::optional<QString> expected =
            path ? std::optional(QString::fromUtf8(path)) : std::optional<QString>();
        EXPECT_EQ(GitHubRepository::path(QString::fromUtf8(remote)), expected) << remote;
    }
}
