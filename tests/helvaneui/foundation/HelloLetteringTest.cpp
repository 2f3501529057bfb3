// The hello lettering: its path reader, the stored word, the fitting into a
// frame, the trimmed stroke, and a picture of it written out.

#include "HelvaneUI/foundation/HelloLetteringLooks.h"
#include "HelvaneUI/foundation/HelloLetteringPaths.h"
#include "HelvaneUI/foundation/SvgPathShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"

#include <gtest/gtest.h>

namespace {

// Reading into this 300 by 105 rectangle scales by 1 and shifts by nothing, so the expected texts
// below hold the same numbers as the path data they come from.
const QRectF design(0, 0, 300, 105);

// Runs the whole way from path data to a painter path and back to text. A failed comparison can
// therefore come from the reader or from the writer, svgPathText.
QString read(const char* text, const QRectF& rect = design) {
    return svgPathText(SvgPathShape(QString::fromUtf8(text)).path(rect));
}

}  // namespace

TEST(SvgPathShape, ReadsItsSmallGrammar) {
    struct Case {
        const char* text;
        const char* path;
    };
    // Numbers left out read as 0, as in "M10 L20 30", and further pairs after an M become lines.
    // An exponent is not understood: in "M1e3 5" the 1 stands alone with a y of 0, and 3 5 is the
    // next pair. A lower-case h is dropped with its number, and a path written in lower case gives
    // an empty text.
    const std::vector<Case> cases{
        {"M 10,20 L 30 40", "M 10 20 L 30 40"},
        {"M10 20L30 40", "M 10 20 L 30 40"},
        {"10 20 30 40", "M 10 20 L 30 40"},
        {"M10 20 h 5 L30 40", "M 10 20 L 30 40"},
        {"M10 20 Z M30 40", "M 10 20"},
        {"M10 L20 30", "M 10 0 L 20 30"},
        {"M1e3 5", "M 1 0 L 3 5"},
        {"M0 0 C1 2 3 4 5 6", "M 0 0 C 1 2 3 4 5 6"},
        {"M 10 20 30 40 50 60", "M 10 20 L 30 40 L 50 60"},
        {"M-1.5 +2. L.5 3", "M -1.5 2 L 0.5 3"},
        {"M10\t20 L5 5", "M 0 0 L 5 5"},
        {"M 10 20 L", "M 10 20 L 0 0"},
        {"", ""},
        {"m10 20 l5 5", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(read(each.text).toStdString(), each.path) << each.text;
    }
    // A quadratic curve reads as the same curve.
    QPainterPath quad(QPointF(0, 0));
    // QPainterPath has no quadratic element and stores this as a cubic, with control points two
    // thirds of the way to (10, 20), here about (6.67, 13.33) and (16.67, 13.33). The reader has
    // to arrive at the same cubic.
    quad.quadTo(QPointF(10, 20), QPointF(30, 0));
    EXPECT_EQ(read("M0 0 Q10 20 30 0"), svgPathText(quad));
}

TEST(SvgPathShape, ScalesTheDesignBoxOntoTheRectangle) {
    EXPECT_EQ(read("M10 20 L30 40", QRectF(0, 0, 600, 210)).toStdString(), "M 20 40 L 60 80");
    // The axes scale apart: x by 300 / 300 = 1 and y by 210 / 105 = 2, so the shape stretches
    // instead of keeping its proportions.
    EXPECT_EQ(read("M10 20 L30 40", QRectF(0, 0, 300, 210)).toStdString(), "M 10 40 L 30 80");
    EXPECT_EQ(read("M10 20", QRectF(5, 7, 300, 105)).toStdString(), "M 15 27");
}

TEST(HelloLettering, TheWordIsOneStrokeOfCubicsEndingWhereTheFlickStarts) {
    const QPainterPath& word = HelloLetteringPaths::word();
    int moves = 0;
    int curves = 0;
    for (int i = 0; i < word.elementCount(); ++i) {
        moves += word.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
        // A cubic takes three elements in a QPainterPath, one CurveToElement and two data
        // elements. Counting the first kind alone counts curves, not points.
        curves += word.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
    }
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(curves, 19);
    EXPECT_EQ(word.elementAt(0), QPointF(14, 84));
    EXPECT_EQ(word.currentPosition(), QPointF(245, 48));
    // The flick begins one unit to the right of the word's last point, at the same height, so the
    // two strokes meet without a visible jump.
    EXPECT_EQ(HelloLetteringPaths::flick().elementAt(0), QPointF(246, 48));
    const QRectF ink = HelloLetteringPaths::inkBounds();
    EXPECT_NEAR(ink.left(), 14, 0.5);
    EXPECT_NEAR(ink.right(), 267, 0.5);
    EXPECT_NEAR(ink.bottom(), 84, 1.5);
    EXPECT_LT(ink.top(), 12);
}

TEST(HelloLettering, FitsCentredInWideAndTallFrames) {
    // The ink is 80 by 30. At a scale of 1 the frames below leave 10 units free on the tight
    // sides: 30 + 20 = 50 high and 80 + 20 = 100 wide.
    const QRectF ink(10, 10, 80, 30);
    QPainterPath box;
    box.addRect(ink);
    // Wide: the height decides (400 wide, 50 tall gives a scale of 1).
    const QRectF wide = HelloLetteringPaths::fitted(box, ink, QRectF(0, 0, 400, 50)).boundingRect();
    EXPECT_NEAR(wide.center().x(), 200, 1e-9);
    EXPECT_NEAR(wide.height(), 30, 1e-9);
    EXPECT_NEAR(wide.top(), 10, 1e-9);
    // Tall: the width decides (100 wide gives a scale of 1), centred down.
    const QRectF tall = HelloLetteringPaths::fitted(box, ink, QRectF(0, 0, 100, 400)).boundingRect();
    EXPECT_NEAR(tall.center().y(), 200, 1e-9);
    EXPECT_NEAR(tall.width(), 80, 1e-9);
    EXPECT_NEAR(tall.left(), 10, 1e-9);

    // The frame keeps the 300 to 105 proportion without a margin and centres it: (600 - 300) / 2 =
    // 150 across, and (300 - 105) / 2 = 97.5 down.
    EXPECT_EQ(HelloLetteringLooks::frame(600, 105), QRectF(150, 0, 300, 105));
    EXPECT_EQ(HelloLetteringLooks::frame(300, 300), QRectF(0, 97.5, 300, 105));
}

TEST(HelloLettering, TheStrokeIsTrimmedByLength) {
    // An L of two legs, 200 long in all. Half of it ends on the corner, and 0.75 is 150 along, so
    // 50 down the second leg.
    QPainterPath line(QPointF(0, 0));
    line.lineTo(100, 0);
    line.lineTo(100, 100);
    EXPECT_TRUE(HelloLetteringPaths::trimmed(line, 0).isEmpty());
    const auto half = HelloLetteringPaths::trimmed(line, 0.5);
    // Stops the test here if the list is empty, since front() on an empty list is undefined.
    ASSERT_EQ(half.size(), 1);
    EXPECT_EQ(half.front().back(), QPointF(100, 0));
    const auto most = HelloLetteringPaths::trimmed(line, 0.75);
    EXPECT_EQ(most.front().back(), QPointF(100, 50));
    EXPECT_EQ(HelloLetteringPaths::trimmed(line, 1).front().back(), QPointF(100, 100));
}

TEST(HelloLettering, WritingTimes) {
    EXPECT_EQ(HelloLetteringLooks::writing().durationMs, 2050);
    // The delay is 50 ms shorter than the writing takes, so the flick overlaps the last of the
    // word when both count from the same moment.
    EXPECT_EQ(HelloLetteringLooks::flick().delayMs, 2000);
    EXPECT_EQ(HelloLetteringLooks::flick().durationMs, 300);
    // Either flag alone is enough to hold the lettering still.
    EXPECT_TRUE(HelloLetteringLooks::still(true, false));
    EXPECT_TRUE(HelloLetteringLooks::still(false, true));
    EXPECT_FALSE(HelloLetteringLooks::still(false, false));
    const QEasingCurve curve = HelloLetteringLooks::writing().easing;
    EXPECT_NEAR(curve.valueForProgress(0.05), 0.0173, 0.002) << "a slow start";
    EXPECT_NEAR(curve.valueForProgress(0.5), 0.698, 0.002) << "then the pen speeds up";
    EXPECT_NEAR(curve.valueForProgress(0.9), 0.991, 0.002) << "and eases into the end";
}
