// The canvas column's state: the reveal on the shared clock, the order the
// user makes by dragging, the drag arithmetic and the drop.

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "support/FakeClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// The key decides how the model takes the canvas: the same key with another `rev` is a revision,
// another key is a new canvas. The revision is written into each block's text, such as "block 1 of
// revision 2", so a test can tell which version a row draws.
CanvasViewValue canvas(const QString& key, int blocks, qint64 rev = 1) {
    std::vector<CanvasBlock> list;
    for (int at = 0; at < blocks; ++at) {
        list.emplace_back(canvasblocks::Text{QStringLiteral("block %1 of revision %2").arg(at).arg(rev)});
    }
    return CanvasViewValue(CanvasView(key, QStringLiteral("Title"), list, {}, std::nullopt, {}, key, rev));
}

// A column of `blocks` blocks whose reveal has run to its end, each block
// `height` high (none when 0).
void revealAll(testsupport::FakeClock& clock, CanvasColumnModel& model, int blocks, double height = 0) {
    model.setCanvas(canvas(QStringLiteral("a"), blocks));
    model.start();
    // The last block appears at 72 + 40 * (blocks - 1), so this goes 40 ms past it: three blocks
    // are done at 152 and the clock stops at 192.
    clock.advance(milliseconds(72 + 40 * blocks));
    // The height is tested in the loop's condition, so a height of 0 sets none and leaves the
    // blocks unmeasured.
    for (int block = 0; height > 0 && block < blocks; ++block) {
        model.setHeight(block, height);
    }
}

// The moments (in ms after the start) at which `shown` grew.
QList<int> revealMoments(testsupport::FakeClock& clock, CanvasColumnModel& model, int until) {
    QList<int> moments;
    // Steps one millisecond at a time so that each change gets its exact moment. The moments count
    // from this call, so it has to come right after the reveal starts. The clock always moves on
    // by the whole of `until`, which also exposes a block that appears too late.
    for (int ms = 1; ms <= until; ++ms) {
        const int before = model.shown();
        clock.advance(milliseconds(1));
        if (model.shown() != before) {
            moments << ms;
        }
    }
    return moments;
}

TEST(CanvasColumnModel, BlocksAppearAt72ThenEvery40Milliseconds) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setCanvas(canvas(QStringLiteral("a"), 4));
    model.start();
    // Starting shows nothing yet; the first block waits for its 72 ms.
    EXPECT_EQ(model.shown(), 0);
    EXPECT_FALSE(model.entered());
    EXPECT_EQ(revealMoments(clock, model, 400), (QList<int>{72, 112, 152, 192}));
    EXPECT_TRUE(model.entered());
    // Nothing may stay scheduled once the last block is in, or the model would go on waking up for
    // a finished reveal.
    EXPECT_EQ(clock.pendingCount(), 0);
    // A row is present once revealed.
    EXPECT_TRUE(model.rows()[3].toMap().value(QStringLiteral("present")).toBool());
}

TEST(CanvasColumnModel, AnEmptyCanvasEntersAtOnce) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setCanvas(canvas(QStringLiteral("a"), 0));
    model.start();
    // With no block to wait for, the reveal is complete as soon as it starts and schedules
    // nothing.
    EXPECT_TRUE(model.entered());
    EXPECT_EQ(clock.pendingCount(), 0);
    // The spacing lies between blocks only, so an empty column is 0 high and not minus one gap.
    EXPECT_EQ(model.contentHeight(), 0);
}

