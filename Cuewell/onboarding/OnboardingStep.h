#pragma once

#include <QString>

#include <array>
#include <optional>

// The five pages of the setup, in the order they are walked through; the
// raw value is the page's number from 0 and is what "cuewell.setupStep"
// stores.
class OnboardingStep {
public:
    enum Value {
        welcome = 0,
        connect = 1,
        permissions = 2,
        languages = 3,
        ready = 4
    };

    constexpr OnboardingStep(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Any other number gives none.
    static std::optional<OnboardingStep> fromRawValue(int raw);
    static const std::array<OnboardingStep, 5>& allCases();

    int rawValue() const { return int(value_); }
    // The name the footer shows beside the counter.
    QString name() const;

private:
    Value value_;
};
