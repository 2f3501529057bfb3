// The stage drawn offscreen: a push, a zoom and a fade halfway through on
// animations the test steps, pieces coming in, bars around a wide slide;
// and the stage opened and closed with a real PDF deck.

#include "Cuewell/talks/views/Stage.h"
#include "Cuewell/talks/views/StageLook.h"
#include "Cuewell/talks/views/StagePages.h"
#include "SlidePdf.h"
#include "StageShown.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/QmlLoading.h"
#include "support/SteppedAnimations.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A slide takes its colour by its index modulo three. The colours lead in red, blue and green and
// lie far apart: the first two differ by 160 + 20 + 160 = 340 on channelDistance, against the
// limits of 12 or less below, so one pixel tells which slide is drawn there.
const QList<QColor> viewColours = {QColor(200, 40, 40), QColor(40, 60, 200), QColor(40, 160, 60)};

// Slides of one colour each, `width` pixels wide and `aspect` wide for
// each unit of height, with a white block (piece 0) in the middle.
class PaintedPages : public StagePages {
public:
    explicit PaintedPages(double aspect = 16.0 / 9) : aspect_(aspect) {}

    // At a width of 640 and the default aspect the picture is 640 by 360 and its white block
    // starts at (256, 144), 128 wide and 72 high. That is the same place as the piece in viewDeck,
    // 0.4 and 0.2 of the slide. Change one and the other must follow, or piece 0 no longer lies on
    // the white.
    std::optional<StageModel::Drawn> draw(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                          double width) override {
        QImage picture(int(width), int(width / aspect_), QImage::Format_RGBA8888_Premultiplied);
        picture.fill(viewColours[slide % viewColours.size()]);
        const QRect block(picture.width() * 2 / 5, picture.height() * 2 / 5, picture.width() / 5, picture.height() / 5);
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = block.top(); y <= block.bottom(); ++y) {
            for (int x = block.left(); x <= block.right(); ++x) {
                picture.setPixelColor(x, y, Qt::white);
            }
        }
        return StageModel::take(picture, apart, pieces);
    }
    // Delivers before it returns, on the caller's thread, so the tests needn't wait for a slide's
    // picture.
    void drawLater(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces, double width, QObject*,
                   Delivery delivery) override {
        delivery(draw(slide, apart, pieces, width));
    }

private:
    double aspect_;
};

// The PDF's path leads nowhere on purpose: PaintedPages draws without opening a file, and
// StageOpeningTest puts a real path in its place.
Deck viewDeck() {
    Deck deck;
    deck.name = QStringLiteral("view");
    deck.pdf = QStringLiteral("/nowhere/view.pdf");
    for (int slide = 0; slide < 3; ++slide) {
        DeckSlide page;
        page.pieces = {{QString(), QRectF(0.4, 0.4, 0.2, 0.2), std::nullopt}};
        deck.slides.append(page);
    }
    return deck;
}

Beat viewBeat(int slide, QList<int> show, std::optional<Beat::How> how = std::nullopt) {
    Beat beat;
    beat.slide = slide;
    beat.show = std::move(show);
    beat.how = how;
    beat.say = QStringLiteral("words");
    return beat;
}

// Slide 0 has two beats, first bare and then with its piece wiping in, so the beat of slide 1 is
// at index 2 and that of slide 2 at index 3. changeHalfway counts on this shift by one.
Flow viewFlow() {
    Flow flow;
    flow.beats = {viewBeat(0, {}), viewBeat(0, {0}, Beat::How::wipe), viewBeat(1, {0}), viewBeat(2, {0})};
    return flow;
}

// Sums the differences of red, green and blue, from 0 for equal colours to 765 between black and
// white. Alpha isn't compared.
int channelDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