TEST(CanvasColumnModel, ANewKeyInMidRevealStartsOverAndTheOldSequenceStops) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setCanvas(canvas(QStringLiteral("a"), 5));
    model.start();
    // At 120 the blocks due at 72 and 112 are in and the third is due at 152, so a wait of 32 ms
    // is pending when the canvas changes.
    clock.advance(milliseconds(120));
    ASSERT_EQ(model.shown(), 2);
    // A drag with no movement already gives the column an order of its own, which is enough to
    // test that it is forgotten.
    model.dragChanged(1, 0);
    model.dragEnded();
    ASSERT_TRUE(model.order());
    // The column has been started, so a new key begins its reveal without another `start()`.
    model.setCanvas(canvas(QStringLiteral("b"), 3));
    EXPECT_EQ(model.shown(), 0);
    EXPECT_FALSE(model.entered());
    EXPECT_FALSE(model.order()) << "a new canvas forgets the arrangement";
    EXPECT_EQ(clock.pendingCount(), 1) << "only the new sequence waits";
    // Moments count from the change of canvas. Had the old sequence lived on, a block would have
    // appeared at 32.
    EXPECT_EQ(revealMoments(clock, model, 400), (QList<int>{72, 112, 152}));
    EXPECT_EQ(model.shown(), 3) << "the old sequence changed nothing more";
    EXPECT_TRUE(model.entered());
}

TEST(CanvasColumnModel, ACanvasShownBeforeComesWholeAndANewKeyRevealsAgain) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setCanvas(canvas(QStringLiteral("a"), 3));
    // Set before `start()`, so that the start finds the canvas already shown and has no reveal to
    // run.
    model.setShownBefore(true);
    EXPECT_TRUE(model.rows()[2].toMap().value(QStringLiteral("present")).toBool()) << "present from the first";
    EXPECT_TRUE(model.arrivedWhole()) << "present without the rows' entry";
    model.start();
    EXPECT_EQ(model.shown(), 3);
    EXPECT_TRUE(model.entered());
    EXPECT_TRUE(model.arrivedWhole()) << "the rows show without their entry";
    EXPECT_EQ(clock.pendingCount(), 0) << "no reveal waits";

    // The mark belongs to the canvas and not to the column, so a new key clears it and the blocks
    // come in one at a time again.
    model.setCanvas(canvas(QStringLiteral("b"), 2));
    EXPECT_FALSE(model.shownBefore()) << "another canvas has not been shown";
    EXPECT_FALSE(model.arrivedWhole());
    EXPECT_EQ(model.shown(), 0);
    EXPECT_FALSE(model.rows()[0].toMap().value(QStringLiteral("present")).toBool());
    EXPECT_EQ(revealMoments(clock, model, 400), (QList<int>{72, 112}));
    EXPECT_TRUE(model.entered());
    EXPECT_FALSE(model.arrivedWhole()) << "revealed, its rows entered one by one";

    // Told only once its reveal runs, it comes in whole all the same.
    model.setCanvas(canvas(QStringLiteral("c"), 3));
    ASSERT_EQ(model.shown(), 0);
    // Arrives while the first block is still waiting. It has to show all three blocks and cancel
    // that wait as well.
    model.setShownBefore(true);
    EXPECT_EQ(model.shown(), 3);
    EXPECT_TRUE(model.entered());
    EXPECT_TRUE(model.arrivedWhole());
    EXPECT_EQ(clock.pendingCount(), 0) << "the reveal stopped";
}

