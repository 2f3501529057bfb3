// The ideas block: each note's tint, tilt, tag, dots and sent text, the
// wall's rows live and still, the notes' entrance on the stepped clock,
// and the wall drawn offscreen in the four looks.

#include "BlockScene.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/IdeaLook.h"
#include "HelvaneUI/canvas/IdeasBlockLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks the ideas wall from its numbers up to its picture. IdeaLook turns one idea and its place
// into tint, tilt, dots and texts, IdeasBlockLooks splits a number of notes and a width into rows,
// and IdeasScene draws an IdeasBlock whose canvas context records the texts it sends. The view
// tests create the FakeClock, and the SteppedAnimations where motion is followed, before the
// scene: the clock decides which notes have started to come in, the animations how far each has
// got.
CanvasIdea idea(const QString& title, std::optional<QString> tag = {}, std::optional<qint64> score = {},
                std::optional<QString> detail = {}) {
    return {title, std::move(detail), std::move(tag), score};
}

// Titles and tags count from 1 while the notes in the scene count from 0, so ideaNote1 shows "Idea
// 2". The scores run from 0 to 5 and then start again, so a wall of seven has every number of
// dots.
CanvasBlockValue ideasBlock(int count) {
    canvasblocks::Ideas ideas;
    for (int i = 0; i < count; ++i) {
        ideas.items.push_back(idea(QStringLiteral("Idea %1").arg(i + 1), QStringLiteral("tag %1").arg(i + 1),
                                   qint64(i % 6), QStringLiteral("A **short** description of idea %1.").arg(i + 1)));
    }
    return CanvasBlockValue(CanvasBlock(ideas));
}

TEST(IdeaLook, SevenNotesTakeTintsAndTiltsByPlace) {
    // There are five tints and then the first again: note 5 takes the yellow of note 0, and note 6
    // the blue of note 1.
    const QList<QColor> tints = {QColor(255, 209, 102), QColor(110, 168, 254), QColor(74, 222, 128),
                                 QColor(244, 114, 182), QColor(196, 161, 255), QColor(255, 209, 102),
                                 QColor(110, 168, 254)};
    for (int i = 0; i < 7; ++i) {
        const IdeaLook look = IdeaLook::of(idea(QStringLiteral("x")), i);
        // rgba() compares eight bits a channel; comparing the QColors themselves would also
        // compare how each colour is stored.
        EXPECT_EQ(look.tint.rgba(), tints[i].rgba()) << i;
        // Even places lean one way and odd places the other, and the hidden turn goes the same way
        // but further: -0.9 and -7 for note 0, 0.8 and 7 for note 1.
        EXPECT_EQ(look.tilt, i % 2 == 0 ? -0.9 : 0.8) << i;
        EXPECT_EQ(look.hiddenTurn, i % 2 == 0 ? -7 : 7) << i;
    }
}

