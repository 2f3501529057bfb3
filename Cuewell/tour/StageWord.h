#pragma once

#include <QList>
#include <QString>

// How a word of the tour's pictures is coloured: said (green), being said
// (yellow) or plain white, at an opacity of its own.
enum class StageInk {
    white,
    green,
    yellow
};

struct StageWord {
    QString text;
    StageInk ink = StageInk::white;
    double alpha = 1;
    bool operator==(const StageWord&) const = default;
};

using StageWords = QList<StageWord>;
