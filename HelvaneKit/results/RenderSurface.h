#pragma once

#include <QString>

#include <array>
#include <optional>

// Where a result is drawn, and how many ordinary top-level blocks fit there
// beside the lead headline and the alerts.
class RenderSurface {
public:
    enum Value {
        notch,
        phone,
        desktop
    };

    constexpr RenderSurface(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static std::optional<RenderSurface> fromRawValue(QStringView raw);
    static const std::array<RenderSurface, 3>& allCases();

    QString rawValue() const;
    // Notch 1, phone 4, desktop without limit (the largest 64-bit number).
    qint64 blockBudget() const;

private:
    Value value_;
};