TEST(IdeaLook, ScoresTagsAndTheSentText) {
    // Counts the lit dots only. The length of the list is a separate matter: a score of 3 gives
    // five dots with three lit, while an idea without a score has no dots at all.
    const auto filled = [](std::optional<qint64> score) {
        int count = 0;
        for (const bool dot : IdeaLook::of(idea(QStringLiteral("x"), {}, score), 0).dots) {
            count += dot ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(filled(3), 3);
    // Scores outside the range are clamped: -1 lights none, and 9 lights the five there are.
    EXPECT_EQ(filled(-1), 0);
    EXPECT_EQ(filled(9), 5);
    EXPECT_EQ(IdeaLook::of(idea(QStringLiteral("x"), {}, 3), 0).dots.size(), 5);
    EXPECT_TRUE(IdeaLook::of(idea(QStringLiteral("x")), 0).dots.isEmpty());
    const IdeaLook tagged = IdeaLook::of(idea(QStringLiteral("x"), QStringLiteral("quick win")), 0);
    EXPECT_TRUE(tagged.hasTag);
    EXPECT_EQ(tagged.tag, QStringLiteral("QUICK WIN"));
    EXPECT_FALSE(IdeaLook::of(idea(QStringLiteral("x")), 0).hasTag);
    // This is the text a click on the note sends, which the view test below follows for "Idea 2".
    EXPECT_EQ(IdeaLook::of(idea(QStringLiteral("Plan B")), 0).developText,
              QStringLiteral("Develop this idea further: Plan B"));
    // Hover straightens and lifts; at rest the note keeps its tilt.
    const IdeaHoverLook rest = IdeaHoverLook::of(false, 0.8);
    const IdeaHoverLook hover = IdeaHoverLook::of(true, 0.8);
    EXPECT_EQ(rest.turn, 0.8);
    EXPECT_EQ(hover.turn, 0);
    EXPECT_EQ(hover.scale, 1.03);
    EXPECT_EQ(std::make_pair(rest.borderAlpha, hover.borderAlpha), std::make_pair(0.18, 0.5));
    EXPECT_EQ(std::make_pair(rest.shadowRadius, hover.shadowRadius), std::make_pair(4.0, 12.0));
}

TEST(IdeaLook, RowsLiveAndStill) {
    // Reduces the rows to the number of notes in each, so the layout can be compared at a glance.
    const auto shape = [](const QVariantList& rows) {
        QList<int> counts;
        for (const QVariant& row : rows) {
            counts << int(row.toList().size());
        }
        return counts;
    };
    EXPECT_EQ(shape(IdeasBlockLooks::rows(7, 600, true)), QList<int>({3, 3, 1}));
    // The last note of a still picture spans the whole width.
    const QVariantList still = IdeasBlockLooks::rows(7, 600, true);
    EXPECT_EQ(still.last().toList().first().toMap().value(QStringLiteral("width")).toDouble(), 600);
    // Three notes in a row have two gaps of 10 between them, which leaves (600 - 20) / 3, about
    // 193.3, for each.
    EXPECT_NEAR(still.first().toList().first().toMap().value(QStringLiteral("width")).toDouble(), 580.0 / 3, 1e-9);
    // Live: as many columns of at least 158 as fit, 10 apart.
    EXPECT_EQ(IdeaLook::columnsFor(157), 1);
    // Two columns need 158 + 10 + 158 = 326, so 325 still gives one. Three need 494 and four 662,
    // hence three at 600. A width under 158 still gets one column, never none.
    EXPECT_EQ(IdeaLook::columnsFor(325), 1);
    EXPECT_EQ(IdeaLook::columnsFor(326), 2);
    EXPECT_EQ(IdeaLook::columnsFor(600), 3);
    EXPECT_EQ(shape(IdeasBlockLooks::rows(7, 326, false)), QList<int>({2, 2, 2, 1}));
    const QVariantList live = IdeasBlockLooks::rows(7, 326, false);
    // Live, a note alone in the last row keeps its column's width, (326 - 10) / 2 = 158, where the
    // still picture would stretch it to the whole row.
    EXPECT_EQ(live.last().toList().first().toMap().value(QStringLiteral("width")).toDouble(), 158);
    // No notes give no rows at all, not one empty row.
    EXPECT_TRUE(IdeasBlockLooks::rows(0, 600, false).isEmpty());
}

// An ideas block in a scene whose canvas context records what it sends.
struct IdeasScene {
    // The block is 24 narrower than the window, with 12 on either side, so a window of 500 gives a
    // block of 476.
    IdeasScene(int count, OffscreenWindow::Look look, int width = 500)
        : context(CanvasContext({}, recording(sent), {})),
          block(ideasBlock(count)),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "IdeasBlock { objectName: \"ideas\"; x: 12; y: 12; width: ") +
                    QByteArray::number(width - 24) + " ; context: canvasContext; block: ideasBlock }",
                width, 520, look, [this](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
                    qmlContext.setContextProperty(QStringLiteral("ideasBlock"), QVariant::fromValue(block));
                }) {}

    // The closure holds its own share of the list, so copies of the context still write to the
    // list the test reads.
    static CanvasActions recording(std::shared_ptr<QStringList> into) {
        CanvasActions actions;
        actions.send = [into](const QString& text) { *into << text; };
        return actions;
    }

    QQuickItem* note(int i) const {
        QQuickItem* found = blockscene::itemUnder(scene.window()->contentItem(), QStringLiteral("ideaNote%1").arg(i));
        EXPECT_TRUE(found) << i;
        return found;
    }

    // Declared first because members are built in this order: the list must exist when context is
    // made from it, and the callback given to scene reads context and block.
    std::shared_ptr<QStringList> sent = std::make_shared<QStringList>();
    CanvasContext context;
    CanvasBlockValue block;
    OffscreenWindow scene;
};