class StageViewTest : public testing::Test {
protected:
    // The aspect is the slide's alone; the stage stays 640 by 360, and the sample points in the
    // tests are worked out for that size.
    void show(double aspect = 16.0 / 9) {
        model.load(viewDeck(), viewFlow(), std::make_shared<PaintedPages>(aspect), QSizeF(640, 360), 1);
        engine = testsupport::makeQmlEngine();
        view = std::make_unique<QQuickView>(engine.get(), nullptr);
        // Initial properties are applied while the root object is created, which setSource does,
        // so the model has to be named before it.
        view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/talks/views/StageView.qml")));
        ASSERT_TRUE(view->errors().isEmpty()) << view->errors().value(0).toString().toStdString();
        view->resize(640, 360);
        view->show();
        // Exposure is reported through the event loop, so the loop runs until the window has it.
        ASSERT_TRUE(testsupport::runUntil([&] { return view->isExposed(); }));
    }
    QImage frame() { return view->grabWindow(); }
    double shownInto() const { return stageshown::into(*view); }
    // Starts a change of slides and steps its animation to about halfway.
    void changeHalfway(int slide, Beat::Enter enter) {
        // The set of pieces already seen is empty, and slide + 1 is the slide's beat in viewFlow:
        // index 2 for slide 1.
        model.go(slide, {}, viewFlow().beats[slide + 1], enter);
        clock.advance(0ms);
        animations.step(0ms);
        // Stops at the first 10 ms step that brings the value to 0.5 or more, and after 600 ms at
        // the latest. The value reached is therefore near a half but not exact, so callers read
        // shownInto() again and work out their sample points from it.
        for (int step = 0; step < 60 && shownInto() < 0.5; ++step) {
            animations.step(10ms);
        }
    }

    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    // Declared before the view, so it is destroyed after it: the view's root object holds a plain
    // pointer to this model.
    StageModel model;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickView> view;
};

TEST_F(StageViewTest, APushSlidesTheNewSlideInOverTheDarkenedOldOne) {
    show();
    // The point (20, 20) lies well outside the white block, so it shows the slide's own colour.
    EXPECT_LT(channelDistance(frame().pixelColor(20, 20), viewColours[0]), 12);
    changeHalfway(1, Beat::Enter::push);
    const double i = shownInto();
    ASSERT_GT(i, 0.3);
    ASSERT_LT(i, 0.8);
    const QImage halfway = frame();
    halfway.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("push-halfway")));
    // The new slide comes from the right, so its left edge is at (1 - i) of the width: 320 when i
    // is 0.5. The samples stay 12 pixels off the edge on either side, at a height above the white
    // block.
    const int edge = int((1 - i) * 640);
    // Right of the edge the new slide; left of it the old one under its veil.
    EXPECT_LT(channelDistance(halfway.pixelColor(std::min(639, edge + 12), 20), viewColours[1]), 12);
    // The veil must take more than 20 off the old slide's red of 200, yet red must still lead over
    // blue, which tells the darkened old slide from the new one.
    const QColor veiled = halfway.pixelColor(std::max(0, edge - 12), 20);
    EXPECT_LT(veiled.red(), viewColours[0].red() - 20);
    EXPECT_GT(veiled.red(), veiled.blue());
    animations.step(2000ms);
    clock.advance(2s);
    EXPECT_FALSE(model.old());
    const QImage after = frame();
    after.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("push-after")));
    EXPECT_LT(channelDistance(after.pixelColor(20, 20), viewColours[1]), 12);
}

TEST_F(StageViewTest, AZoomGrowsTheNewSlideWithClearMargins) {
    show();
    changeHalfway(1, Beat::Enter::zoom);
    const QImage halfway = frame();
    halfway.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("zoom-halfway")));
    const double i = shownInto();
    // The new slide covers the middle, smaller than the stage; beyond it,
    // clear margins let the growing old slide show through.
    const double half = 320 * (0.62 + 0.38 * i);
    // The new slide grows from 0.62 of the stage to its full size. With i at 0.5 the scale is
    // 0.81, half its width 259.2 and its left edge at 60.8, so this sample is at x = 70 and the
    // one in the margin at x = 52.
    const QColor inside = halfway.pixelColor(int(320 - half + 10), 180);
    // Red and blue are compared with each other rather than with a fixed colour, so the exact mix
    // at this moment doesn't matter.
    EXPECT_GT(inside.blue(), inside.red()) << i;
    const QColor margin = halfway.pixelColor(int(320 - half - 8), 180);
    EXPECT_GT(margin.red(), margin.blue()) << i;
    animations.step(3000ms);
    clock.advance(3s);
    // Close to the corner, so the new slide must have grown over the whole stage.
    EXPECT_LT(channelDistance(frame().pixelColor(4, 4), viewColours[1]), 12);
}

