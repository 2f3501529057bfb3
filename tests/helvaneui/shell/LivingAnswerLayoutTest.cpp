// The living answer's arrangement in each of its five placements (the
// orb's scale, status, caption, slot and gaze, the column's tail, the room
// it keeps for it and the canvas's entry edge), the live steps only while
// the answer is made without a canvas and with a step, the split's regions
// and the focus placement's document, over the real store on a manual
// clock.

#include "HomeScene.h"

#include "HelvaneUI/shell/LivingAnswerLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Edge = LivingAnswerPlacement::Edge;

namespace {

// One row of expected values. An empty focus means the orb has none, and the slide is signed: 28
// for an entry from the leading edge, -28 from the trailing edge and 0 for the entries from top or
// bottom.
struct PlacementCase {
    CanvasLayout::Case layout;
    double scale;
    bool status;
    bool caption;
    double orbWidth;
    std::optional<QPointF> focus;
    const char* tail;
    double roomLeading;
    double roomTrailing;
    Edge from;
    double slide;
};

// The creation time comes from the caller and not from the JSON, so a test can set it against the
// scene's clock and the canvasSince cut-off. The JSON has to decode, since the value is taken out
// of the optional right after the check.
CanvasView canvasOf(const QByteArray& json, const QDateTime& created) {
    std::optional<CanvasView> canvas = CanvasView::decode(json);
    EXPECT_TRUE(canvas.has_value());
    canvas->setCreated(created);
    return *canvas;
}

}  // namespace

TEST(LivingAnswerPlacement, EachPlacementSetsTheOrbTheTailAndTheEntryEdge) {
    using C = CanvasLayout::Case;
    // Right and left mirror each other: the focus goes from 5 to -5, the room of 9 moves from the
    // leading to the trailing side, and the slide changes its sign. A change to one row usually
    // needs the same change in the other.
    const PlacementCase cases[] = {
        {C::right, 0.8, true, true, 112, QPointF(5, 1), "leading", 9, 0, Edge::leading, 28},
        {C::left, 0.8, true, true, 112, QPointF(-5, 1), "trailing", 0, 9, Edge::trailing, -28},
        {C::below, 0.62, true, true, 0, QPointF(0, 5), "top", 0, 0, Edge::top, 0},
        {C::split, 0.62, false, true, 76, std::nullopt, "top", 0, 0, Edge::top, 0},
        {C::focus, 0.5, true, false, 0, QPointF(3, 4), "leading", 0, 0, Edge::bottom, 0},
    };
    for (const PlacementCase& c : cases) {
        const LivingAnswerPlacement look = LivingAnswerPlacement::of(c.layout);
        // Passed to each check, because a failure inside the loop would not say which placement it
        // belongs to.
        const std::string name = CanvasLayout(c.layout).rawValue().toStdString();
        EXPECT_DOUBLE_EQ(look.orbScale, c.scale) << name;
        EXPECT_EQ(look.orbStatus, c.status) << name;
        EXPECT_EQ(look.orbCaption, c.caption) << name;
        EXPECT_DOUBLE_EQ(look.orbWidth, c.orbWidth) << name;
        // Both sides are optionals, so the split's row requires that there is no focus at all; a
        // point at (0, 0) would fail.
        EXPECT_EQ(look.orbFocus, c.focus) << name;
        EXPECT_EQ(look.tail, QString::fromLatin1(c.tail)) << name;
        EXPECT_DOUBLE_EQ(look.tailRoomLeading, c.roomLeading) << name;
        EXPECT_DOUBLE_EQ(look.tailRoomTrailing, c.roomTrailing) << name;
        EXPECT_EQ(look.from, c.from) << name;
        EXPECT_DOUBLE_EQ(look.entrySlide, c.slide) << name;
    }
}

