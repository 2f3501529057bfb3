// The panel's frame, outline and drop highlight, the strip's shape and the
// water's point rules, with the values the panel must produce.

#include "Cuewell/prompter/views/ContentSwap.h"
#include "Cuewell/prompter/views/DropGlow.h"
#include "Cuewell/prompter/views/PanelFrame.h"
#include "Cuewell/prompter/views/StripShape.h"
#include "Cuewell/prompter/views/WaterDrop.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

PrompterViewState openLive() {
    PrompterViewState state;
    state.shown = true;
    state.active = true;
    state.strip = 120;
    return state;
}

}  // namespace

TEST(PanelFrame, WidthFollowsFocusOnlyDuringASession) {
    PrompterViewState state = openLive();
    EXPECT_EQ(PanelFrame::of(state).width, 820);
    EXPECT_EQ(PanelFrame::of(state).face, PanelKinds::Face::Live);
    state.focus = true;
    EXPECT_EQ(PanelFrame::of(state).width, 380);
    EXPECT_EQ(PanelFrame::of(state).face, PanelKinds::Face::Focus);
    EXPECT_EQ(PanelFrame::of(state).size, QSizeF(380, 120));
    state.active = false;
    EXPECT_EQ(PanelFrame::of(state).width, 820);
    EXPECT_EQ(PanelFrame::of(state).face, PanelKinds::Face::Setup);
}

TEST(PanelFrame, AClosedPanelTakesItsClosedSizeWithoutCuts) {
    PrompterViewState state = openLive();
    state.shown = false;
    state.closedSize = QSizeF(190, 32);
    state.open = Prompter::Side::left;
    state.cut = 100;
    const PanelFrame frame = PanelFrame::of(state);
    EXPECT_EQ(frame.face, PanelKinds::Face::Closed);
    // The faded-out content keeps its face, to fade out and in again whole.
    EXPECT_EQ(frame.contentFace, PanelKinds::Face::Live);
    EXPECT_EQ(frame.size, QSizeF(190, 32));
    EXPECT_EQ(frame.contentOpacity, 0);
    EXPECT_FALSE(frame.upsideDown);
    EXPECT_EQ(frame.strip, (StripShape{0, 0, false, 18}));
}

