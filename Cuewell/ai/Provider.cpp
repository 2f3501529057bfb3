/*
 * Ties each provider to its stored word, key page, call models and command-line tool, and maps
 * link kinds to and from their words. Each lookup is a switch over the value, with a neutral
 * result after it for a value outside the enum. of() and choices() are inverses and must be
 * changed together: a model listed for a provider has to map back to that provider.
 */
#include "Cuewell/ai/Provider.h"

std::optional<Provider> Provider::fromRawValue(const QString& raw) {
    for (Provider provider : allCases()) {
        if (provider.rawValue() == raw) {
            return provider;
        }
    }
    return std::nullopt;
}

const std::array<Provider, 3>& Provider::allCases() {
    static constexpr std::array<Provider, 3> providers{claude, openai, gemini};
    return providers;
}

Provider Provider::of(PrompterModel model) {
    switch (model) {
    case PrompterModel::haiku:
    case PrompterModel::sonnet:
    case PrompterModel::opus:
        return claude;
    case PrompterModel::gemini:
        return gemini;
    case PrompterModel::codex:
        return openai;
    }
    return claude;
}

QString Provider::rawValue() const {
    switch (value_) {
    case claude:
        return QStringLiteral("claude");
    case openai:
        return QStringLiteral("openai");
    case gemini:
        return QStringLiteral("gemini");
    }
    return QString();
}

QUrl Provider::keyPage() const {
    switch (value_) {
    case claude:
        // The path begins with a slash, so resolved() keeps the base's scheme and host and
        // replaces whatever path the base had.
        return anthropicConsole.resolved(QUrl(QStringLiteral("/settings/keys")));
    case openai:
        return openAIPlatform.resolved(QUrl(QStringLiteral("/api-keys")));
    case gemini:
        return googleAIStudio.resolved(QUrl(QStringLiteral("/apikey")));
    }
    return QUrl();
}

QList<PrompterModel> Provider::choices() const {
    switch (value_) {
    case claude:
        // This order differs from PrompterModel::allCases(), which begins with haiku; here sonnet
        // comes first.
        return {PrompterModel::sonnet, PrompterModel::opus, PrompterModel::haiku};
    case openai:
        return {PrompterModel::codex};
    case gemini:
        return {PrompterModel::gemini};
    }
    return {};
}

Provider::Tool Provider::cli() const {
    switch (value_) {
    case claude:
        return {QStringLiteral("Claude Code"), {QStringLiteral("claude")}};
    case openai:
        return {QStringLiteral("Codex"), {QStringLiteral("codex")}};
    case gemini:
        // Two executable names are given, with agy ahead of gemini in the search order.
        return {QStringLiteral("Antigravity"), {QStringLiteral("agy"), QStringLiteral("gemini")}};
    }
    return {};
}

QString rawValue(LinkKind kind) {
    return kind == LinkKind::key ? QStringLiteral("key") : QStringLiteral("app");
}

// Only the two exact words are known; an empty or differently cased word gives nothing, so the
// caller must choose its own default.
std::optional<LinkKind> linkKindFromRawValue(const QString& raw) {
    if (raw == QStringLiteral("key")) {
        return LinkKind::key;
    }
    if (raw == QStringLiteral("app")) {
        return LinkKind::app;
    }
    return std::nullopt;
}
