// The compare block: which option is the pick, the texts its buttons send,
// the pick's glow starting after its delay and rising once, and the
// columns drawn offscreen in the four looks.

#include "RichScene.h"

#include "HelvaneUI/canvas/CompareBlockLooks.h"
#include "HelvaneUI/canvas/CompareLook.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Covers the compare block from the rule for its pick to the drawn columns. The helpers build
// options and a block, and compareView writes the QML that shows it in a RichScene. CompareLook is
// tested by itself for the valid pick, the button texts and the colours over the glow's progress
// from 0 to 1. The view tests then click the buttons and read the sent texts from the scene, or
// step the animation clock, which is created before the scene, through the glow's delay and rise.
CanvasOption option(const QString& title, QStringList pros = {}, QStringList cons = {},
                    std::optional<QString> subtitle = {}, std::optional<QString> price = {}) {
    // The fields are filled by position: title, subtitle, pros, cons, price, which is not the
    // order of the parameters. Pros and cons have the same type, so a swap would still compile.
    return {title, std::move(subtitle), std::move(pros), std::move(cons), std::move(price)};
}

// The pick counts from zero and is passed on unchecked, so that tests can also hand over one
// outside the list.
CanvasBlockValue compareBlock(std::vector<CanvasOption> options, std::optional<qint64> pick) {
    return CanvasBlockValue(CanvasBlock(canvasblocks::Compare{std::move(options), pick}));
}

// The plans differ in length on purpose of the layout checks: the second has a reason that wraps,
// and the third has nothing but a title.
std::vector<CanvasOption> threePlans() {
    return {option(QStringLiteral("Plan A"), {QStringLiteral("Cheapest")}, {QStringLiteral("Slow **support**")},
                   QStringLiteral("The basic tier"), QStringLiteral("€9 / month")),
            option(QStringLiteral("Plan B"),
                   {QStringLiteral("Fast"), QStringLiteral("Includes **priority** support and a long reason that "
                                                           "wraps onto further lines in its column")},
                   {QStringLiteral("Pricier")}, std::nullopt, QStringLiteral("€19 / month")),
            option(QStringLiteral("**Plan** C"))};
}

TEST(CompareLook, OnlyAPickInsideTheListCounts) {
    struct Case {
        std::optional<qint64> pick;
        std::optional<qsizetype> picked;
    };
    // The last pick has a one at bit 40 and zeros below. Cut down to 32 bits it would become 0 and
    // mark the first option, so the range check has to come before any narrowing.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{std::nullopt, std::nullopt}, Case{3, std::nullopt},
                          Case{-1, std::nullopt}, Case{qint64(1) << 40, std::nullopt}}) {
        EXPECT_EQ(CompareLook::pickedAt(3, c.pick), c.picked) << c.pick.value_or(-99);
    }
    // In an empty list even index 0 is outside.
    EXPECT_EQ(CompareLook::pickedAt(0, 0), std::nullopt);
}

TEST(CompareLook, ButtonsReadAndSendByPick) {
    const CompareLook picked = CompareLook::of(option(QStringLiteral("Plan B")), true);
    EXPECT_EQ(picked.buttonLabel, QStringLiteral("Go with this"));
    EXPECT_TRUE(picked.buttonInk);
    EXPECT_EQ(picked.buttonFill, QColor::fromRgbF(1, 1, 1, 0.92F));
    const CompareLook other = CompareLook::of(option(QStringLiteral("Plan B")), false);
    EXPECT_EQ(other.buttonLabel, QStringLiteral("Choose"));
    EXPECT_FALSE(other.buttonInk);
    // The title goes into the sentence untouched: Markdown marks stay, and an empty title leaves
    // "Go with ." as it is.
    for (const auto& [title, text] : {std::pair{"Plan B", "Go with Plan B."}, std::pair{"", "Go with ."},
                                      std::pair{"**Plan** C", "Go with **Plan** C."}}) {
        EXPECT_EQ(CompareLook::choiceTextOf(QString::fromLatin1(title)), QString::fromLatin1(text));
    }
    // The picked frame brightens from 20 % to 60 % and its glow from nothing
    // to 22 %; the others stay faint.
    EXPECT_NEAR(CompareLook::border(true, 0).alphaF(), 0.2, 0.01);
    EXPECT_NEAR(CompareLook::border(true, 1).alphaF(), 0.6, 0.01);
    EXPECT_EQ(CompareLook::shadow(true, 0).alpha(), 0);
    EXPECT_NEAR(CompareLook::shadow(true, 1).alphaF(), 0.22, 0.01);
    // Columns that are not picked ignore the progress, so even at 1 they keep the faint border and
    // no shadow.
    EXPECT_EQ(CompareLook::border(false, 1), QColor::fromRgbF(1, 1, 1, 0.06F));
    EXPECT_EQ(CompareLook::shadow(false, 1).alpha(), 0);
    // Delay and rise together end 1500 ms after the start; the steps in the view tests are chosen
    // around these two numbers.
    EXPECT_EQ(CompareLook::glowMotion().delayMs, 400);
    EXPECT_EQ(CompareLook::glowMotion().durationMs, 1100);
}

