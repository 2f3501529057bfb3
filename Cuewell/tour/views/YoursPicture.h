#pragma once

class TourDrawing;
class TourStage;

// The yours scene acted out on two Linux desktops: on "Your screen" the
// pointer moves up to the top of the screen and the strip comes down from
// the top edge with three lines; the screen the others see in a shared
// window shows the same desktop without the strip.
class YoursPicture {
public:
    // How far the strip of "Your screen" has come down, 0 to 1.
    static double open(const TourStage& stage);
    // How far the pointer has travelled to the top of the screen, 0 to 1.
    static double pointer(const TourStage& stage);
    // The second screen's fade-in, 0 to 1.
    static double second(const TourStage& stage);

    static void draw(const TourStage& stage, TourDrawing& drawing);
};
