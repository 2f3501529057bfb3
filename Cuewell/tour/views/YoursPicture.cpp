/*
 * Draws two mock screens side by side, the second arriving later than the first. The three helpers
 * turn moments of the narration into progress values, and draw places both screens from them, so
 * the picture depends only on the stage and the drawing's size.
 */
#include "Cuewell/tour/views/YoursPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/MockScreen.h"
#include "Cuewell/tour/views/StageTexts.h"
#include "Cuewell/tour/views/TourDrawing.h"

double YoursPicture::open(const TourStage& stage) {
    // The narration says the strip opens at the top of the screen: there
    // is no camera notch here.
    return stage.ramp(stage.at(0, QStringLiteral("top")) + 0.1, 0.45);
}

double YoursPicture::pointer(const TourStage& stage) {
    return stage.ramp(stage.at(0, QStringLiteral("put")), 0.95);
}

double YoursPicture::second(const TourStage& stage) {
    return stage.ramp(stage.start(1), 0.4);
}

void YoursPicture::draw(const TourStage& stage, TourDrawing& drawing) {
    constexpr double gap = 26;
    // Centres both screens and the gap as one block: at a width of 600 and screens of 200, left
    // would be (600 - 400 - 26) / 2 = 87.
    const double left = (drawing.width() - 2 * MockScreen::screenWidth - gap) / 2;
    const double top = (drawing.height() - MockScreen::height()) / 2;
    MockScreen::draw(drawing, QStringLiteral("yours"), QPointF(left + MockScreen::screenWidth / 2, top),
                     stagetexts::yourScreen(), open(stage), true, pointer(stage), 1);
    const double shown = second(stage);
    // The x passed is the screen's middle, hence one and a half widths plus the gap. It starts 12
    // points to the right and settles as shown goes from 0 to 1.
    MockScreen::draw(drawing, QStringLiteral("theirs"),
                     QPointF(left + MockScreen::screenWidth * 1.5 + gap + (1 - shown) * 12, top),
                     stagetexts::theirScreen(), std::nullopt, false, 0, shown);
}
