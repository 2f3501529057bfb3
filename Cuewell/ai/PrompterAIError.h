#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

// The errors of the command-line back-ends, each with the one sentence the
// user sees.
class PrompterAIError {
public:
    enum class Kind {
        notInstalled,
        signInNeeded,
        failed
    };

    // The tool (by its display name) is not on this machine.
    static PrompterAIError notInstalled(QString tool);
    // The provider's agent needs its one-time sign-in.
    static PrompterAIError signInNeeded(ProviderKind provider);
    // Anything else; the sentence is shown as it is.
    static PrompterAIError failed(QString sentence);

    Kind kind() const { return kind_; }
    // The tool name of notInstalled, the sentence of failed.
    const QString& text() const { return text_; }
    // The provider of signInNeeded.
    ProviderKind provider() const { return provider_; }

    QString errorDescription() const;

    bool operator==(const PrompterAIError&) const = default;

private:
    PrompterAIError(Kind kind, QString text, ProviderKind provider)
        : kind_(kind), text_(std::move(text)), provider_(provider) {}

    Kind kind_;
    QString text_;
    ProviderKind provider_;
};
