#pragma once

#include <QString>

#include <array>
#include <optional>

// The models the prompter offers, in menu order. The raw value is the
// stable word stored in the settings. Models compare as their Value.
class PrompterModel {
public:
    enum Value { haiku, sonnet, opus, gemini, codex };

    constexpr PrompterModel(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The model whose raw value equals the word exactly; nothing otherwise.
    static std::optional<PrompterModel> fromRawValue(const QString& raw);
    // Every model, in declaration order.
    static const std::array<PrompterModel, 5>& allCases();

    QString rawValue() const;

private:
    Value value_;
};
