#pragma once

class TourDrawing;
class TourStage;

// The reading scene acted out: the user's free words turn yellow, then
// green as they are said; then a script appears three words to a row, its
// current row large and the coming rows small and dim, finished rows
// gliding away upwards on a spring.
class ReadingPicture {
public:
    static constexpr int wordsPerRow = 3;
    // The script row holding the last started word of line 5.
    static int currentRow(const TourStage& stage);
    // How many words of the free text are green and how many have started.
    struct FreeCounts {
        int said = 0;
        int voice = 0;
    };
    static FreeCounts freeCounts(const TourStage& stage);

    static void draw(const TourStage& stage, TourDrawing& drawing);
};
