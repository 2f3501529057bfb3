#pragma once

#include <QStringList>

class TourDrawing;
class TourStage;

// The explain scene acted out: the other side's words appear in quotes,
// the keys of the user's explain shortcut appear and are pressed once,
// and the explanation follows, its first sentence large and the rest
// smaller, then a line to say back.
class ExplainPicture {
public:
    // How far the keys are pressed, 0 to 1.
    static double pressed(const TourStage& stage);
    // The words of line 3 up to and including the first that ends with a
    // full stop; all of them when none does.
    static int firstSentence(const TourStage& stage);
    // The fade-in of the rest of line 3 after its first sentence: from
    // 0.35 s before the rest's first word, or before the line's end when
    // the first sentence is the whole line.
    static double restShown(const TourStage& stage);

    static void draw(const TourStage& stage, TourDrawing& drawing, const QStringList& keys);
};