// The width is that of the window. The block is 32 narrower, which leaves 16 on both sides: 560
// gives 528.
QByteArray compareView(int width = 560) {
    return "CompareBlock { objectName: \"block\"; x: 16; y: 16; width: " + QByteArray::number(width - 32) +
           "; context: canvasContext; block: richBlock }";
}

TEST(CompareBlockView, ThePickIsMarkedAndEveryButtonSendsItsChoice) {
    testsupport::SteppedAnimations animations;
    RichScene compare(compareView(), compareBlock(threePlans(), 1), {}, 560);
    const QList<QQuickItem*> badges = blockscene::namedUnder(compare.root(), QStringLiteral("compareBadge"));
    ASSERT_EQ(badges.size(), 3);
    EXPECT_EQ(QList<bool>({badges[0]->isVisible(), badges[1]->isVisible(), badges[2]->isVisible()}),
              QList<bool>({false, true, false}));
    QStringList labels;
    for (QQuickItem* label : blockscene::namedUnder(compare.root(), QStringLiteral("compareChooseLabel"))) {
        labels << label->property("text").toString();
    }
    EXPECT_EQ(labels,
              QStringList({QStringLiteral("Choose"), QStringLiteral("Go with this"), QStringLiteral("Choose")}));
    // The columns share the width and stand as tall as the tallest, with
    // every button at the bottom.
    const QList<QQuickItem*> columns = blockscene::namedUnder(compare.root(), QStringLiteral("compareColumn"));
    ASSERT_EQ(columns.size(), 3);
    // Two gaps of 10 come off the 528, and the remaining 508 is split three ways, about 169.3 for
    // each column.
    EXPECT_NEAR(columns[0]->width(), (528.0 - 20) / 3, 0.5);
    // The third plan holds just a title, so it can match the first in height only by being
    // stretched.
    EXPECT_EQ(columns[0]->height(), columns[2]->height());
    const QList<QQuickItem*> buttons = blockscene::namedUnder(compare.root(), QStringLiteral("compareChoose"));
    ASSERT_EQ(buttons.size(), 6);  // each button and its label
    QList<QQuickItem*> chooses;
    for (QQuickItem* item : buttons) {
        // The search by name also returns the labels, whose names begin with the button's, so the
        // exact name is compared here.
        if (item->objectName() == QLatin1String("compareChoose")) {
            chooses << item;
        }
    }
    ASSERT_EQ(chooses.size(), 3);
    // The third column has the least content, so its button would sit far higher if it followed
    // the text. It has to end 12 above the column's lower edge.
    EXPECT_NEAR(chooses[2]->y() + chooses[2]->height(), columns[2]->height() - 12, 0.5);
    // The title is shown as written; a reason is read as Markdown.
    EXPECT_EQ(blockscene::namedUnder(columns[2], QStringLiteral("compareTitle")).value(0)->property("text").toString(),
              QStringLiteral("**Plan** C"));
    blockscene::click(chooses[0]);
    blockscene::click(chooses[1]);
    // The same button is pressed twice, and both presses have to send: a choice does not lock the
    // buttons.
    blockscene::click(chooses[1]);
    blockscene::click(chooses[2]);
    testsupport::drainEvents();
    EXPECT_EQ(*compare.sent, QStringList({QStringLiteral("Go with Plan A."), QStringLiteral("Go with Plan B."),
                                          QStringLiteral("Go with Plan B."), QStringLiteral("Go with **Plan** C.")}));
    // The choices go out as messages at once; none is left as a draft.
    EXPECT_TRUE(compare.drafted->isEmpty());
    EXPECT_TRUE(badges[1]->isVisible()) << "choosing moves no mark";
}

