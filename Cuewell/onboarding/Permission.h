#pragma once

#include <QString>

#include <array>
#include <optional>

// The three things the program needs the user's leave for: hearing the
// microphone, turning speech into text, and hearing and seeing what the
// computer plays and shows. The raw value is the permission's identity.
class Permission {
public:
    enum Value {
        microphone,
        speech,
        screen
    };

    // Where a permission stands.
    enum class State {
        // It is granted.
        allowed,
        // It was never asked for; asking may grant it.
        notAsked,
        // It was refused, or is not available; only the system's settings
        // change that.
        denied
    };

    constexpr Permission(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Exactly the raw values; any other text gives none.
    static std::optional<Permission> fromRawValue(const QString& raw);
    // microphone, speech, screen: the order of every list of rows.
    static const std::array<Permission, 3>& allCases();

    QString rawValue() const;

private:
    Value value_;
};