TEST(LivingAnswerPlacement, StepsShowOnlyWhileWorkingWithoutACanvasAndWithAStep) {
    const QStringList steps{u"Reading the brief"_s};
    // The first row meets all three conditions. Each of the others breaks exactly one: a canvas is
    // there, no step is there, or the work is over.
    struct {
        bool working;
        bool canvas;
        QStringList steps;
        bool shown;
    } const cases[] = {
        {true, false, steps, true},
        {true, true, steps, false},
        {true, false, {}, false},
        {false, false, steps, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(livinganswer::showsSteps(c.working, c.canvas, c.steps), c.shown)
            << c.working << c.canvas << c.steps.size();
    }
}

TEST(LivingAnswerPlacement, FocusGivesTheDocumentEverythingButTheProse) {
    const ReplySegment html = ReplySegment::html(u"<p>Plan</p>"_s);
    EXPECT_EQ(livinganswer::focusDocument({html}), std::vector<ReplySegment>{html}) << "html only";
    EXPECT_TRUE(livinganswer::focusDocument({ReplySegment::text(u"One."_s), ReplySegment::text(u"Two."_s)}).empty())
        << "plain prose leaves no document";
    // The two texts go and the heading and the rule stay, in their old order, although a text
    // stood between them.
    const std::vector<ReplySegment> mixed{ReplySegment::text(u"Here:"_s), ReplySegment::heading(u"Plan"_s),
                                          ReplySegment::text(u"Then"_s), ReplySegment::rule()};
    EXPECT_EQ(livinganswer::focusDocument(mixed),
              (std::vector<ReplySegment>{ReplySegment::heading(u"Plan"_s), ReplySegment::rule()}));
    // Without a step the line falls back to a fixed word; with one it is the step's own text.
    EXPECT_EQ(livinganswer::workingLine(std::nullopt), u"Working…"_s);
    EXPECT_EQ(livinganswer::workingLine(u"Reading the brief"_s), u"Reading the brief"_s);
}

TEST(LivingAnswerPlacement, ATitleShowsOnlyWhenPresentAndNotEmpty) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    // A null pointer stands for having no canvas and is a valid argument.
    EXPECT_FALSE(livinganswer::showsTitle(nullptr));
    // A missing title and an empty one arrive as different JSON, but neither may leave a blank
    // line above the answer.
    const CanvasView untitled = canvasOf(R"({"id":"a","blocks":[]})", now);
    const CanvasView empty = canvasOf(R"({"id":"a","title":"","blocks":[]})", now);
    const CanvasView titled = canvasOf(R"({"id":"a","title":"Plan","blocks":[]})", now);
    EXPECT_FALSE(livinganswer::showsTitle(&untitled));
    EXPECT_FALSE(livinganswer::showsTitle(&empty));
    EXPECT_TRUE(livinganswer::showsTitle(&titled));
}

TEST(LivingAnswerLayoutModel, SplitWithEveryBlockBelowKeepsBothSidesEmptyAndNamesThemBelow) {
    HomeScene scene;
    scene.change([](ShellActions& a) { a.homeSize = QSizeF(720, 560); });
    const QString asked = scene.say(u"How is the week?"_s);
    scene.answer(u"Busy but fine."_s, asked);
    // Moves the clock on, so the canvas below is stamped later than the answer it belongs to.
    scene.pass(1);
    scene.change([&](ShellActions& a) {
        a.canvasView = canvasOf(R"({"id":"w","title":"","layout":"split","blocks":[
            {"kind":"text","text":"Monday","placement":"below"},
            {"kind":"text","text":"Tuesday","placement":"below"}]})",
                                scene.clock().now());
    });
    LivingAnswerLayout layout;
    layout.setShell(&scene.shell());
    EXPECT_EQ(layout.placement(), u"split"_s);
    EXPECT_TRUE(layout.hasCanvas());
    EXPECT_TRUE(layout.leadingBlocks().isEmpty());
    EXPECT_TRUE(layout.trailingBlocks().isEmpty());
    // The regions hold positions in the canvas's block list, not the blocks themselves: 0 is
    // Monday and 1 is Tuesday.
    EXPECT_EQ(layout.belowBlocks(), (QVariantList{0, 1}));
    EXPECT_FALSE(layout.showsTitle()) << "an empty title shows no line";
    EXPECT_FALSE(layout.hasOrbFocus());
    EXPECT_FALSE(layout.orbStatus());

    // The canvas goes away under a layout that is already attached. The layout has to follow the
    // shell, and the positions must go too, since there is no block list left for them to point
    // into.
    scene.change([](ShellActions& a) { a.canvasView.reset(); });
    EXPECT_FALSE(layout.hasCanvas());
    EXPECT_TRUE(layout.belowBlocks().isEmpty());
}

