// The presentation and yours pictures at chosen moments of small hand-made
// narrations: the teleprompter's groups and scroll, the slides' arrival,
// and the two mock screens.

#include "Cuewell/tour/views/MockScreen.h"
#include "Cuewell/tour/views/PresentationPicture.h"
#include "Cuewell/tour/views/StageTexts.h"
#include "Cuewell/tour/views/YoursPicture.h"
#include "HandMadeParts.h"
#include "StagePictures.h"

namespace {

// A talk line of seven words, one every 0.5 s from 2 s.
NarrationPart shortTalk() {
    return handMadePart({evenLine("N", {"Giving", "a", "talk?"}, 0),
                         evenLine("U", {"Two", "years", "ago", "we", "had", "one", "customer."}, 2)});
}

// A talk line of twenty-two words, one every 0.5 s from 2 s.
NarrationPart longTalk() {
    QStringList words;
    for (int i = 0; i < 22; ++i) {
        words.append("w" + QString::number(i));
    }
    return handMadePart({evenLine("N", {"Giving", "a", "talk?"}, 0), evenLine("U", words, 2)});
}

NarrationPart yoursPart() {
    return handMadePart({evenLine("N", {"Just", "put", "the", "pointer", "at", "the", "top", "of", "it."}, 0),
                         evenLine("N", {"On", "a", "call,", "share", "a", "window."}, 5)});
}

}  // namespace

TEST(PresentationPicture, ASevenWordTalkScrollsThreeLinesAtOnceAndItsSlidesAreInPlaceEarly) {
    const TourStage early(TourScene::presentation, shortTalk(), 0.15);
    EXPECT_NEAR(PresentationPicture::scroll(early), 3, 1e-9);
    EXPECT_EQ(PresentationPicture::group(early, 1).to, 7);
    EXPECT_EQ(PresentationPicture::group(early, 2).from, PresentationPicture::group(early, 2).to);
    EXPECT_GT(PresentationPicture::slideOffset(TourStage(TourScene::presentation, shortTalk(), 0.3), 2), 0);
    for (const int slide : {2, 3}) {
        EXPECT_NEAR(PresentationPicture::slideOffset(TourStage(TourScene::presentation, shortTalk(), 0.35), slide), 0,
                    1e-9);
    }
    // Group 0 three lines above its first place.
    EXPECT_NEAR(entry(drawn(TourScene::presentation, shortTalk(), 0.15), "group0-0").frame.top(), 46 - 3 * 36, 1e-9);
    // "400" rises in over the first 0.5 s and "Your turn" from 0.35 s.
    EXPECT_NEAR(entry(drawn(TourScene::presentation, shortTalk(), 0.25), "slide2Count").opacity, 0.5, 1e-9);
    EXPECT_NEAR(entry(drawn(TourScene::presentation, shortTalk(), 0.6), "slide3Turn").opacity, 0.5, 1e-9);
}

TEST(PresentationPicture, WithoutNarrationTheLastGroupIsCurrentAndEverySlideIsInPlace) {
    const TourStage stage(TourScene::presentation, std::nullopt, 0);
    EXPECT_EQ(PresentationPicture::currentGroup(stage), 4);
    const StageItems items = drawn(TourScene::presentation, std::nullopt, 0.35);
    EXPECT_NEAR(entry(items, "slide3").frame.left(), stageSize().width() - PresentationPicture::slideWidth, 1e-9);
    EXPECT_NEAR(entry(items, "slide2").frame.left(), stageSize().width() - PresentationPicture::slideWidth, 1e-9);
}

TEST(PresentationPicture, AGroupBecomesCurrentWhenItsFirstWordStarts) {
    const struct {
        double t;
        int current;
    } cases[] = {{0, 0}, {4.1, 0}, {4.5, 1}, {5.9, 1}, {6, 2}, {7.5, 3}, {9.5, 4}, {20, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(PresentationPicture::currentGroup(TourStage(TourScene::presentation, longTalk(), c.t)), c.current)
            << c.t;
    }
    // Group 1 current: group 0 at 0.3, the later ones a step dimmer each.
    const StageItems items = drawn(TourScene::presentation, longTalk(), 5);
    const double expected[] = {0.3, 1, 0.5, 0.33, 0.16};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(entry(items, "group" + QString::number(k) + "-0").opacity, expected[k], 1e-9) << k;
    }
    // Words from position 20 on are never shown.
    EXPECT_EQ(entries(items, "group4-").size(), 5);
}

