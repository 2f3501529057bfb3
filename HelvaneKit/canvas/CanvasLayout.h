#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class CanvasView;

// Where a canvas stands beside the conversation it belongs to. The AI may
// name a layout; otherwise it is chosen from the kinds of blocks. A layout
// that needs room gives way to below when the width is too small.
class CanvasLayout {
public:
    enum class Case {
        right,
        left,
        split,
        below,
        focus
    };

    static constexpr double wingMinWidth = 460;
    static constexpr double splitMinWidth = 640;

    constexpr CanvasLayout(Case value) : value_(value) {}

    Case value() const { return value_; }
    QString rawValue() const;
    // Exact and case-sensitive; nothing for any other word.
    static std::optional<CanvasLayout> fromRawValue(QStringView word);
    static const std::array<CanvasLayout, 5>& allCases();

    // The layout to draw at the width (in points); without a canvas, right
    // when there is room for it, else below.
    static CanvasLayout resolve(const CanvasView* canvas, double width);
    // The layout chosen from the canvas's top-level blocks and placements.
    // (`auto` is a C++ keyword.)
    static CanvasLayout automatic(const CanvasView& canvas);

    bool operator==(const CanvasLayout&) const = default;

private:
    Case value_;
};

size_t qHash(CanvasLayout layout, size_t seed = 0);
