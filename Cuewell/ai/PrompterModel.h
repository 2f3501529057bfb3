#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>

class PrompterAI;

// The models the prompter offers, in menu order. The raw value is the
// stable word stored in the settings. Models compare as their Value.
class PrompterModel {
public:
    enum Value {
        haiku,
        sonnet,
        opus,
        gemini,
        codex
    };

    constexpr PrompterModel(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The model whose raw value equals the word exactly; nothing otherwise.
    static std::optional<PrompterModel> fromRawValue(const QString& raw);
    // Every model, in declaration order.
    static const std::array<PrompterModel, 5>& allCases();

    QString rawValue() const;
    // The name statuses give the model when no host names it: "Claude
    // Haiku", "Claude Sonnet", "Claude Opus", "Gemini", "Codex".
    QString title() const;

    // The back-end for this model: the host's when it gives one (an API-key
    // client, or Codex linked by its app), else the command-line agent of the
    // model's provider. Never nothing; whether the agent is installed and
    // signed in shows when it starts.
    std::unique_ptr<PrompterAI> make() const;

private:
    Value value_;
};
