/*
 * Reduces a git remote address to its owner/name path: the shorthand prefix is cut off or the URL
 * parsed, and both forms then pass the same trimming and pattern check.
 */
#include "HelvaneKit/project/GitHubRepository.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr QStringView gitHubHost = u"github.com";
constexpr QStringView gitHubShorthand = u"git@github.com:";

}  // namespace

std::optional<QString> GitHubRepository::path(QStringView remote) {
    const QString text = remote.trimmed().toString();
    QString rest;
    // Lower case serves the comparison alone. The rest is cut from the original text, so
    // Owner/Repo keeps its capitals.
    if (Folding::lower(text).startsWith(gitHubShorthand)) {
        rest = text.mid(gitHubShorthand.size()).trimmed();
    } else {
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = Folding::lower(url.scheme());
        if (!url.isValid() || Folding::lower(url.host()) != gitHubHost || (scheme != u"https" && scheme != u"ssh") ||
            url.hasQuery() || url.hasFragment()) {
            return std::nullopt;
        }
        rest = url.path(QUrl::FullyDecoded);
    }
    rest = trimmedWhere(rest, [](QChar c) { return c == u'/'; }).toString();
    if (rest.endsWith(u".git")) {
        rest.chop(4);
    }
    // Exactly one slash may remain: /owner/repo.git/ has become owner/repo and passes, while
    // owner/repo/issues fails. Unlike $, \z does not allow a line break at the end.
    static const QRegularExpression ownerAndName(QStringLiteral("\\A[A-Za-z0-9-]+/[A-Za-z0-9._-]+\\z"));
    return ownerAndName.match(rest).hasMatch() ? std::optional(rest) : std::nullopt;
}
