/*
 * Recognises a bare status request by bringing the message to one normal form and looking the
 * whole of it up in a fixed table. No part of a message is searched, so one extra word means no
 * match. The conversions to and from text are separate from that lookup and share nothing with it.
 */
#include "HelvaneKit/project/RepositoryStatusQuery.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QHash>

namespace {

bool trimmedFromQuery(QChar character) {
    return character.isSpace() || character == u'?' || character == u'.' || character == u'!';
}

// Each key has to be spelt in the form match produces: lower case, no diacritics, single spaces,
// no mark at either end. A key such as "Git durumunu göster" could never be found.
const QHash<QString, RepositoryStatusQuery>& statusPhrases() {
    using Q = RepositoryStatusQuery;
    static const QHash<QString, RepositoryStatusQuery> phrases{
        {QStringLiteral("git durumu"), Q::local},
        {QStringLiteral("git durumunu goster"), Q::local},
        {QStringLiteral("bana git durumunu goster"), Q::local},
        {QStringLiteral("git status"), Q::local},
        {QStringLiteral("show git status"), Q::local},
        {QStringLiteral("github durumu"), Q::github},
        {QStringLiteral("github durumunu goster"), Q::github},
        {QStringLiteral("bana github durumunu goster"), Q::github},
        {QStringLiteral("github status"), Q::github},
        {QStringLiteral("show github status"), Q::github},
        {QStringLiteral("show me github status"), Q::github},
    };
    return phrases;
}

}  // namespace

QString repositorystatusquery::rawValue(RepositoryStatusQuery query) {
    // Any value but local comes out as "github", so a further enumerator needs its own case here
    // and in fromRawValue.
    return query == RepositoryStatusQuery::local ? QStringLiteral("local") : QStringLiteral("github");
}

std::optional<RepositoryStatusQuery> repositorystatusquery::fromRawValue(QStringView text) {
    if (text == u"local") {
        return RepositoryStatusQuery::local;
    }
    if (text == u"github") {
        return RepositoryStatusQuery::github;
    }
    return std::nullopt;
}

std::optional<RepositoryStatusQuery> repositorystatusquery::match(QStringView message) {
    // "Git  Status ?!" is folded to "git  status ?!", trimmed to "git  status" and simplified to
    // "git status", which the table gives as local.
    const QString folded = Folding::lower(Folding::caseAndDiacritics(message));
    // Words split at any white space and joined with single spaces.
    const QString words = trimmedWhere(folded, trimmedFromQuery).toString().simplified();
    const auto found = statusPhrases().constFind(words);
    return found == statusPhrases().constEnd() ? std::nullopt : std::optional(*found);
}
