#pragma once

#include <QtGlobal>

#include <vector>

// Where the blocks of a canvas stand around the conversation: positions in
// the canvas's blocks, each list ascending.
struct CanvasRegions {
    std::vector<qint64> leading;
    std::vector<qint64> trailing;
    std::vector<qint64> below;

    bool operator==(const CanvasRegions&) const = default;
};
