/*
 * Finds a join code, and the server it may come with, in pasted text, and builds the links that
 * carry both. parseJoin() picks one reader by scheme, and a link that reader refuses is not tried
 * again as another form. Both readers and both builders pass addresses through serverURL() and
 * codes through validatedCode(), so parsed and built links obey the same rules.
 */
#include "HelvaneKit/account/JoinLink.h"

#include "HelvaneKit/link/ServerAddress.h"

#include <QUrlQuery>

namespace {

bool isJoinCodeCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
}

// Around a link pasted into a sentence: white space, quotation marks,
// closing brackets and the punctuation that ends a sentence.
bool isAroundJoinLink(QChar c) {
    return c.isSpace() || QStringView(u"\"'`<>)]}.,;!").contains(c);
}

QStringView trimmedOfLinkPunctuation(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isAroundJoinLink(text[begin])) {
        ++begin;
    }
    while (end > begin && isAroundJoinLink(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

bool hasUserInfo(const QUrl& url) {
    return !url.userName().isEmpty() || !url.password().isEmpty();
}

JoinLink::Parsed readCustomSchemeLink(QStringView text) {
    const QUrl url(trimmedOfLinkPunctuation(text).toString(), QUrl::StrictMode);
    if (!url.isValid() || url.host().toLower() != u"join" || hasUserInfo(url) || url.port() != -1 ||
        !url.path().isEmpty() || url.hasFragment()) {
        return {};
    }
    QStringList codes;
    QStringList servers;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == u"code") {
            codes.append(value);
        } else if (name == u"server") {
            servers.append(value);
        }
    }
    // Repeated names are refused, not resolved by order: code=a&code=b gives nothing. The server
    // may be absent, and parameters with other names are ignored.
    if (codes.size() != 1 || servers.size() > 1) {
        return {};
    }
    const QString code = JoinLink::validatedCode(codes.front());
    if (code.isEmpty()) {
        return {};
    }
    if (servers.isEmpty()) {
        return {std::nullopt, code};
    }
    const std::optional<QUrl> server = JoinLink::serverURL(servers.front());
    // A named but unacceptable server refuses the whole link, so its code is not returned as if no
    // server had been given.
    if (!server) {
        return {};
    }
    return {server, code};
}

JoinLink::Parsed readWebLink(QStringView text) {
    // The link ends at the first white space, so the words that follow it in a sentence do not
    // spoil the strict parse.
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace()) {
        ++end;
    }
    const QUrl url(trimmedOfLinkPunctuation(text.first(end)).toString(), QUrl::StrictMode);
    if (!url.isValid() || hasUserInfo(url) || url.hasQuery() || url.hasFragment() || url.host().isEmpty()) {
        return {};
    }
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(u"/join/")) {
        return {};
    }
    // Empty pieces are skipped, so /join/abc/ gives "join" and "abc" and passes, while /join/
    // gives one piece and /join/a/b three.
    const QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
    if (pieces.size() != 2) {
        return {};
    }
    QString host = url.host(QUrl::FullyEncoded);
    // QUrl::host() returns an IPv6 address without brackets; they are put back so that a port can
    // follow: ::1 with port 8443 becomes [::1]:8443.
    if (host.contains(u':')) {
        host = u'[' + host + u']';
    }
    QString serverText = QStringLiteral("https://") + host;
    if (url.port() != -1) {
        serverText += u':' + QString::number(url.port());
    }
    const std::optional<QUrl> server = JoinLink::serverURL(serverText);
    const QString& code = pieces.at(1);
    const QString clean = JoinLink::validatedCode(code);
    // A code in the path must be clean already: validatedCode() would trim "~abc" to "abc", and
    // that difference refuses the link.
    if (!server || clean.isEmpty() || clean != code) {
        return {};
    }
    return {server, code};
}

}  // namespace

std::optional<QUrl> JoinLink::serverURL(QStringView text) {
    return ServerAddress::normalized(text);
}

QString JoinLink::validatedCode(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !isJoinCodeCharacter(text[begin])) {
        ++begin;
    }
    while (end > begin && !isJoinCodeCharacter(text[end - 1])) {
        --end;
    }
    const QStringView rest = text.sliced(begin, end - begin);
    if (rest.toUtf8().size() > 256) {
        return {};
    }
    // Trimming removed only the ends: " ab-1." became "ab-1", but "ab 1" still holds its space and
    // is refused here.
    for (const QChar c : rest) {
        if (!isJoinCodeCharacter(c)) {
            return {};
        }
    }
    return rest.toString();
}

std::optional<QUrl> JoinLink::webInviteLink(const QUrl& server, const QString& code) {
    const std::optional<QUrl> normalized = serverURL(server.toString(QUrl::FullyEncoded));
    if (!normalized || code.isEmpty() || validatedCode(code) != code) {
        return std::nullopt;
    }
    QString base = normalized->toString(QUrl::FullyEncoded);
    while (base.startsWith(u'/')) {
        base.remove(0, 1);
    }
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    const QUrl link(base + QStringLiteral("/join/") + code, QUrl::StrictMode);
    if (!link.isValid()) {
        return std::nullopt;
    }
    return link;
}

std::optional<QUrl> JoinLink::joinLink(const QUrl& server, const QString& code) {
    const std::optional<QUrl> normalized = serverURL(server.toString(QUrl::FullyEncoded));
    if (!normalized || code.isEmpty() || validatedCode(code) != code) {
        return std::nullopt;
    }
    // An & or = inside a value is encoded so that it cannot split the query; colon and slash are
    // exempt, which keeps the address readable.
    const QByteArray query = "server=" + QUrl::toPercentEncoding(normalized->toString(QUrl::FullyEncoded), ":/") +
                             "&code=" + QUrl::toPercentEncoding(code, ":/");
    QUrl link;
    link.setScheme(QStringLiteral("helvane"));
    link.setHost(QStringLiteral("join"));
    link.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (!link.isValid()) {
        return std::nullopt;
    }
    return link;
}

JoinLink::Parsed JoinLink::parseJoin(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const qsizetype customAt = trimmed.indexOf(u"helvane://", 0, Qt::CaseInsensitive);
    if (customAt >= 0) {
        return readCustomSchemeLink(trimmed.sliced(customAt));
    }
    const qsizetype webAt = trimmed.indexOf(u"https://", 0, Qt::CaseInsensitive);
    if (webAt >= 0) {
        return readWebLink(trimmed.sliced(webAt));
    }
    // No scheme was found, so the whole text must be one code; words with a space between them
    // give an empty code.
    return {std::nullopt, validatedCode(trimmed)};
}