TEST(CanvasColumnModel, ANewRevisionKeepsTheOrderAndTheReveal) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 3, 40);
    ASSERT_TRUE(model.entered());
    // Block 2 stands at 104 with its centre at 124. Moved up by 120 the centre is at 4, above the
    // centre of block 0 at 20, so it takes the first slot.
    model.dragChanged(2, -120);
    model.dragEnded();
    const QList<int> arranged = model.displayed();
    ASSERT_EQ(arranged, (QList<int>{2, 0, 1}));
    // The same key with a higher revision and one block more: a change to the canvas on show, not
    // a new one.
    model.setCanvas(canvas(QStringLiteral("a"), 4, 2));
    EXPECT_TRUE(model.entered());
    // The count stays at what the reveal showed. The added block is present without being counted,
    // so `shown()` alone does not tell which rows are visible.
    EXPECT_EQ(model.shown(), 3);
    EXPECT_EQ(model.displayed(), (QList<int>{2, 0, 1, 3})) << "a block added later shows at once, at the end";
    EXPECT_TRUE(model.rows()[3].toMap().value(QStringLiteral("present")).toBool());
    EXPECT_EQ(model.slotMotion(), CanvasColumnModel::revisionMotion());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(CanvasColumnModel, TheArrangementComesFirstThenNewIndicesAtTheEnd) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setCanvas(canvas(QStringLiteral("a"), 5));
    // Limits the column to these blocks and gives their order. The canvas still has five, and rows
    // are named by their position in it.
    model.setIndices(QVariantList{3, 1});
    model.start();
    clock.advance(milliseconds(200));
    EXPECT_EQ(model.displayed(), (QList<int>{3, 1}));
    model.setHeight(3, 50);
    model.setHeight(1, 50);
    // Block 1 is dragged above block 3.
    model.dragChanged(1, -62);
    model.dragEnded();
    // Block 1 stood at 50 + 12 = 62, so moving up by 62 brings it to the top, past the centre of
    // block 3.
    EXPECT_EQ(model.displayed(), (QList<int>{1, 3}));
    // The user's order of 1 and 3 wins over the order given here; 4, which that order does not
    // know, goes to the end.
    model.setIndices(QVariantList{3, 1, 4});
    EXPECT_EQ(model.displayed(), (QList<int>{1, 3, 4}));
    // Positions outside the canvas or named twice have no row.
    model.setIndices(QVariantList{3, 9, 3, -1, 0});
    // Of the five values given, 9 and -1 lie outside the canvas and the second 3 is a repeat.
    // Block 1 is not named, so it is not shown, and 0 follows as the new one.
    EXPECT_EQ(model.displayed(), (QList<int>{3, 0}));
    model.setIndices(QVariant());
    // A null value lifts the limit. Block 1 returns to its place before 3, so the order kept it
    // while it was left out, and the others follow in the canvas's order.
    EXPECT_EQ(model.displayed(), (QList<int>{1, 3, 0, 2, 4}));
}

TEST(CanvasColumnModel, TopSumsMeasuredHeightsAndSpacing) {
    const QHash<int, double> heights{{0, 30}, {2, 50}};
    const QList<int> list{0, 1, 2, 3};
    EXPECT_EQ(CanvasColumnModel::top(0, list, heights), 0);
    EXPECT_EQ(CanvasColumnModel::top(1, list, heights), 42);
    // An unmeasured block adds no height but still has its gap: 30 + 12 + 0 + 12 = 54.
    EXPECT_EQ(CanvasColumnModel::top(2, list, heights), 54) << "an unmeasured block counts 0";
    EXPECT_EQ(CanvasColumnModel::top(3, list, heights), 116);
    // All heights and a gap after each block, the last included: 80 + 4 * 12 = 128. This is one
    // gap more than the height of the content.
    EXPECT_EQ(CanvasColumnModel::top(7, list, heights), 128) << "not in the list: the whole list";
}

struct DragCase {
    const char* name;
    QHash<int, double> heights;
    int block;
    // The pointer's distance from where the drag began, not from the slot the block is in at the
    // moment.
    double y;
    QList<int> order;
    // The part of that distance still left when measured from the block's new slot.
    double dragY;
};