TEST(IdeasBlockView, NotesComeInOneAfterAnotherAndSendTheirTitle) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    IdeasScene ideas(3, {});
    QQuickItem* block = blockscene::sceneItem(ideas.scene, "ideas");
    // Measured while all the notes are still hidden, to be compared once they are in.
    const double height = block->height();
    EXPECT_GT(height, 96);
    EXPECT_EQ(block->property("shownNotes").toInt(), 0);
    EXPECT_EQ(ideas.note(0)->opacity(), 0);
    // The first note starts at 80 ms and the others follow 55 ms apart, so the three start at 80,
    // 135 and 190 ms.
    clock.advance(79ms);
    EXPECT_EQ(block->property("shownNotes").toInt(), 0);
    clock.advance(1ms);
    EXPECT_EQ(block->property("shownNotes").toInt(), 1);
    clock.advance(55ms);
    EXPECT_EQ(block->property("shownNotes").toInt(), 2);
    clock.advance(55ms);
    EXPECT_EQ(block->property("shownNotes").toInt(), 3);
    testsupport::drainEvents();
    // A short way into the last note's entrance it must be partly visible and below full size,
    // which shows that it moves in and does not jump.
    animations.step(60ms);
    EXPECT_GT(ideas.note(2)->opacity(), 0);
    EXPECT_LT(ideas.note(2)->scale(), 1);
    animations.step(2000ms);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ideas.note(i)->opacity(), 1, 1e-6);
        EXPECT_NEAR(ideas.note(i)->scale(), 1, 1e-6);
        // The item's own rotation carries only the turn of the entrance and ends at 0 for every
        // note; the resting tilt of -0.9 or 0.8 does not show in it.
        EXPECT_NEAR(ideas.note(i)->rotation(), 0, 1e-6);
    }
    // The wall kept its height while the notes came in; the short notes
    // are 96 tall.
    EXPECT_EQ(block->height(), height);
    blockscene::click(ideas.note(1));
    testsupport::drainEvents();
    EXPECT_EQ(*ideas.sent, QStringList({QStringLiteral("Develop this idea further: Idea 2")}));
}

TEST(IdeasBlockView, StillAndReducedMotionShowEveryNoteAtOnce) {
    testsupport::FakeClock clock;
    for (const OffscreenWindow::Look look : {OffscreenWindow::Look{true, Scheme::dark, true, false},
                                             OffscreenWindow::Look{true, Scheme::dark, false, true}}) {
        SCOPED_TRACE(look.isStatic ? "still" : "reduce motion");
        // Neither the clock nor the animations are stepped after this, so the notes must be
        // complete as soon as the scene is built.
        IdeasScene ideas(7, look, 600);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(ideas.note(i)->opacity(), 1) << i;
            EXPECT_EQ(ideas.note(i)->scale(), 1) << i;
        }
        // A note's y is counted within its row: note 3 opens the second row and so sits at 0. The
        // wide last note belongs to the still layout only, so the live look with reduced motion is
        // left out.
        if (look.isStatic) {
            // Rows of three, three and one; the last spans the width.
            EXPECT_EQ(ideas.note(3)->y(), 0);
            // The window's 600 less 24 is the block's whole width.
            EXPECT_NEAR(ideas.note(6)->width(), 576, 0.5);
        }
    }
}

class IdeasRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(IdeasRender, TheWallDrawsWithoutAWarning) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    IdeasScene ideas(7, {true, GetParam().scheme, GetParam().isStatic, false}, 520);
    // The seventh note starts at 80 + 6 × 55 = 410 ms, so after a second all have started. The
    // animations are then run to their end, so the live pictures show the wall at rest.
    clock.advance(1000ms);
    testsupport::drainEvents();
    animations.step(2000ms);
    testsupport::drainEvents();
    const QImage image = ideas.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("ideas-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The first note's tape is its yellow.
    QQuickItem* tape = blockscene::namedUnder(ideas.note(0), QStringLiteral("ideaTape")).value(0);
    ASSERT_TRUE(tape);
    const QPointF centre = tape->mapToScene(QPointF(tape->width() / 2, tape->height() / 2));
    // Scene positions are in logical units; the image's pixels are those times its device pixel
    // ratio.
    const QColor seen = image.pixelColor((centre * image.devicePixelRatio()).toPoint());
    // Compares channels instead of an exact colour. The yellow tint has 255 red against 102 blue,
    // so a margin of 40 leaves room for blending with what lies under the tape in either colour
    // scheme.
    EXPECT_GT(seen.red(), seen.blue() + 40);
}

INSTANTIATE_TEST_SUITE_P(Looks, IdeasRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
