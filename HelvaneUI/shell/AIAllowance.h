#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How much of the user's AI provider plan is used, as the provider reports
// it: the plan's name, its usage windows in order and when it was reported.
struct AIAllowance {
    struct Window {
        // The wire name ("five_hour", "weekly", ...), the window's identity
        // within one report.
        QString name;
        // 0 to 100, possibly fractional, possibly above 100.
        double usedPercent = 0;
        std::optional<QDateTime> resetsAt;

        // "5-hour session", "This week", or the name capitalised.
        QString title() const;

        bool operator==(const Window&) const = default;
    };

    std::optional<QString> plan;
    QList<Window> windows;
    std::optional<QDateTime> reportedAt;

    bool operator==(const AIAllowance&) const = default;
};
