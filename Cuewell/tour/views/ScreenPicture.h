#pragma once

#include <array>

class TourDrawing;
class TourStage;

// The screen scene acted out: a small white slide with a bar chart is
// scanned by a pale blue band, a "Screen" badge appears, the prompter's
// comment is written beside it, and the slide's small print is
// highlighted when the narrator points at it.
class ScreenPicture {
public:
    static constexpr std::array<double, 5> barHeights{22, 30, 41, 55, 74};
    static constexpr double slideWidth = 190;
    static constexpr double slideHeight = 136;

    // Bar i's height now: the bars grow one after another from the
    // scene's start, whatever the narration.
    static double bar(const TourStage& stage, int i);
    // How far the scan band has crossed the slide, 0 to 1.
    static double scan(const TourStage& stage);

    static void draw(const TourStage& stage, TourDrawing& drawing);
};
