#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A chat message that only asks for the repository's status, in English or
// Turkish: the local git status or the project's status on GitHub.
enum class RepositoryStatusQuery {
    local,
    github,
};

namespace repositorystatusquery {

// "local" or "github".
QString rawValue(RepositoryStatusQuery query);
std::optional<RepositoryStatusQuery> fromRawValue(QStringView text);

// What the message asks, compared whole after folding case and diacritics
// and trimming spaces, "?", "." and "!" ("Git durumunu göster?" asks for the
// local status); none for any other message ("git status please").
std::optional<RepositoryStatusQuery> match(QStringView message);

}  // namespace repositorystatusquery

inline size_t qHash(RepositoryStatusQuery query, size_t seed = 0) {
    return ::qHash(static_cast<int>(query), seed);
}
