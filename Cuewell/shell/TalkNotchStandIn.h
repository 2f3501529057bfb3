#pragma once

#include <QList>
#include <QSizeF>

#include <functional>
#include <optional>

// Stands in for the talk notch (learning how the user talks) until it is
// built: it never shows, and opening it ends at once. A test may set
// `holds` to keep an opened talk notch "showing" until it calls finish().
class TalkNotchStandIn {
public:
    bool holds = false;
    // The sizes it was asked to grow from, one per opening.
    QList<std::optional<QSizeF>> opened;

    bool showing() const { return static_cast<bool>(then_); }
    bool hasModel() const { return false; }
    void unfold() {}
    // Calls `then` (at once unless held).
    void open(std::optional<QSizeF> from, const std::function<void()>& then);
    // Ends a held talk notch.
    void finish();

private:
    std::function<void()> then_;
};