TEST(CanvasColumnModel, AnArrangementGivenBackIsShownAndADragTellsItsNewOne) {
    // A column made again is given the order the user left before its first
    // canvas, or after it: either way it shows it, revealed or whole.
    for (const bool givenFirst : {true, false}) {
        // Covers all four pairings: the order given before or after the canvas, with a reveal or
        // without one.
        for (const bool shownBefore : {false, true}) {
            testsupport::FakeClock clock;
            CanvasColumnModel model;
            QSignalSpy told(&model, &CanvasColumnModel::arrangementChanged);
            if (givenFirst) {
                model.setArrangement(QVariantList{2, 0, 1});
            }
            model.setCanvas(canvas(QStringLiteral("a"), 3));
            model.setShownBefore(shownBefore);
            if (!givenFirst) {
                model.setArrangement(QVariantList{2, 0, 1});
            }
            model.start();
            clock.advance(milliseconds(72 + 40 * 3));
            EXPECT_EQ(model.displayed(), (QList<int>{2, 0, 1})) << givenFirst << shownBefore;
            EXPECT_EQ(model.arrangement(), (QVariantList{2, 0, 1})) << givenFirst << shownBefore;
            // One signal, for the order being given. Neither the first canvas nor the reveal may
            // announce it again.
            EXPECT_EQ(told.size(), 1) << givenFirst << shownBefore;
        }
    }

    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 3, 40);
    // An untouched column reports a null value and not the list {0, 1, 2}, so "never arranged" can
    // be told from an order that happens to match.
    EXPECT_TRUE(model.arrangement().isNull()) << "the canvas's own order";
    QSignalSpy told(&model, &CanvasColumnModel::arrangementChanged);
    QSignalSpy dropped(&model, &CanvasColumnModel::arrangedByHand);
    // Too small to leave the slot: the centre goes from 124 to 114 and that of block 1 is at 72.
    // It is announced all the same, because the drag's start gives the column its order.
    model.dragChanged(2, -10);
    model.dragChanged(2, -120);
    EXPECT_EQ(dropped.size(), 0) << "still in the hand";
    model.dragEnded();
    EXPECT_EQ(model.arrangement(), (QVariantList{2, 0, 1}));
    EXPECT_EQ(told.size(), 2) << "the drag's start and its one change of slot";
    EXPECT_EQ(dropped.size(), 1) << "the drop";
    model.setArrangement(QVariantList{2, 0, 1});
    EXPECT_EQ(told.size(), 2) << "the same order given back changes nothing";

    // Orders given from outside, or forgotten with the canvas, are no
    // user's drop.
    model.setArrangement(QVariantList{1, 2, 0});
    // No drag is under way, so this end is not a drop, although the order has just changed.
    model.dragEnded();
    EXPECT_EQ(dropped.size(), 1);
    model.setArrangement(QVariantList{2, 0, 1});

    // Another canvas in the column forgets the order.
    model.setCanvas(canvas(QStringLiteral("b"), 3));
    EXPECT_TRUE(model.arrangement().isNull());
    // The two signals from the drag, one for each of the two different orders given since, and one
    // for the order being forgotten.
    EXPECT_EQ(told.size(), 5);
    EXPECT_EQ(dropped.size(), 1);
}