TEST(LivingAnswerLayoutModel, SplitWithoutACanvasHasNoRegionsNoTitle) {
    HomeScene scene;
    scene.change([](ShellActions& a) { a.homeSize = QSizeF(720, 560); });
    scene.say(u"Lay it out for me"_s);
    scene.pass(1);
    scene.change([&](ShellActions& a) {
        a.canvasView = canvasOf(R"({"id":"w","title":"Week","layout":"split","blocks":[]})", scene.clock().now());
    });
    LivingAnswerLayout layout;
    layout.setShell(&scene.shell());
    // A canvas with a title and no blocks still shows its title; the two are decided separately.
    EXPECT_TRUE(layout.showsTitle());
    EXPECT_EQ(layout.title(), u"Week"_s);
    // The host's canvas from before the cut-off does not count.
    scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
    // The canvas is still set in the host's actions. The cut-off alone has to make the layout
    // treat it as absent, for the title and the regions alike.
    EXPECT_FALSE(layout.hasCanvas());
    EXPECT_FALSE(layout.showsTitle());
    EXPECT_TRUE(layout.leadingBlocks().isEmpty() && layout.trailingBlocks().isEmpty() &&
                layout.belowBlocks().isEmpty());
}

TEST(LivingAnswerLayoutModel, FocusWithoutACanvasSplitsTheProseFromTheDocument) {
    HomeScene scene;
    const QString asked = scene.say(u"Draw the plan"_s);
    // No canvas asks for a placement in this test; the fenced html in the reply is what leads to
    // focus.
    scene.answer(u"```html\n<h1>Plan</h1>\n```"_s, asked);
    LivingAnswerLayout layout;
    layout.setShell(&scene.shell());
    ASSERT_EQ(layout.placement(), u"focus"_s);
    EXPECT_TRUE(layout.bubbleTextOnly());
    // The reply is divided between two places: the bubble keeps to prose, and the html goes to the
    // document, so it is not drawn twice.
    ASSERT_EQ(layout.document().count(), 1) << "the html takes the full width under the header";
    EXPECT_EQ(layout.document().segments()[0].kind, ReplySegment::Kind::html);
    EXPECT_EQ(layout.replyId(), scene.store().messages().constLast().clientRequestId);
    EXPECT_EQ(layout.orbFocus(), QPointF(3, 4));

    // Prose alone lays out elsewhere and leaves no document.
    const QString again = scene.say(u"And in words?"_s);
    // The document follows the latest reply; the html of the earlier answer must not stay behind.
    scene.answer(u"First the venue, then the food."_s, again);
    EXPECT_NE(layout.placement(), u"focus"_s);
    EXPECT_EQ(layout.document().count(), 0);
}

TEST(LivingAnswerLayoutModel, TheLiveStepsFollowTheStoreWhileTheAnswerIsMade) {
    HomeScene scene;
    const QString asked = scene.say(u"Book the loft"_s);
    // Made while the question is still unanswered, so the layout has to pick up work that was
    // already under way.
    LivingAnswerLayout layout;
    layout.setShell(&scene.shell());
    ASSERT_TRUE(layout.working());
    EXPECT_FALSE(layout.showsSteps()) << "no step yet: the orb's caption carries the status";
    int changes = 0;
    // Connected after setShell, so signals from the first set-up are not counted and the counter
    // stands for the store's changes alone.
    QObject::connect(&layout, &LivingAnswerLayout::lookChanged, [&] { ++changes; });
    scene.store().setLiveSteps({u"Reading the brief"_s, u"Checking the calendar"_s});
    scene.store().setLiveStatus(u"Checking the calendar"_s);
    EXPECT_TRUE(layout.showsSteps());
    EXPECT_EQ(layout.steps(), (QStringList{u"Reading the brief"_s, u"Checking the calendar"_s}));
    EXPECT_EQ(layout.currentStep(), QVariant(u"Checking the calendar"_s));
    // One signal for the steps and one for the status. More would mean needless redrawing, and
    // fewer would mean that one of the two does not reach the view.
    EXPECT_EQ(changes, 2);
    // The draft lives in the same store as the steps, so this guards against passing each store
    // change on as a change of look.
    scene.store().setDraft(u"and the"_s, Surface::notch, false);
    EXPECT_EQ(changes, 2) << "typing in the composer changes nothing here";
    // The answer ends the work, and that alone hides the steps, as in the last row of the table
    // for showsSteps.
    scene.answer(u"Booked."_s, asked);
    EXPECT_FALSE(layout.working());
    EXPECT_FALSE(layout.showsSteps());
}
