#pragma once

#include <QString>

#include <array>
#include <optional>

// The kinds of action a presentation descriptor may offer beside a result,
// each with the title of its button.
class ActionKind {
public:
    enum Value {
        openResult,
        openArtifact,
        markRead,
        pin,
        archive,
        requestRevision,
        openConnection,
        openTask,
        openAutomation,
        reviewSample,
        requestApproval,
        refreshView
    };

    constexpr ActionKind(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The kind whose raw value equals the text exactly (case-sensitive).
    static std::optional<ActionKind> fromRawValue(QStringView raw);
    static const std::array<ActionKind, 12>& allCases();

    QString rawValue() const;
    // The button title.
    QString label() const;

private:
    Value value_;
};

size_t qHash(ActionKind kind, size_t seed = 0);