TEST(CanvasColumnModel, DragSteps) {
    // With the gap of 12 the tops are 0, 52 and 124 and the centres 20, 82 and 134.
    const QHash<int, double> measured{{0, 40}, {1, 60}, {2, 20}};
    // A block changes slot when its centre passes a neighbour's, and its offset is then reduced by
    // the distance between the slots. Moved by 63, block 0 has its centre at 83, past 82; its new
    // slot starts at 60 + 12 = 72, which leaves -9. The centre must go beyond the other one:
    // unmeasured blocks stand 12 apart, so 12 keeps the slot and 13 changes it.
    const QList<DragCase> cases{
        {"a small move keeps the slot", measured, 0, 10, {0, 1, 2}, 10},
        // Centre of 0 at 20 + 55 = 75 passes the centre of 1 (52 + 30 = 82)? No.
        {"short of the next centre", measured, 0, 55, {0, 1, 2}, 55},
        {"past the next centre", measured, 0, 63, {1, 0, 2}, 63 - 72},
        {"past every centre: the end", measured, 0, 200, {1, 2, 0}, 200 - 104},
        {"upward past the first centre", measured, 2, -100, {0, 2, 1}, -100 + 72},
        {"upward to the top", measured, 2, -200, {2, 0, 1}, -200 + 124},
        // Unmeasured blocks: only the 12-point gaps separate them.
        {"unmeasured, one gap", {}, 0, 13, {1, 0, 2}, 1},
        {"unmeasured, not yet", {}, 0, 12, {0, 1, 2}, 12},
    };
    for (const DragCase& drag : cases) {
        testsupport::FakeClock clock;
        CanvasColumnModel model;
        // No height is passed, so only the case's own heights count and the last two cases stay
        // unmeasured.
        revealAll(clock, model, 3);
        for (auto at = drag.heights.begin(); at != drag.heights.end(); ++at) {
            model.setHeight(at.key(), at.value());
        }
        model.dragChanged(drag.block, drag.y);
        EXPECT_EQ(model.dragging(), drag.block) << drag.name;
        EXPECT_EQ(model.displayed(), drag.order) << drag.name;
        EXPECT_DOUBLE_EQ(model.dragY(), drag.dragY) << drag.name;
        // The dragged row stays under the pointer.
        const double rowY = model.rows()[drag.block].toMap().value(QStringLiteral("y")).toDouble();
        // Slot and remaining offset add up to the way the pointer went, whatever the order: moved
        // by 63, block 0 is at 72 - 9 = 63. Without that correction the row would jump at each
        // change of slot.
        EXPECT_DOUBLE_EQ(rowY, CanvasColumnModel::top(drag.block, {0, 1, 2}, drag.heights) + drag.y) << drag.name;
    }
}

TEST(CanvasColumnModel, ADropKeepsTheOrderAndSpringsHome) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 3, 30);
    model.hoverEntered(0);
    EXPECT_TRUE(model.rows()[0].toMap().value(QStringLiteral("handle")).toBool());
    // The centre moves from 15 to 65, past block 1's at 57 but not block 2's at 99, so it goes
    // down one slot.
    model.dragChanged(0, 50);
    EXPECT_EQ(model.slotMotion(), Motion::spring(0.3, 0.82));
    // The pointer can leave the row in the middle of a drag. The handle must stay until the drop,
    // and as the hover is over by then it goes away with it.
    model.hoverLeft(0);
    EXPECT_TRUE(model.rows()[0].toMap().value(QStringLiteral("handle")).toBool()) << "kept while dragged";
    EXPECT_TRUE(model.rows()[0].toMap().value(QStringLiteral("lifted")).toBool());
    model.dragEnded();
    EXPECT_EQ(model.dragging(), -1);
    EXPECT_EQ(model.dragY(), 0);
    EXPECT_EQ(model.displayed(), (QList<int>{1, 0, 2}));
    EXPECT_EQ(model.slotMotion(), Motion::spring(0.32, 0.8));
    EXPECT_FALSE(model.rows()[0].toMap().value(QStringLiteral("handle")).toBool());
    // Rows are looked up by their position in the canvas and not by slot. Block 0 is now second,
    // so its place is 30 + 12 = 42.
    EXPECT_EQ(model.rows()[0].toMap().value(QStringLiteral("y")).toDouble(), 42);
}

TEST(CanvasColumnModel, AOneBlockColumnNeverReordersAndSpringsBack) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 1, 30);
    model.hoverEntered(0);
    EXPECT_FALSE(model.rows()[0].toMap().value(QStringLiteral("handle")).toBool()) << "no handle for one block";
    // With no neighbour whose centre could be passed, the whole offset stays with the block, and
    // the drop has 80 to take back to 0.
    model.dragChanged(0, 80);
    EXPECT_EQ(model.displayed(), (QList<int>{0}));
    EXPECT_EQ(model.rows()[0].toMap().value(QStringLiteral("y")).toDouble(), 80) << "it follows the pointer";
    EXPECT_TRUE(model.rows()[0].toMap().value(QStringLiteral("lifted")).toBool());
    model.dragEnded();
    EXPECT_EQ(model.rows()[0].toMap().value(QStringLiteral("y")).toDouble(), 0);
    EXPECT_EQ(model.slotMotion(), Motion::spring(0.32, 0.8));
}

