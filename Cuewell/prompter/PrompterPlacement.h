#pragma once

#include <QString>

#include <array>
#include <optional>

// Where a notch panel lives: grown out of the camera housing, or floating as
// an island under the top edge of a screen without one. The raw value is the
// word of the placement setting.
class PrompterPlacement {
public:
    enum Value {
        notch,
        island
    };

    constexpr PrompterPlacement(Value value = notch) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The placement whose raw value equals the word exactly; nothing otherwise.
    static std::optional<PrompterPlacement> fromRawValue(const QString& raw);
    static const std::array<PrompterPlacement, 2>& allCases();

    QString rawValue() const;

private:
    Value value_;
};