TEST_F(StageViewTest, UnderReducedMotionAPushFadesInPlace) {
    // The change asked for below is the same push as in the first test; this flag alone turns it
    // into a fade.
    model.setReduceMotion(true);
    show();
    changeHalfway(1, Beat::Enter::push);
    const QImage halfway = frame();
    halfway.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("fade-halfway")));
    // The same mix of the two colours at both sides: nothing moves.
    const QColor left = halfway.pixelColor(20, 20);
    const QColor right = halfway.pixelColor(620, 20);
    EXPECT_LT(channelDistance(left, right), 6);
    // The red slide has a blue of 40 and the blue slide a red of 40. Both channels above 60 can't
    // come from one of them alone; an even mix gives about (120, 50, 120).
    EXPECT_GT(left.red(), 60);
    EXPECT_GT(left.blue(), 60);
}

// The hardware renderer fades a fading slide as one picture: where its
// white piece lies over the old slide's white piece the stage stays white,
// where a slide drawn piece by piece would let its own blue show through
// the piece. (Its own entry, "fade", runs it under OpenGL.)
class StageFadeTest : public StageViewTest {};

TEST_F(StageFadeTest, AFadingSlideIsFadedAsOnePicture) {
    model.setReduceMotion(true);
    show();
    ASSERT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL)
        << "the entry runs with TAVRO_QUICK_RENDERER=opengl";
    // Brings piece 0 in on slide 0 and lets it finish, so that both slides have white at the
    // centre when the fade starts.
    model.go(0, {}, viewFlow().beats[1]);
    animations.step(0ms);
    animations.step(2000ms);
    ASSERT_EQ(frame().pixelColor(320, 180).rgb(), QColor(Qt::white).rgb());
    changeHalfway(1, Beat::Enter::push);
    ASSERT_GT(shownInto(), 0.2);
    ASSERT_LT(shownInto(), 0.8);
    const QImage halfway = frame();
    halfway.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("fade-whole-halfway")));
    // Drawn piece by piece at half opacity over an opaque white, the blue would first give about
    // (148, 158, 228) and the white piece on top about (201, 206, 241). That is some 116 away from
    // white, far over the limit of 6.
    EXPECT_LT(channelDistance(halfway.pixelColor(320, 180), Qt::white), 6);
    // The old slide's blue is 40 at this point, so anything above 60 has to come from the new
    // slide.
    EXPECT_GT(halfway.pixelColor(20, 20).blue(), 60) << "the new slide shows partly beside its piece";
}

TEST(StageLookTest, OnlyASlideSeenPartlyThroughIsDrawnWhole) {
    // The values close to 0 and 1 pin the limits: a slide is drawn whole strictly between them,
    // however near it is to either end.
    for (const auto& [opacity, whole] : std::initializer_list<std::pair<double, bool>>{
             {0.0, false}, {0.01, true}, {0.5, true}, {0.99, true}, {1.0, false}}) {
        EXPECT_EQ(StageTransition::drawnWhole(opacity), whole) << opacity;
    }
}

