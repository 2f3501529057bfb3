/*
 * Reads the output of a sign-in command for two things: a link that may be opened and a line that
 * explains a failure. firstLink finds link-shaped text and leaves the decision to allowed, which
 * compares the parsed URL with the host list of the provider. reason works on its own, from the
 * last line back.
 */
#include "HelvaneKit/project/SignInLinks.h"

#include "HelvaneKit/project/OutputLines.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype longestReason = 160;

}  // namespace

QStringList SignInLinks::hosts(ProviderKind kind) {
    switch (kind) {
    case ProviderKind::claude:
        return {QStringLiteral("claude.ai"), QStringLiteral("claude.com"), QStringLiteral("console.anthropic.com")};
    case ProviderKind::codex:
        return {QStringLiteral("auth.openai.com")};
    case ProviderKind::gemini:
    case ProviderKind::antigravity:
        return {QStringLiteral("accounts.google.com")};
    case ProviderKind::bedrock:
    case ProviderKind::custom:
    case ProviderKind::fake:
        // With an empty list allowed refuses every URL, so firstLink finds nothing for these
        // kinds.
        return {};
    }
    return {};
}

bool SignInLinks::allowed(const QUrl& url, ProviderKind kind) {
    return url.isValid() && url.scheme() == u"https" && url.userName().isEmpty() && url.password().isEmpty() &&
           url.port() == -1 && !url.host().isEmpty() && hosts(kind).contains(url.host().toLower());
}

std::optional<QUrl> SignInLinks::firstLink(QStringView output, ProviderKind kind) {
    // Backtracking cannot shorten a link to satisfy the lookahead, as no character inside it is
    // white space or an escape. A link directly followed by a quote therefore gives no match.
    static const QRegularExpression link(QStringLiteral("https://[^\\s\"'<>\\x{1B}]+(?=[\\s\\x{1B}])"));
    QRegularExpressionMatchIterator found = link.globalMatch(output.toString());
    while (found.hasNext()) {
        const QUrl url(found.next().captured(), QUrl::StrictMode);
        if (url.isValid() && allowed(url, kind)) {
            return url;
        }
    }
    return std::nullopt;
}

std::optional<QString> SignInLinks::reason(QStringView output) {
    // Colour codes go before the lines are examined, since one in the middle of a word would hide
    // it from the failure pattern.
    static const QRegularExpression escape(QStringLiteral("\\x{1B}\\[[0-9;?]*[A-Za-z]"));
    static const QRegularExpression failure(QStringLiteral("error|fail|cancel|denied|not |couldn|unable|timed out"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = outputlines::trimmedLines(output.toString().remove(escape));
    for (qsizetype i = lines.size(); i-- > 0;) {
        const QString& line = lines[i];
        if (!line.isEmpty() && !line.contains(u"://") && failure.match(line).hasMatch()) {
            return Graphemes::left(line, longestReason);
        }
    }
    return std::nullopt;
}
