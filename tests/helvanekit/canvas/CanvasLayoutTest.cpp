/*
 * Checks how a canvas gets its layout and how its blocks are shared out on screen. resolve takes
 * the canvas's layout word, lets the automatic choice decide when that word is missing or unknown,
 * and gives way to below when the width is too small. regions then sorts block indices into
 * leading, trailing and below lists, using placements that run parallel to the blocks. Small
 * builders make canvases in which only the property under test varies.
 */
#include "HelvaneKit/canvas/CanvasLayout.h"
#include "HelvaneKit/canvas/CanvasView.h"
#include "TestJson.h"

namespace {

using namespace canvasblocks;
using Case = CanvasLayout::Case;
using Placements = std::vector<std::optional<QString>>;

CanvasView canvas(std::vector<CanvasBlock> blocks, std::optional<QString> layout = std::nullopt,
                  Placements placements = {}) {
    return CanvasView("c", std::nullopt, std::move(blocks), QDateTime::currentDateTimeUtc(), std::move(layout),
                      std::move(placements), std::nullopt, 0);
}

Chart chartOf(int points) {
    // The points are identical, because the layout choice is tested against their number alone.
    return Chart{"bar", std::nullopt, std::vector<CanvasPoint>(size_t(points), CanvasPoint{"p", 1})};
}

Table tableOf(int columns, int rows) {
    // Each row holds a single cell whatever the column count, so a result that depends on columns
    // must come from the header list.
    return Table{QStringList(columns, "c"), std::vector<QStringList>(size_t(rows), QStringList{"x"})};
}

TEST(CanvasLayout, WordsAreExact) {
    EXPECT_EQ(CanvasLayout::fromRawValue(u"split"), CanvasLayout(Case::split));
    EXPECT_FALSE(CanvasLayout::fromRawValue(u"Split"));
    EXPECT_FALSE(CanvasLayout::fromRawValue(u""));
    QStringList all;
    for (CanvasLayout layout : CanvasLayout::allCases()) {
        all.append(layout.rawValue());
    }
    // The order of allCases is part of the check, not just its content.
    EXPECT_EQ(all, (QStringList{"right", "left", "split", "below", "focus"}));
}

TEST(CanvasLayout, ResolveGivesWayAtNarrowWidths) {
    // Without a canvas the layout is right, which needs a width of 460. The value 459.5 shows that
    // the width is not rounded up before the comparison.
    EXPECT_EQ(CanvasLayout::resolve(nullptr, 459.5), Case::below);
    EXPECT_EQ(CanvasLayout::resolve(nullptr, 460), Case::right);
    struct Row {
        const char* layout;
        double width;
        Case expected;
    };
    // split needs 640, while right and left need 460; one unit less turns each into below. focus
    // ignores the width and holds even at 10.
    const Row rows[] = {
        {"split", 639, Case::below}, {"split", 640, Case::split},  {"right", 459, Case::below},
        {"right", 460, Case::right}, {"left", 459, Case::below},   {"left", 460, Case::left},
        {"focus", 10, Case::focus},  {"below", 5000, Case::below},
    };
    for (const Row& row : rows) {
        const CanvasView c = canvas({Text{"x"}}, QString::fromUtf8(row.layout));
        EXPECT_EQ(CanvasLayout::resolve(&c, row.width), row.expected) << row.layout << " " << row.width;
    }
    // "Split" and "grid" are unknown words and act like a missing one, so the automatic choice
    // decides. A steps block makes that below, and 2000 is wide enough to keep the width out of
    // it.
    for (const std::optional<QString>& word :
         {std::optional<QString>("Split"), std::optional<QString>("grid"), std::optional<QString>()}) {
        const CanvasView c = canvas({Steps{}}, word);
        EXPECT_EQ(CanvasLayout::resolve(&c, 2000), Case::below);
    }
}

TEST(CanvasLayout, AutomaticChoice) {
    struct Row {
        const char* name;
        CanvasView canvas;
        Case expected;
    };
    CanvasMail mail;
    CanvasGroup groupOfMail;
    groupOfMail.blocks = {mail, Steps{}};
    // The rows show precedence as well as limits. Mail wins over a chart and a table that would
    // each ask for below, and blocks on both sides win over the steps block. Five columns or nine
    // points give below, four or eight still give right, and 100 rows change nothing. The last row
    // shows that blocks inside a group are not looked at: at top level its mail would have given
    // focus.
    const Row rows[] = {
        {"mail among charts", canvas({chartOf(20), tableOf(6, 2), mail}), Case::focus},
        {"html", canvas({Html{"<p>", std::nullopt}}), Case::focus},
        {"sides with steps", canvas({Steps{}, Text{"a"}}, std::nullopt, {"leading", "trailing"}), Case::split},
        {"only leading", canvas({Text{"a"}, Text{"b"}}, std::nullopt, {"leading", std::nullopt}), Case::right},
        {"5 columns", canvas({tableOf(5, 2)}), Case::below},
        {"4 columns, 100 rows", canvas({tableOf(4, 100)}), Case::right},
        {"9 points", canvas({chartOf(9)}), Case::below},
        {"8 points", canvas({chartOf(8)}), Case::right},
        {"agents", canvas({Agents{}}), Case::below},
        {"compare", canvas({Compare{}}), Case::below},
        {"timeline", canvas({Timeline{}}), Case::below},
        {"empty", canvas({}), Case::right},
        {"group holding mail and steps", canvas({CanvasBlock::group(groupOfMail)}), Case::right},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CanvasLayout::automatic(row.canvas), row.expected) << row.name;
    }
}