TEST(CanvasColumnModel, ReducedMotionShowsAllAndMovesWithoutSprings) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    // Set before the canvas so that the rows are present from the start. The reveal still runs on
    // the clock, so code that waits for `entered()` goes through the same steps.
    model.setReduceMotion(true);
    model.setCanvas(canvas(QStringLiteral("a"), 3));
    model.start();
    for (const QVariant& row : model.rows()) {
        EXPECT_TRUE(row.toMap().value(QStringLiteral("present")).toBool());
    }
    EXPECT_EQ(model.shown(), 0) << "the reveal still counts";
    clock.advance(milliseconds(200));
    EXPECT_EQ(model.shown(), 3);
    model.dragChanged(0, 40);
    // The blocks are unmeasured and stand at 0, 12 and 24, so an offset of 40 passes both others
    // and block 0 goes to the end.
    EXPECT_EQ(model.displayed(), (QList<int>{1, 2, 0}));
    EXPECT_FALSE(model.slotMotion().animated);
    model.dragEnded();
    EXPECT_FALSE(model.slotMotion().animated);
}

TEST(CanvasColumnModel, AStaticRenderShowsEveryBlockWithoutAHandle) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    model.setStaticRender(true);
    model.setCanvas(canvas(QStringLiteral("a"), 3));
    model.start();
    // Hovering would normally bring the handle, so this shows that a still picture refuses it.
    model.hoverEntered(1);
    for (const QVariant& row : model.rows()) {
        EXPECT_TRUE(row.toMap().value(QStringLiteral("present")).toBool());
        EXPECT_FALSE(row.toMap().value(QStringLiteral("handle")).toBool());
    }
    model.setHeight(0, 10);
    model.setHeight(1, 20);
    model.setHeight(2, 30);
    // 10 + 20 + 30 and two gaps of 12. The clock has not moved, so the full height does not wait
    // for the reveal.
    EXPECT_EQ(model.contentHeight(), 84);
}

QVariantMap rowAt(const CanvasColumnModel& model, int position) {
    // `value()` makes a position with no row an empty map, in which each flag reads as false and
    // each number as 0.
    return model.rows().value(position).toMap();
}

// The text a row of the column draws.
QString drawnText(const CanvasColumnModel& model, int position) {
    // `as` gives a null pointer when the block is of another kind, and the text is then empty.
    const auto* text = model.blocks().value(position).value<CanvasBlockValue>().block().as<canvasblocks::Text>();
    return text ? text->text : QString();
}