TEST(CompareBlockView, TheGlowStartsAfterItsDelayAndRisesOnce) {
    testsupport::SteppedAnimations animations;
    RichScene compare(compareView(), compareBlock(threePlans(), 1), {}, 560);
    QQuickItem* block = compare.root();
    EXPECT_EQ(block->property("glow").toDouble(), 0);
    // 390 ms is just short of the delay of 400. The next step leads to 950 ms, which is 550 into
    // the rise of 1100, half its time.
    animations.step(390ms);
    EXPECT_EQ(block->property("glow").toDouble(), 0) << "still waiting";
    animations.step(560ms);
    const double halfway = block->property("glow").toDouble();
    // The bounds are wide because half the time need not mean half the glow on an eased curve.
    EXPECT_GT(halfway, 0.2);
    EXPECT_LT(halfway, 0.8);
    QQuickItem* glow = blockscene::namedUnder(compare.root(), QStringLiteral("compareGlow")).value(1);
    ASSERT_TRUE(glow);
    EXPECT_NEAR(glow->opacity(), halfway, 1e-6);
    animations.step(1000ms);
    EXPECT_EQ(block->property("glow").toDouble(), 1);
    // Three more seconds would show a glow that repeats or fades again.
    animations.step(3000ms);
    EXPECT_EQ(block->property("glow").toDouble(), 1);
    // The other columns never glow.
    EXPECT_FALSE(blockscene::namedUnder(compare.root(), QStringLiteral("compareGlow")).value(0)->isVisible());
}

// No pick, a pick past the end and a negative one have to look the same: no badge, and "Choose" on
// all buttons.
TEST(CompareBlockView, NoPickEmptyAndSingleLists) {
    for (const std::optional<qint64> pick :
         {std::optional<qint64>(), std::optional<qint64>(3), std::optional<qint64>(-1)}) {
        RichScene compare(compareView(), compareBlock(threePlans(), pick), {}, 560);
        for (QQuickItem* badge : blockscene::namedUnder(compare.root(), QStringLiteral("compareBadge"))) {
            EXPECT_FALSE(badge->isVisible());
        }
        for (QQuickItem* label : blockscene::namedUnder(compare.root(), QStringLiteral("compareChooseLabel"))) {
            EXPECT_EQ(label->property("text").toString(), QStringLiteral("Choose"));
        }
    }
    RichScene empty(compareView(), compareBlock({}, 0), {}, 560);
    EXPECT_TRUE(blockscene::namedUnder(empty.root(), QStringLiteral("compareColumn")).isEmpty());
    // Without options the block takes up no height, even with a pick of 0.
    EXPECT_EQ(empty.root()->height(), 0);
    RichScene single(compareView(), compareBlock({option(QString())}, std::nullopt), {}, 560);
    const QList<QQuickItem*> columns = blockscene::namedUnder(single.root(), QStringLiteral("compareColumn"));
    ASSERT_EQ(columns.size(), 1);
    // A lone column has no gaps to give up and gets the full 528.
    EXPECT_NEAR(columns[0]->width(), 528, 0.5);
    blockscene::click(blockscene::itemUnder(columns[0], QStringLiteral("compareChoose")));
    testsupport::drainEvents();
    EXPECT_EQ(*single.sent, QStringList({QStringLiteral("Go with .")}));
}

class CompareRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(CompareRender, TheColumnsDrawWithoutAWarning) {
    testsupport::SteppedAnimations animations;
    RichScene compare(compareView(), compareBlock(threePlans(), 1),
                      {true, GetParam().scheme, GetParam().isStatic, false}, 560);
    // This passes the end of the rise at 1500 ms, so the border has its full strength when the
    // picture is taken.
    animations.step(2000ms);
    testsupport::drainEvents();
    const QImage image = compare.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("compare-%1").arg(QString::fromLatin1(GetParam().name)))));
    for (const QString& text : textsUnder(compare.root())) {
        EXPECT_FALSE(namesAnotherSystem(text)) << text.toStdString();
    }
    // The picked column's border is blue at its left edge, half way down.
    QQuickItem* picked = blockscene::namedUnder(compare.root(), QStringLiteral("compareColumn")).value(1);
    ASSERT_TRUE(picked);
    // A fifth of a unit inside the left edge falls on the thin border, and half way down stays
    // clear of the corners.
    const QPointF edge = picked->mapToScene(QPointF(0.2, picked->height() / 2));
    const QColor seen = image.pixelColor((edge * image.devicePixelRatio()).toPoint());
    const QColor background = image.pixelColor(2, 2);
    // Blue minus red is compared with the same difference in the background, so the check works on
    // dark and light alike.
    EXPECT_GT(seen.blue() - seen.red(), background.blue() - background.red() + 20) << "the pick's blue border";
}

INSTANTIATE_TEST_SUITE_P(Looks, CompareRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
