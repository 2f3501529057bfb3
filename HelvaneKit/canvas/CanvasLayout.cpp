/*
 * Chooses where a canvas stands. resolve takes the layout the canvas names, or the one automatic
 * derives from its blocks and placements, and then falls back to below when the width is too
 * small.
 */
#include "HelvaneKit/canvas/CanvasLayout.h"

#include "HelvaneKit/canvas/CanvasView.h"

#include <QHash>

#include <algorithm>

namespace {

// In the order of the Case enumerators, since rawValue and fromRawValue convert by index: split is
// 2 in both. Change them together.
constexpr std::array<QStringView, 5> words{u"right", u"left", u"split", u"below", u"focus"};

// A chart with 8 points or a table with 4 columns still fits at the side; one more needs the room
// below.
bool needsWideRoom(const CanvasBlock& block) {
    using namespace canvasblocks;
    if (block.as<Steps>() || block.as<Agents>() || block.as<Compare>() || block.as<Timeline>()) {
        return true;
    }
    if (const Chart* chart = block.as<Chart>()) {
        return chart->points.size() > 8;
    }
    if (const Table* table = block.as<Table>()) {
        return table->columns.size() > 4;
    }
    return false;
}

}  // namespace

QString CanvasLayout::rawValue() const {
    return words[size_t(value_)].toString();
}

std::optional<CanvasLayout> CanvasLayout::fromRawValue(QStringView word) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) {
            return CanvasLayout(Case(i));
        }
    }
    return std::nullopt;
}

const std::array<CanvasLayout, 5>& CanvasLayout::allCases() {
    static const std::array<CanvasLayout, 5> all{Case::right, Case::left, Case::split, Case::below, Case::focus};
    return all;
}

CanvasLayout CanvasLayout::resolve(const CanvasView* canvas, double width) {
    if (canvas == nullptr) {
        return width < wingMinWidth ? Case::below : Case::right;
    }
    // An unknown word counts as no word, so the automatic choice applies.
    const CanvasLayout asked = fromRawValue(canvas->layout().value_or(QString())).value_or(automatic(*canvas));
    switch (asked.value()) {
    case Case::right:
    case Case::left:
        return width < wingMinWidth ? Case::below : asked;
    case Case::split:
        // A split at width 500 goes straight to below, although a wing would fit.
        return width < splitMinWidth ? Case::below : asked;
    case Case::below:
    case Case::focus:
        return asked;
    }
    return asked;
}

// The first match wins: a mail block gives focus even when placements would give a split, and a
// split goes before the wide kinds.
CanvasLayout CanvasLayout::automatic(const CanvasView& canvas) {
    const std::vector<CanvasBlock>& blocks = canvas.blocks();
    if (std::any_of(blocks.begin(), blocks.end(), [](const CanvasBlock& block) {
            const QString kind = block.kind();
            return kind == u"mail" || kind == u"html" || kind == u"preview";
        })) {
        return Case::focus;
    }
    const auto placed = [&canvas](QStringView word) {
        return std::any_of(canvas.placements().begin(), canvas.placements().end(),
                           [word](const std::optional<QString>& placement) { return placement == word; });
    };
    if (placed(u"leading") && placed(u"trailing")) {
        return Case::split;
    }
    if (std::any_of(blocks.begin(), blocks.end(), needsWideRoom)) {
        return Case::below;
    }
    return Case::right;
}

size_t qHash(CanvasLayout layout, size_t seed) {
    return qHash(int(layout.value()), seed);
}
