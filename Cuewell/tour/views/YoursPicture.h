#pragma once

class TourDrawing;
class TourStage;

// The yours scene acted out: on "Your screen" the pointer moves up to the
// top of the screen and the notch opens into a strip with three lines; on
// the screen the others see in a shared window the notch stays closed and
// empty.
class YoursPicture {
public:
    // How far the notch of "Your screen" is open, 0 to 1.
    static double open(const TourStage& stage);
    // How far the pointer has travelled to the notch, 0 to 1.
    static double pointer(const TourStage& stage);
    // The second screen's fade-in, 0 to 1.
    static double second(const TourStage& stage);

    static void draw(const TourStage& stage, TourDrawing& drawing);
};
