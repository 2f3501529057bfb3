#pragma once

#include "Cuewell/tour/TourStage.h"

#include <array>

class TourDrawing;

// The presentation scene acted out: a teleprompter column whose lines
// scroll up as the speaker reaches them, each read along word by word, and
// beside it a small slide show whose slides come in from the right at set
// words of the talk.
class PresentationPicture {
public:
    // The teleprompter's five lines: fixed word positions of line 1.
    static constexpr std::array<WordSpan, 5> groups{{{0, 5}, {5, 8}, {8, 11}, {11, 15}, {15, 20}}};
    static constexpr double slideWidth = 232;
    static constexpr double slideHeight = 131;
    static constexpr std::array<double, 4> barHeights{10, 20, 36, 58};

    // Group k cut short at the line's last word.
    static WordSpan group(const TourStage& stage, int k);
    // When group k's first word starts; 0 for an empty group.
    static double groupStart(const TourStage& stage, int k);
    // The group the speaker is in.
    static int currentGroup(const TourStage& stage);
    // How far the column has scrolled, in lines.
    static double scroll(const TourStage& stage);
    // How far slide 2 or 3 still is from its place, in points.
    static double slideOffset(const TourStage& stage, int slide);

    static void draw(const TourStage& stage, TourDrawing& drawing);
};
