#pragma once

#include <QString>

#include <array>
#include <optional>

// What the controlling side asks of a task; the raw value is the wire name.
class DesiredState {
public:
    enum Value {
        running,
        paused,
        cancelled
    };

    constexpr DesiredState(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static std::optional<DesiredState> fromRawValue(QStringView raw);
    static const std::array<DesiredState, 3>& allCases();
    QString rawValue() const;

private:
    Value value_;
};

size_t qHash(DesiredState state, size_t seed = 0);