TEST(PanelFrame, PlacementsChooseOutlineRimAndDropEdge) {
    struct Case {
        const char* name;
        bool island;
        bool docked;
        double cut;
        bool rim;
        double rimOpacity;
        bool upsideDown;
        PanelKinds::DropEdge edge;
        double margin;
    };
    const Case cases[] = {
        {"notch", false, false, 0, false, 0, false, PanelKinds::DropEdge::Rim, 32},
        {"notch with a cut", false, false, 60, false, 0, false, PanelKinds::DropEdge::Outline, 32},
        {"docked at the notch", false, true, 0, true, 0.14, true, PanelKinds::DropEdge::RimUpsideDown, 32},
        {"island", true, false, 0, true, 0.12, false, PanelKinds::DropEdge::Outline, 22},
        {"island docked", true, true, 0, true, 0.12, false, PanelKinds::DropEdge::Outline, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrompterViewState state = openLive();
        state.island = c.island;
        state.docked = c.docked;
        state.cut = c.cut;
        const PanelFrame frame = PanelFrame::of(state);
        EXPECT_EQ(frame.rim, c.rim);
        EXPECT_DOUBLE_EQ(frame.rimOpacity, c.rimOpacity);
        EXPECT_EQ(frame.upsideDown, c.upsideDown);
        EXPECT_EQ(frame.dropEdge, c.edge);
        EXPECT_EQ(frame.sideMarginNow, c.margin);
        EXPECT_EQ(frame.bottomAligned, c.docked);
        EXPECT_EQ(frame.strip.island, c.island && !c.upsideDown);
    }
}

TEST(PanelFrame, AnOpenSideNarrowsAndMovesTheContent) {
    PrompterViewState state = openLive();
    state.cut = 100;
    state.open = Prompter::Side::left;
    PanelFrame frame = PanelFrame::of(state);
    EXPECT_EQ(frame.contentWidth, 720);
    EXPECT_EQ(frame.contentShift, 50);
    EXPECT_EQ(frame.strip.left, 100);
    EXPECT_EQ(frame.strip.right, 0);
    EXPECT_EQ(frame.strip.round, 28);
    state.open = Prompter::Side::right;
    frame = PanelFrame::of(state);
    EXPECT_EQ(frame.contentShift, -50);
    EXPECT_EQ(frame.strip.left, 0);
    EXPECT_EQ(frame.strip.right, 100);
}

TEST(PanelFrame, TheContentChangesSideOnlyWithTheOpenSide) {
    const auto side = [](const PrompterViewState& state) {
        return ContentSwap::sideOf(PanelFrame::of(state).toVariant());
    };
    PrompterViewState state = openLive();
    state.cut = 100;
    const int none = side(state);
    state.open = Prompter::Side::left;
    const int left = side(state);
    state.open = Prompter::Side::right;
    const int right = side(state);
    EXPECT_NE(none, left);
    EXPECT_NE(left, right);
    EXPECT_NE(none, right);
    // The chips show only their symbols while a side is open.
    const auto bare = [](const PrompterViewState& state) {
        return PanelFrame::of(state).toVariant().value(QStringLiteral("chipsBare")).toBool();
    };
    EXPECT_TRUE(bare(state));
    state.open.reset();
    EXPECT_FALSE(bare(state));
    state.open = Prompter::Side::right;
    // Closing, focus, another cut and the water keep the content's side.
    state.shown = false;
    state.focus = true;
    state.cut = 40;
    state.water = QPointF(200, 40);
    EXPECT_EQ(side(state), right);
    // The face comes in quickly; the picture of it as it stood leaves more
    // slowly, easing in.
    EXPECT_EQ(PanelFrame::contentIn(), Motion::easeOut(0.1));
    EXPECT_EQ(PanelFrame::contentOut(), Motion::curve(0.42, 0, 1, 1, 0.18));
}

TEST(ContentSwap, ThePictureStandsWhereTheFaceStood) {
    struct Case {
        const char* name;
        std::optional<Prompter::Side> from;
        std::optional<Prompter::Side> to;
        bool docked;
        double strip;
        QRectF standing;
    };
    // As the session has it, the cut is 100 only while a side is open: the
    // content is then 720 wide instead of 820, shifted 50 away from it.
    const Case cases[] = {
        {"none to left", std::nullopt, Prompter::Side::left, false, 150, QRectF(-100, 0, 820, 150)},
        {"left to none", Prompter::Side::left, std::nullopt, false, 150, QRectF(100, 0, 720, 150)},
        {"left to right", Prompter::Side::left, Prompter::Side::right, false, 150, QRectF(100, 0, 720, 150)},
        {"right to left", Prompter::Side::right, Prompter::Side::left, false, 150, QRectF(-100, 0, 720, 150)},
        {"taller, docked", Prompter::Side::left, std::nullopt, true, 190, QRectF(100, 40, 720, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrompterViewState state = openLive();
        state.strip = 150;
        state.open = c.from;
        state.cut = c.from ? 100 : 0;
        const QVariantMap before = PanelFrame::of(state).toVariant();
        state.open = c.to;
        state.cut = c.to ? 100 : 0;
        state.docked = c.docked;
        state.strip = c.strip;
        EXPECT_EQ(ContentSwap::standing(before, PanelFrame::of(state).toVariant()), c.standing);
    }
}

TEST(PanelFrame, WaterThinsTheFillAndDropsLightTheEdge) {
    PrompterViewState state = openLive();
    EXPECT_EQ(PanelFrame::of(state).fill, 1.0);
    state.water = QPointF(200, 40);
    EXPECT_EQ(PanelFrame::of(state).fill, 0.74);

    EXPECT_EQ(PanelFrame::of(state).dropOpacity, 0);
    state.target = true;
    EXPECT_EQ(PanelFrame::of(state).dropOpacity, 1);
    EXPECT_EQ(PanelFrame::of(state).dropMotion, Motion::easeOut(0.14));
    state.target = false;
    state.caught = true;
    EXPECT_EQ(PanelFrame::of(state).dropOpacity, 1);
    EXPECT_EQ(PanelFrame::of(state).dropMotion, Motion::easeInOut(0.4));
}

TEST(PanelFrame, ExplanationsSitUnderTheStripOnlyWhenPlacedThere) {
    PrompterViewState state = openLive();
    state.explanation = QStringLiteral("WANT: a date");
    EXPECT_FALSE(PanelFrame::of(state).explanationUnder);
    state.explainsUnder = true;
    EXPECT_TRUE(PanelFrame::of(state).explanationUnder);
    state.active = false;
    EXPECT_FALSE(PanelFrame::of(state).explanationUnder);
}

TEST(StripShape, KeepsFortyPointsAndRoundsTheIslandToACapsule) {
    const QRectF rect(0, 0, 100, 40);
    EXPECT_EQ((StripShape{50, 40, false, 28}).working(rect), QRectF(50, 0, 40, 40));
    EXPECT_EQ((StripShape{10, 20, false, 28}).working(rect), QRectF(10, 0, 70, 40));
    // An island lower than twice its round gets corners of half its height:
    // its left edge at mid-height is the outline's leftmost point.
    const QPainterPath capsule = StripShape{0, 0, true, 28}.path(rect);
    EXPECT_EQ(capsule.boundingRect(), rect);
    EXPECT_TRUE(capsule.contains(QPointF(1, 20)));
    EXPECT_FALSE(capsule.contains(QPointF(3, 3)));
    // The notch outline spans the working rectangle.
    EXPECT_EQ((StripShape{100, 0, false, 28}).path(QRectF(0, 0, 400, 80)).boundingRect().left(), 100);
}

TEST(StripShape, TheDockedOutlineIsTheNotchUpsideDown) {
    const QRectF rect(0, 0, 400, 80);
    const QPainterPath upright = StripShape{}.path(rect);
    const QPainterPath turned = StripShape::upsideDown(rect);
    // Upright, the shoulders flare along the top edge; turned, along the
    // bottom.
    EXPECT_TRUE(upright.contains(QPointF(12, 2)));
    EXPECT_FALSE(upright.contains(QPointF(12, 78)));
    EXPECT_TRUE(turned.contains(QPointF(388, 78)));
    EXPECT_FALSE(turned.contains(QPointF(388, 2)));
}

TEST(WaterDrop, RemembersWhereThePointerLeft) {
    const QPointF origin;
    const QPointF a(10, 20);
    const QPointF b(30, 40);
    EXPECT_EQ(WaterDrop::remember(std::nullopt, a, origin), a);
    EXPECT_EQ(WaterDrop::remember(a, b, a), b);
    EXPECT_EQ(WaterDrop::remember(b, std::nullopt, a), b);
    EXPECT_EQ(WaterDrop::remember(std::nullopt, std::nullopt, b), b);
    EXPECT_EQ(WaterDrop::point(std::nullopt, b), b);
    EXPECT_EQ(WaterDrop::point(a, b), a);
}

TEST(WaterDrop, ARestingDropIsOneOvalOfThreeEllipses) {
    const QPointF at(100, 30);
    const QList<WaterDrop::Blob> blobs = WaterDrop::blobs(at, at, 1);
    ASSERT_EQ(blobs.size(), 3);
    EXPECT_EQ(blobs[0], (WaterDrop::Blob{at, 128, 50}));
    EXPECT_EQ(blobs[1], (WaterDrop::Blob{at, 96, 42}));
    EXPECT_EQ(blobs[2], (WaterDrop::Blob{at, 78, 34}));
    const QList<WaterDrop::Blob> moving = WaterDrop::blobs(QPointF(100, 0), QPointF(0, 0), 0.5);
    EXPECT_EQ(moving[1], (WaterDrop::Blob{QPointF(50, 0), 48, 21}));
    EXPECT_EQ(WaterDrop::band(400, 80), QRectF(0, 84, 400, 60));
    EXPECT_FALSE(WaterDrop::headMotion(true).animated);
    EXPECT_EQ(WaterDrop::headMotion(false), Motion::spring(0.16, 0.8));
    EXPECT_EQ(WaterDrop::tailMotion(false), Motion::spring(0.5, 0.7));
}

TEST(DropGlow, AGlowHiddenWhileThePanelChangedSizeShowsAtTheNewSize) {
    // The glow is not drawn while hidden, though Qt Quick asks hidden items
    // for their contents; once shown it must be drawn for the size it has
    // then, whether it had been drawn before it hid or never.
    for (const bool drawnBefore : {true, false}) {
        SCOPED_TRACE(drawnBefore ? "drawn, hidden, grown, shown" : "hidden, grown, shown");
        QQuickWindow window;
        window.resize(640, 300);
        window.setColor(Qt::black);
        auto* highlight = new QQuickItem(window.contentItem());
        auto* glow = new DropGlow(highlight);
        glow->setFrame({{QStringLiteral("dropEdge"), int(PanelKinds::DropEdge::Outline)},
                        {QStringLiteral("stripIsland"), true},
                        {QStringLiteral("stripRound"), 28.0}});
        glow->setPosition(QPointF(60, 60));
        glow->setSize(QSizeF(300, 120));
        highlight->setVisible(drawnBefore);
        window.show();
        if (drawnBefore) {
            EXPECT_GT(qBlue(window.grabWindow().pixel(200, 60)), 40);
            highlight->setVisible(false);
        }
        // A frame drawn while hidden, before and after the panel grows.
        EXPECT_EQ(qBlue(window.grabWindow().pixel(200, 60)), 0);
        glow->setSize(QSizeF(460, 120));
        EXPECT_EQ(qBlue(window.grabWindow().pixel(200, 60)), 0);
        highlight->setVisible(true);
        const QImage picture = window.grabWindow();
        // Lit along the grown panel's top edge, past where the smaller
        // glow faded out, and dark beyond the grown one's.
        const int grownEnd = 60 + 460;
        EXPECT_GT(qBlue(picture.pixel(grownEnd - 40, 60)), 40);
        EXPECT_EQ(qBlue(picture.pixel(grownEnd + int(DropGlow::margin()) + 4, 60)), 0);
    }
}

TEST(DropGlow, IsOneBlurredStrokeFadingAwayFromTheLine) {
    // An island panel: the glow follows its rounded outline.
    QVariantMap frame{{QStringLiteral("dropEdge"), int(PanelKinds::DropEdge::Outline)},
                      {QStringLiteral("stripIsland"), true},
                      {QStringLiteral("stripRound"), 28.0}};
    const QSizeF panel(400, 120);
    const QImage glow = DropGlow::picture(panel, frame, 1);
    const double margin = DropGlow::margin();
    ASSERT_EQ(glow.size(), QSize(int(panel.width() + 2 * margin), int(panel.height() + 2 * margin)));
    // Along the middle of the top edge, from the line outward: strongest on
    // the line, at most the glow's opacity, fading smoothly with no step
    // where a stroke would end, and still lit past the stroke's half width.
    const int x = glow.width() / 2;
    const int line = int(margin);
    auto alphaAt = [&](int y) { return qAlpha(glow.pixel(x, y)); };
    EXPECT_LE(alphaAt(line), qRound(255 * PanelFrame::glowOpacity) + 1);
    EXPECT_GT(alphaAt(line), 255 * PanelFrame::glowOpacity * 0.7);
    EXPECT_GT(alphaAt(line - int(PanelFrame::glowWidth / 2) - 4), 0);
    int previous = alphaAt(line);
    for (int y = line - 1; y >= 0; --y) {
        EXPECT_LE(alphaAt(y), previous) << y;
        EXPECT_LE(previous - alphaAt(y), 12) << y;
        previous = alphaAt(y);
    }
    EXPECT_LE(alphaAt(0), 2);
    // Pale blue throughout.
    const QColor colour = QColor::fromRgba(qUnpremultiply(glow.pixel(x, line)));
    EXPECT_NEAR(colour.red(), 200, 3);
    EXPECT_NEAR(colour.green(), 216, 3);
    EXPECT_NEAR(colour.blue(), 246, 3);
}