TEST(CanvasColumnModel, ARowANewRevisionLeavesOutFadesWhereItStoodThenGoes) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 4, 30);
    // The same key with two blocks fewer, so rows 2 and 3 lose their blocks while the column is on
    // show.
    model.setCanvas(canvas(QStringLiteral("a"), 2, 2));
    EXPECT_EQ(model.rowCount(), 4) << "the rows beyond the canvas stay while they fade";
    EXPECT_EQ(model.leaving(), (QList<int>{2, 3}));
    for (int position : {2, 3}) {
        const QVariantMap row = rowAt(model, position);
        EXPECT_FALSE(row.value(QStringLiteral("present")).toBool());
        EXPECT_TRUE(row.value(QStringLiteral("leaving")).toBool());
        // The rows were 30 high with gaps of 12, so these two keep 84 and 126 although they no
        // longer have a slot.
        EXPECT_EQ(row.value(QStringLiteral("y")).toDouble(), 42 * position) << "where it stood";
        EXPECT_EQ(drawnText(model, position), QStringLiteral("block %1 of revision 1").arg(position)) << "what it drew";
    }
    EXPECT_FALSE(rowAt(model, 1).value(QStringLiteral("leaving")).toBool());
    // Only the two remaining blocks count, 30 + 12 + 30, so what comes below the column need not
    // wait for the fade.
    EXPECT_EQ(model.contentHeight(), 72) << "the column closes up under the leaving rows";
    // Stops one millisecond short of the fade's end to show that the rows last for all of it; the
    // next step removes both together.
    clock.advance(milliseconds(CanvasColumnModel::removalMotion().durationMs - 1));
    EXPECT_EQ(model.rowCount(), 4);
    clock.advance(milliseconds(1));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.leaving().isEmpty());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(CanvasColumnModel, ARowLeftOutOfTheIndicesFadesAndShownAgainDrawsItsBlock) {
    testsupport::FakeClock clock;
    CanvasColumnModel model;
    revealAll(clock, model, 3, 30);
    model.setIndices(QVariantList{0, 2});
    // Block 1 is still in the canvas, so being left out of the indices is enough to make a row
    // leave.
    EXPECT_EQ(model.leaving(), (QList<int>{1}));
    EXPECT_EQ(rowAt(model, 1).value(QStringLiteral("y")).toDouble(), 42);
    // The leaving row keeps its place without holding the slot, so both rows are at 42 for the
    // length of the fade.
    EXPECT_EQ(rowAt(model, 2).value(QStringLiteral("y")).toDouble(), 42) << "the next row takes its slot";
    model.setCanvas(canvas(QStringLiteral("a"), 3, 2));
    EXPECT_EQ(drawnText(model, 1), QStringLiteral("block 1 of revision 1")) << "still fading with what it drew";
    // The clock has not moved since the row began to leave, so it comes back in the middle of its
    // fade. That must end the fade and let go of the old block it was holding.
    model.setIndices(QVariantList{0, 1, 2});
    EXPECT_TRUE(model.leaving().isEmpty()) << "a row shown again is no longer leaving";
    EXPECT_EQ(drawnText(model, 1), QStringLiteral("block 1 of revision 2")) << "and draws its new block";
    EXPECT_TRUE(rowAt(model, 1).value(QStringLiteral("present")).toBool());
}

TEST(CanvasColumnModel, NothingFadesUnderReducedMotionInAStillPictureOrForANewCanvas) {
    for (const char* how : {"reduce motion", "static render", "new key"}) {
        SCOPED_TRACE(how);
        testsupport::FakeClock clock;
        CanvasColumnModel model;
        revealAll(clock, model, 3, 30);
        // Set only after the reveal, so the column begins alike each time and the setting affects
        // just the removal. The name is made a string because comparing two `const char*` compares
        // addresses.
        if (std::string(how) == "reduce motion") {
            model.setReduceMotion(true);
            model.setCanvas(canvas(QStringLiteral("a"), 1, 2));
        } else if (std::string(how) == "static render") {
            model.setStaticRender(true);
            model.setCanvas(canvas(QStringLiteral("a"), 1, 2));
        } else {
            model.setCanvas(canvas(QStringLiteral("b"), 1, 2));
        }
        // The clock is not advanced, so the count has to fall from three to one within the call
        // itself.
        EXPECT_EQ(model.rowCount(), 1);
        EXPECT_TRUE(model.leaving().isEmpty());
    }
}

TEST(CanvasColumnModel, EachEdgeGivesItsEntryOffset) {
    CanvasColumnModel model;
    const QList<std::pair<CanvasColumnModel::Edge, QPointF>> edges{
        {CanvasColumnModel::Edge::Top, {0, -12}},
        {CanvasColumnModel::Edge::Leading, {-18, 0}},
        {CanvasColumnModel::Edge::Bottom, {0, 12}},
        {CanvasColumnModel::Edge::Trailing, {18, 0}},
    };
    // The offset is where a row starts from before it moves into place. Negative values are up and
    // to the left, so Top starts 12 above and Leading 18 to the left. It depends on the edge
    // alone, so no canvas is needed.
    for (const auto& [edge, offset] : edges) {
        model.setFrom(edge);
        EXPECT_EQ(model.entryOffset(), offset);
    }
}

}  // namespace
