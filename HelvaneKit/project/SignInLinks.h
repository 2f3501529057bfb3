#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

// The sign-in link in an AI command-line tool's output, and the line that
// says why a sign-in failed. Only a plain https link on the provider's own
// sign-in hosts is taken: claude.ai, claude.com and console.anthropic.com
// for Claude, auth.openai.com for Codex, accounts.google.com for Gemini and
// Antigravity, none for the others. The URL returned is the one parsed and
// checked; open that, never the text again.
class SignInLinks {
public:
    SignInLinks() = delete;

    static QStringList hosts(ProviderKind kind);

    // https, a host of the provider, no user, password or port.
    static bool allowed(const QUrl& url, ProviderKind kind);

    // The first link the provider allows, in order of position. A link is
    // "https://" and what follows up to a white-space character, a quote,
    // "<", ">" or an escape, and must be followed by white space or by the
    // escape that ends its colour; one that ends the output, with nothing
    // after it, may be cut short and is not taken.
    static std::optional<QUrl> firstLink(QStringView output, ProviderKind kind);

    // The last line, terminal colours removed, that speaks of an error, a
    // failure, a cancel, a denial, "not ", "couldn", "unable" or "timed out"
    // and holds no link; its first 160 characters.
    static std::optional<QString> reason(QStringView output);
};
