#pragma once

#include "Cuewell/ai/PrompterModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <optional>

// The AI providers a user can connect, by key or by their own tool.
class Provider {
public:
    enum Value {
        claude,
        openai,
        gemini
    };

    // The provider's command-line tool: its name in messages and the
    // executable names looked for, in order.
    struct Tool {
        QString name;
        QStringList binaries;
        bool operator==(const Tool&) const = default;
    };

    constexpr Provider(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static std::optional<Provider> fromRawValue(const QString& raw);
    static const std::array<Provider, 3>& allCases();
    // The provider that serves a call model.
    static Provider of(PrompterModel model);

    // Also the keychain account of the provider's key.
    QString rawValue() const;
    // The provider's page for making an API key.
    QUrl keyPage() const;
    // The call models it serves, in menu order.
    QList<PrompterModel> choices() const;
    Tool cli() const;

    // Where the key pages live (settings; the paths are fixed).
    static inline QUrl anthropicConsole = QUrl(QStringLiteral("https://console.anthropic.com"));
    static inline QUrl openAIPlatform = QUrl(QStringLiteral("https://platform.openai.com"));
    static inline QUrl googleAIStudio = QUrl(QStringLiteral("https://aistudio.google.com"));

private:
    Value value_;
};

// How a provider is linked: by its API key, or by its app (command-line
// tool) signed in to the user's own plan.
enum class LinkKind {
    key,
    app
};

QString rawValue(LinkKind kind);
std::optional<LinkKind> linkKindFromRawValue(const QString& raw);