CanvasView blocksPlaced(Placements placements) {
    // One block per placement keeps the two lists equally long, so an index in the result is also
    // the position in the placement list.
    std::vector<CanvasBlock> blocks(placements.size(), Text{"x"});
    return canvas(std::move(blocks), std::nullopt, std::move(placements));
}

TEST(CanvasLayout, Regions) {
    using Indices = std::vector<qint64>;
    EXPECT_EQ(blocksPlaced(Placements(3)).regions(Case::right), (CanvasRegions{{}, {0, 1, 2}, {}}));
    struct Row {
        Placements placements;
        // The three lists hold the leading, trailing and below indices, in that order.
        CanvasRegions expected;
    };
    // With nothing placed, the leading side takes half the blocks, rounded up: five split into 0,
    // 1, 2 and 3, 4. "Leading" with a capital counts as unplaced, so that row splits like three
    // unset ones. Once a block is marked leading, unplaced blocks go to the trailing side, as 1
    // and 3 do. A lone trailing block stays put, since moving it would only empty the other side.
    const Row rows[] = {
        {Placements(5), {{0, 1, 2}, {3, 4}, {}}},
        {Placements(3), {{0, 1}, {2}, {}}},
        {Placements(2), {{0}, {1}, {}}},
        {Placements(1), {{0}, {}, {}}},
        {Placements(0), {{}, {}, {}}},
        // Balance: nothing leading, so the first trailing block moves over.
        {{"trailing", std::nullopt, "below"}, {{0}, {1}, {2}}},
        {{"Leading", std::nullopt, std::nullopt}, {{0, 1}, {2}, {}}},
        {{"leading", std::nullopt, "below", std::nullopt}, {{0}, {1, 3}, {2}}},
        {{"trailing", "below"}, {{}, {0}, {1}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(blocksPlaced(row.placements).regions(Case::split), row.expected)
            << "blocks: " << row.placements.size();
    }
    // focus ignores the placement words, "below" included, and keeps all blocks in one list in
    // canvas order.
    EXPECT_EQ(blocksPlaced({"leading", "below"}).regions(Case::focus), (CanvasRegions{Indices{}, {0, 1}, {}}));
}

}  // namespace
