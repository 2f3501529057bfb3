#pragma once

#include <QString>

#include <array>
#include <optional>

// The tabs of the settings window, in the sidebar's order. The raw value is
// the tab's title and its identity.
class SettingsTab {
public:
    enum Value {
        ai,
        you,
        permissions,
        general,
        privacy
    };

    constexpr SettingsTab(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Exactly the raw values, letter case included.
    static std::optional<SettingsTab> fromRawValue(const QString& raw);
    static const std::array<SettingsTab, 5>& allCases();

    QString rawValue() const;
    // The symbol beside the title in the sidebar.
    QString symbol() const;

private:
    Value value_;
};
