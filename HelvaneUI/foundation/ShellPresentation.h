#pragma once

#include "HelvaneUI/foundation/ShellRoute.h"

#include <optional>

// How the notch shell shows itself; an expanded shell carries its page.
class ShellPresentation {
public:
    enum class Kind {
        idle,
        compact,
        glance,
        expanded
    };

    static ShellPresentation idle() { return ShellPresentation(Kind::idle, std::nullopt); }
    static ShellPresentation compact() { return ShellPresentation(Kind::compact, std::nullopt); }
    static ShellPresentation glance() { return ShellPresentation(Kind::glance, std::nullopt); }
    static ShellPresentation expanded(ShellRoute route) { return ShellPresentation(Kind::expanded, route); }

    Kind kind() const { return kind_; }
    // The page of an expanded shell; none for the other three.
    std::optional<ShellRoute> route() const { return route_; }

    bool operator==(const ShellPresentation&) const = default;

private:
    ShellPresentation(Kind kind, std::optional<ShellRoute> route) : kind_(kind), route_(route) {}

    Kind kind_;
    std::optional<ShellRoute> route_;
};
