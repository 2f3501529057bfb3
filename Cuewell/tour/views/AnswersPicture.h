#pragma once

class TourDrawing;
class TourStage;

// The answers scene acted out: the other side's question appears word by
// word beside its pale blue wave, the exact answer follows and is read
// along, then the mode switch slides from "Instant" to "Assist" and three
// short cues light up green as the user says them their own way.
class AnswersPicture {
public:
    static void draw(const TourStage& stage, TourDrawing& drawing);
};