TEST_F(StageViewTest, APieceWipesInFromTheLeftAndAWideSlideHasBars) {
    show(2.5);
    // Wider than the stage: black above and below the slide.
    const QImage bare = frame();
    // A slide of aspect 2.5 is 640 by 256 on this stage, which leaves bars of 52 above and below.
    // So y = 5 is in a bar, y = 110 on the slide above the piece, and y = 180 within the piece,
    // which spans x from 256 to 384.
    EXPECT_EQ(bare.pixelColor(320, 5).rgb(), QColor(Qt::black).rgb());
    EXPECT_LT(channelDistance(bare.pixelColor(320, 110), viewColours[0]), 12);
    // Piece 0 waits: the plate shows the slide's colour where it sits.
    EXPECT_LT(channelDistance(bare.pixelColor(320, 180), viewColours[0]), 12);
    model.go(0, {}, viewFlow().beats[1]);
    animations.step(0ms);
    // 200 ms is partway through the wipe: x = 262, just inside the piece's left edge, must be
    // uncovered and x = 380, near its right edge, must not.
    for (int step = 0; step < 20; ++step) {
        animations.step(10ms);
    }
    const QImage wiping = frame();
    wiping.save(testsupport::artefactPath(QStringLiteral("stage-view"), QStringLiteral("wipe-partway")));
    // Its left part shows white already, its right part not yet.
    EXPECT_EQ(wiping.pixelColor(262, 180).rgb(), QColor(Qt::white).rgb());
    EXPECT_LT(channelDistance(wiping.pixelColor(380, 180), viewColours[0]), 12);
    animations.step(2000ms);
    EXPECT_EQ(frame().pixelColor(380, 180).rgb(), QColor(Qt::white).rgb());
}

// Uses neither the fake clock nor the stepped animations: the closing fade runs in real time and
// the tests run the event loop until the window is gone.
class StageOpeningTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("deck.pdf"));
        QList<slidepdf::Page> pages;
        for (int page = 0; page < 3; ++page) {
            pages.append({{800, 450}, {{QStringLiteral("Slide %1").arg(page + 1), {80, 100}, 32}}, {}});
        }
        ASSERT_TRUE(slidepdf::write(path, pages));
        deck = viewDeck();
        deck.pdf = path;
        flow = viewFlow();
    }

    QTemporaryDir folder;
    Deck deck;
    Flow flow;
    // Owned by the fixture, so it outlives the Stage in a test's body, which is given a plain
    // pointer to it.
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
};

TEST_F(StageOpeningTest, ClosingTwiceClosesOnceAndUnloadsAfterTheFade) {
    Stage stage(engine.get());
    stage.open(deck, flow);
    ASSERT_TRUE(stage.isOpen());
    // The QPointer turns null when the window is deleted, which is how the test sees that the fade
    // has ended.
    QPointer<platform::StageWindow> window = stage.window();
    EXPECT_TRUE(window->loadErrors().isEmpty()) << window->loadErrors().toStdString();
    EXPECT_NE(stage.number(), 0u);
    EXPECT_TRUE(stage.model().deck());
    stage.close();
    stage.close();
    // The stage counts as closed at once, while its window may still be fading.
    EXPECT_FALSE(stage.isOpen());
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(stage.model().deck());
    EXPECT_TRUE(stage.model().slides().isEmpty());
}

TEST_F(StageOpeningTest, OpeningAgainDuringTheFadeKeepsTheNewDeck) {
    Stage stage(engine.get());
    stage.open(deck, flow);
    QPointer<platform::StageWindow> first = stage.window();
    stage.close();
    stage.open(deck, flow);
    ASSERT_TRUE(stage.isOpen());
    EXPECT_NE(stage.window(), first.data());
    // Waiting for the first window to go matters: what its closing unloads at the end of the fade
    // must not take the deck opened since.
    ASSERT_TRUE(testsupport::runUntil([&] { return first.isNull(); }));
    EXPECT_TRUE(stage.model().deck());
    EXPECT_TRUE(stage.model().slides().contains(0));
    stage.close();
}

TEST_F(StageOpeningTest, ADeckWithoutAPdfThatOpensShowsNoStage) {
    Stage stage(engine.get());
    Deck without = deck;
    without.pdf.reset();
    stage.open(without, flow);
    EXPECT_FALSE(stage.isOpen());
    without.pdf = folder.filePath(QStringLiteral("missing.pdf"));
    stage.open(without, flow);
    EXPECT_FALSE(stage.isOpen());
    // Zero stands for no stage; the first test of this fixture expects another number for an open
    // one.
    EXPECT_EQ(stage.number(), 0u);
}

}  // namespace
