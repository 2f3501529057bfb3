/*
 * Checks how the rows of an explanation are sized for a given width and height. Each test loads
 * the bundled fonts first, because the expected pixel sizes and line counts depend on their
 * metrics. It then hands an ExplanationLook, as a variant map, to ExplanationFit and reads the
 * size and line count of each row.
 */
#include "Cuewell/prompter/views/ExplanationFit.h"
#include "Cuewell/prompter/views/ExplanationLook.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString longest = QStringLiteral(
    "WANT: A firm start date before their board meets on Monday, with the pilot price held for the first quarter\n"
    "WHY: Their board meets on Monday and will not sign off on a rollout without a date, a price and a contact\n"
    "SAY: \"We can commit to the fourth of May at the pilot price, and I will be your contact for the quarter\"");

TEST(ExplanationFit, RowsShrinkToTheirSmallestScaleAndThenLoseLinesToFitTheirRoom) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const ExplanationLook small = ExplanationLook::of(longest, false);
    const QVariantMap look = small.toVariant();
    // Taking off 1e-9 before rounding up absorbs floating-point noise: a product of 12.0000000001
    // gives 12, not 13.
    const double least = std::ceil(small.wantSize * ExplanationLook::minScale - 1e-9);

    const ExplanationFit::Fit roomy = ExplanationFit::of(look, 560, 1000);
    EXPECT_EQ(roomy.want.pixels, 17) << "with room to spare the want keeps its size";
    EXPECT_EQ(roomy.want.lines, 2);
    EXPECT_EQ(roomy.say.lines, 2);

    struct Case {
        double room;
        bool shrinks;
        bool cuts;
    };
    // The first room is exactly the height the roomy fit took, so an exact fit must not shrink.
    // Twelve less can be met by smaller text.
    const Case cases[] = {
        {roomy.height, false, false},
        {roomy.height - 12, true, false},
        {86, true, true},
        {72, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const ExplanationFit::Fit fit = ExplanationFit::of(look, 560, c.room);
        EXPECT_LE(fit.height, c.room) << "the rows fit their room";
        EXPECT_EQ(fit.want.pixels < 17, c.shrinks);
        EXPECT_GE(fit.want.pixels, least) << "never below the smallest scale";
        if (c.cuts) {
            EXPECT_EQ(fit.want.pixels, least) << "lines are cut only once the texts are at their smallest";
            EXPECT_EQ(fit.say.lines, 1) << "the words to say lose their second line first";
        }
    }
}

TEST(ExplanationFit, TheWaitingSentenceFitsAloneAndEmptyRowsTakeNoRoom) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    // Without any text, the flag passed as true brings up the waiting sentence; in the second fit
    // the same flag yields to a single WANT row.
    const ExplanationFit::Fit waiting = ExplanationFit::of(ExplanationLook::of({}, true).toVariant(), 480, 200);
    EXPECT_EQ(waiting.waiting.pixels, 18);
    EXPECT_EQ(waiting.waiting.lines, 1);
    EXPECT_EQ(waiting.want.lines, 0);
    EXPECT_EQ(waiting.say.lines, 0);
    const ExplanationFit::Fit wantOnly =
        ExplanationFit::of(ExplanationLook::of(QStringLiteral("WANT: A date"), true).toVariant(), 480, 200);
    EXPECT_EQ(wantOnly.want.lines, 1);
    EXPECT_EQ(wantOnly.why.lines, 0);
    EXPECT_EQ(wantOnly.waiting.lines, 0);
}

}  // namespace
