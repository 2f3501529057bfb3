#pragma once

#include <QStringView>

#include <optional>

// Which status of a project's repository is asked for: the local git
// state, or the repository on GitHub.
enum class RepositoryStatusQuery {
    local,
    github
};

// Stands in for the recogniser of a typed repository-status request until
// it is built: it recognises nothing, so every such request goes to the AI
// as an ordinary message.
struct RepositoryStatusQueryStandIn {
    static std::optional<RepositoryStatusQuery> match(QStringView text);
};
