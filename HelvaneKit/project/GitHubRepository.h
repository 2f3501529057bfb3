#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The owner/repository path of a GitHub repository from a git remote
// address: the SSH shorthand "git@github.com:owner/repo.git", or an https
// or ssh URL on github.com itself (no other host, no subdomain, no query
// or fragment; user and port are passed over). Anything else is none.
class GitHubRepository {
public:
    GitHubRepository() = delete;

    static std::optional<QString> path(QStringView remote);
};