TEST(PresentationPicture, TheSlidesComeInAtTheirGroupsWords) {
    // Group 2 starts at 6 s, group 4 at 9.5 s.
    const struct {
        double t;
        int slide;
        double offset;
    } cases[] = {{5.79, 2, 232}, {5.8, 2, 232},   {6.075, 2, 116}, {6.35, 2, 0},
                 {9.3, 3, 232},  {9.575, 3, 116}, {9.85, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(PresentationPicture::slideOffset(TourStage(TourScene::presentation, longTalk(), c.t), c.slide),
                    c.offset, 1e-9)
            << c.t;
    }
    // The bars of slide 2 grow one after another from 0.45 s after group 2.
    const StageItems bars = drawn(TourScene::presentation, longTalk(), 6 + 0.45 + 0.14 * 3 + 0.45);
    EXPECT_NEAR(entry(bars, "slide2Bar3").frame.height(), 58, 1e-6);
    EXPECT_NEAR(entry(bars, "slide2Bar0").frame.height(), 10, 1e-6);
    EXPECT_EQ(entry(drawn(TourScene::presentation, longTalk(), 6.45), "slide2Bar0").frame.height(), 0);
}

// The strip comes down from the top edge of "Your screen": closed it lies
// wholly above the edge, open its top meets it; its lines show in the
// second half of the way.
TEST(YoursPicture, TheStripComesDownFromTheTopEdgeAndItsLinesShowInTheSecondHalf) {
    EXPECT_EQ(MockScreen::strip(0), QRectF(-64, -42, 128, 42));
    EXPECT_EQ(MockScreen::strip(0.5), QRectF(-64, -21, 128, 42));
    EXPECT_EQ(MockScreen::strip(1), QRectF(-64, 0, 128, 42));
    EXPECT_EQ(MockScreen::linesOpacity(0.5), 0);
    EXPECT_DOUBLE_EQ(MockScreen::linesOpacity(0.75), 0.5);
    // The strip opens after the narrator's word "top", the pointer moves at
    // "put".
    const NarrationPart part = yoursPart();
    EXPECT_EQ(YoursPicture::open(TourStage(TourScene::yours, part, 3.1)), 0);
    EXPECT_NEAR(YoursPicture::open(TourStage(TourScene::yours, part, 3.1 + 0.225)), 0.5, 1e-9);
    EXPECT_EQ(YoursPicture::pointer(TourStage(TourScene::yours, part, 0.5)), 0);
    EXPECT_NEAR(YoursPicture::pointer(TourStage(TourScene::yours, part, 0.975)), 0.5, 1e-9);
    // Closed, nothing of it shows under the desktop's panel: the screen
    // cuts all of it.
    const StageItems closed = drawn(TourScene::yours, part, 0.5);
    const QRectF screen = entry(closed, "yoursDesktop").frame;
    const StageItem hidden = entry(closed, "yoursStrip");
    EXPECT_LE(hidden.frame.bottom(), screen.top() + 1e-9);
    EXPECT_EQ(hidden.clip, screen);
    const StageItems open = drawn(TourScene::yours, part, 4);
    const StageItem strip = entry(open, "yoursStrip");
    EXPECT_DOUBLE_EQ(strip.frame.width(), 128);
    EXPECT_DOUBLE_EQ(strip.frame.bottom(), screen.top() + 42);
    EXPECT_DOUBLE_EQ(strip.frame.center().x(), screen.center().x());
    EXPECT_DOUBLE_EQ(entry(open, "yoursLine0").opacity, 1);
    EXPECT_GT(entry(open, "yoursLine0").frame.top(), screen.top());
}

// Both screens show the top of a Linux desktop: its panel along the whole
// top edge, and no camera housing. The screen the others see has neither
// the pointer nor the strip.
TEST(YoursPicture, TheScreenTheOthersSeeShowsTheDesktopWithoutThePointerOrTheStrip) {
    for (const double t : {0.0, 2.0, 4.0, 5.2, 9.0}) {
        const StageItems items = drawn(TourScene::yours, yoursPart(), t);
        EXPECT_TRUE(has(items, "yoursPointer"));
        EXPECT_TRUE(entries(items, "theirsPointer").isEmpty());
        EXPECT_TRUE(entries(items, "theirsStrip").isEmpty());
        EXPECT_TRUE(entries(items, "theirsLine").isEmpty());
        for (const char* screen : {"yours", "theirs"}) {
            const QString name = QString::fromLatin1(screen);
            EXPECT_TRUE(entries(items, name + "Notch").isEmpty()) << screen;
            const QRectF desktop = entry(items, name + "Desktop").frame;
            const StageItem panel = entry(items, name + "Panel");
            EXPECT_EQ(panel.clip, QRectF(desktop.topLeft(), QSizeF(desktop.width(), MockScreen::panelHeight)))
                << screen;
        }
    }
    const StageItems seen = drawn(TourScene::yours, yoursPart(), 9);
    EXPECT_EQ(entry(seen, "theirsCaption").text, "What they see in a shared window");
    EXPECT_EQ(entry(seen, "yoursCaption").text, "Your screen");
    EXPECT_DOUBLE_EQ(entry(seen, "theirsCaption").opacity, 1);
    EXPECT_EQ(entry(drawn(TourScene::yours, yoursPart(), 4.9), "theirsCaption").opacity, 0);
    // It slides 12 pt to the left into place.
    EXPECT_NEAR(entry(drawn(TourScene::yours, yoursPart(), 5), "theirsDesktop").frame.left() -
                    entry(seen, "theirsDesktop").frame.left(),
                12, 1e-9);
}
