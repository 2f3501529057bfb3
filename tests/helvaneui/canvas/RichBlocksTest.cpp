// The reveal text, the speech bubble block, the chip row and the person
// chips: the reveal's steps and the chips' entrance on the stepped clock,
// the bubble's outline and tones, the chips' initials and colours, and the
// views drawn offscreen in the four looks.

#include "BlockScene.h"

#include "HelvaneUI/canvas/BubbleLook.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/EntranceSequence.h"
#include "HelvaneUI/canvas/FlowChipsText.h"
#include "HelvaneUI/canvas/RevealSequence.h"
#include "HelvaneUI/canvas/RevealWords.h"
#include "HelvaneUI/canvas/SpeechBubblePath.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The words are joined by single spaces, so splitting at spaces gives back exactly `count` of
// them: wordsOf(3) is "w0 w1 w2".
QString wordsOf(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words << QStringLiteral("w%1").arg(i);
    }
    return words.join(QLatin1Char(' '));
}

// The shown counts of a reveal of `text`, one per step, until it ends.
QList<int> revealSteps(const QString& text) {
    // Declared before the reveal, the fake clock is also destroyed after it, so the reveal never
    // outlives the clock it runs on.
    testsupport::FakeClock clock;
    RevealSequence reveal;
    reveal.setText(text);
    reveal.start();
    QList<int> steps;
    // The bound keeps a reveal that never ends from hanging the test; the step count checked by
    // the caller would then be wrong. A text too short to run leaves the list empty.
    for (int tick = 0; tick < 2000 && reveal.running(); ++tick) {
        clock.advance(RevealSequence::interval);
        // The count is read after the clock has moved, so the first entry is what the first
        // interval brought, not the 0 shown at the start.
        steps << reveal.shown();
    }
    return steps;
}

TEST(RevealText, StepsGrowWithTheTextAndEndWhole) {
    struct Case {
        int words;
        int steps;
        int step;
    };
    // The last step is cut to what is left. At 2 words a step, 57 words stand at 56 after 28
    // steps, and the 29th adds one. At 35 a step, 1000 words stand at 980 after 28 steps, and the
    // 29th adds 20.
    for (const Case c :
         {Case{4, 4, 1}, Case{27, 27, 1}, Case{56, 28, 2}, Case{57, 29, 2}, Case{100, 34, 3}, Case{1000, 29, 35}}) {
        SCOPED_TRACE(c.words);
        const QList<int> steps = revealSteps(wordsOf(c.words));
        // This must be an ASSERT: first() and last() below need a list that is not empty.
        ASSERT_EQ(steps.size(), c.steps);
        EXPECT_EQ(steps.first(), c.step);
        EXPECT_EQ(steps.last(), c.words);
        // The helper's step has to agree with the first count the running sequence showed.
        EXPECT_EQ(revealwords::step(c.words), c.step);
    }
    // Three words show whole at once: no reveal.
    testsupport::FakeClock clock;
    // Four words ran in four steps above, so three is the largest count that shows at once.
    RevealSequence three;
    three.setText(QStringLiteral("only three words"));
    three.start();
    EXPECT_FALSE(three.running());
    EXPECT_EQ(three.visibleText(), QStringLiteral("only three words"));
}

TEST(RevealText, EmptyWordsCountAndKeepTheirSpaces) {
    const QString text = QStringLiteral("two  spaces here");
    // The text is split at each single space, so the doubled space yields an empty word: "two",
    // "", "spaces", "here". That makes four words, just enough for the reveal to run.
    EXPECT_EQ(revealwords::words(text).size(), 4);
    testsupport::FakeClock clock;
    RevealSequence reveal;
    reveal.setText(text);
    reveal.start();
    ASSERT_TRUE(reveal.running());
    // After start() nothing is shown until the first interval has passed.
    EXPECT_EQ(reveal.visibleText(), QString());
    QStringList seen;
    while (reveal.running()) {
        clock.advance(RevealSequence::interval);
        seen << reveal.visibleText();
    }
    // The empty word takes a step of its own. The second step joins "two" and "" with a space and
    // so shows "two " with its trailing space, and the third goes on to "two  spaces" with both
    // spaces kept.
    EXPECT_EQ(seen, QStringList({QStringLiteral("two"), QStringLiteral("two "), QStringLiteral("two  spaces"),
                                 QStringLiteral("two  spaces here")}));
    // Lines and tabs without a space are one word.
    const QString lines = QStringLiteral("first\nsecond\nthird\tfourth\nfifth");
    // One word is below the four a reveal needs, so the text below shows whole although it has
    // five lines or columns of words.
    EXPECT_EQ(revealwords::words(lines).size(), 1);
    RevealSequence one;
    one.setText(lines);
    one.start();
    EXPECT_FALSE(one.running());
    EXPECT_EQ(one.visibleText(), lines);
}

TEST(RevealText, StillStoppedOrChangedTextsShowWhole) {
    testsupport::FakeClock clock;
    const QString text = wordsOf(40);
    RevealSequence still;
    still.setText(text);
    // Still is set before start(), which then leaves the sequence stopped with the whole text
    // visible.
    still.setStill(true);
    still.start();
    EXPECT_FALSE(still.running());
    EXPECT_EQ(still.visibleText(), text);

    // A reveal stopped halfway runs to its end at once.
    RevealSequence stopped;
    stopped.setText(text);
    stopped.start();
    // Two of the forty words are out by now, so stop() below really lands in the middle of a
    // reveal.
    clock.advance(60ms);
    EXPECT_EQ(stopped.shown(), 2);
    // Stopping completes the text and does not freeze it at the two words shown; a caller that
    // stops early never leaves a cut text behind.
    stopped.stop();
    EXPECT_FALSE(stopped.running());
    EXPECT_EQ(stopped.visibleText(), text);

    // A text changed during its reveal shows whole; it is not revealed again.
    RevealSequence changed;
    changed.setText(text);
    changed.start();
    clock.advance(90ms);
    // The new text differs from the one being revealed, which ends the run at once.
    changed.setText(wordsOf(12));
    EXPECT_FALSE(changed.running());
    EXPECT_EQ(changed.visibleText(), wordsOf(12));
    // Twelve words would be enough for a fresh sequence to run, so it is the earlier reveal that
    // makes this start() do nothing.
    changed.start();
    EXPECT_FALSE(changed.running());
    EXPECT_EQ(changed.visibleText(), wordsOf(12));
}

// A quadratic curve as Qt stores it, a cubic: its two control points.
std::pair<QPointF, QPointF> cubicOf(QPointF from, QPointF control, QPointF to) {
    // Each cubic control point lies two thirds of the way from its end of the curve to the
    // quadratic control point. For the trailing tail's first curve, from (219.5, 44) by (222, 45)
    // to (228, 42), they are about (221.17, 44.67) and (224, 44).
    return {from + 2.0 / 3.0 * (control - from), to + 2.0 / 3.0 * (control - to)};
}

// The expected points are reckoned from a rectangle spanning x 20 to 220 and y 30 to 90. The
// trailing tip is then (228, 42), the leading tip its mirror image (12, 42), and the top tip (120,
// 22).
TEST(SpeechBubble, EachTailHasItsPoints) {
    const QRectF rect(20, 30, 200, 60);
    struct Case {
        BubbleTail tail;
        // A tail is two quadratic curves that meet at its tip: start to firstEnd, then firstEnd to
        // secondEnd. The point inTail lies outside the rectangle but within the tail.
        QPointF start, firstEnd, firstControl, secondEnd, secondControl, inTail;
    };
    // Both ends of a tail's base lie 0.5 inside the rectangle's edge, for example at x 219.5 where
    // the edge is 220, so the tail overlaps the rectangle and does not merely touch it.
    const double minX = 20, maxX = 220, midX = 120, minY = 30;
    const QList<Case> cases = {
        {BubbleTail::trailing,
         {maxX - 0.5, minY + 14},
         {maxX + 8, minY + 12},
         {maxX + 2, minY + 15},
         {maxX - 0.5, minY + 24},
         {maxX + 1, minY + 17},
         {maxX + 1.5, minY + 15.5}},
        {BubbleTail::leading,
         {minX + 0.5, minY + 14},
         {minX - 8, minY + 12},
         {minX - 2, minY + 15},
         {minX + 0.5, minY + 24},
         {minX - 1, minY + 17},
         {minX - 1.5, minY + 15.5}},
        {BubbleTail::top,
         {midX - 9, minY + 0.5},
         {midX, minY - 8},
         {midX - 3, minY - 1},
         {midX + 9, minY + 0.5},
         {midX + 3, minY - 1},
         {midX, minY - 2}},
    };
    // The tail is appended after the rectangle's own elements, so the count of the plain outline
    // is the index where the tail begins.
    const int rectangleElements = speechbubble::outline(rect, BubbleTail::none, 14).elementCount();
    EXPECT_EQ(speechbubble::outline(rect, BubbleTail::none, 14).boundingRect(), rect);
    for (const Case& c : cases) {
        SCOPED_TRACE(speechbubble::nameOf(c.tail).toStdString());
        const QPainterPath path = speechbubble::outline(rect, c.tail, 14);
        // Move, two curves of three elements each, and the closing line.
        ASSERT_EQ(path.elementCount(), rectangleElements + 8);
        // Indices count from the tail's first element: 0 is the move, 1 to 3 the first curve (two
        // control points and its end), 4 to 6 the second curve, and 7 the closing line.
        const auto at = [&](int i) { return QPointF(path.elementAt(rectangleElements + i)); };
        EXPECT_EQ(path.elementAt(rectangleElements).type, QPainterPath::MoveToElement);
        EXPECT_EQ(at(0), c.start);
        const auto [a1, a2] = cubicOf(c.start, c.firstControl, c.firstEnd);
        // The control points carry a factor of two thirds and so may be rounded; they are compared
        // by distance. The end points involve no such factor and are compared directly.
        EXPECT_NEAR(QLineF(at(1), a1).length(), 0, 1e-9);
        EXPECT_NEAR(QLineF(at(2), a2).length(), 0, 1e-9);
        EXPECT_EQ(at(3), c.firstEnd);
        const auto [b1, b2] = cubicOf(c.firstEnd, c.secondControl, c.secondEnd);
        EXPECT_NEAR(QLineF(at(4), b1).length(), 0, 1e-9);
        EXPECT_NEAR(QLineF(at(5), b2).length(), 0, 1e-9);
        EXPECT_EQ(at(6), c.secondEnd);
        // The closing line returns to the start along the tail's base, which makes the tail a
        // closed figure.
        EXPECT_EQ(at(7), c.start);
        // The tail reaches 8 outside the rectangle; filled, it is one figure.
        const QRectF bounds = path.boundingRect();
        EXPECT_NEAR(std::max({rect.left() - bounds.left(), bounds.right() - rect.right(), rect.top() - bounds.top()}),
                    c.tail == BubbleTail::top ? 8 - 0 : 8, 1.5);
        // The outline keeps the rectangle and the tail as separate subpaths, while the silhouette
        // is asked only what it covers: the tail's point, which the bubble without a tail does not
        // cover, and the centre.
        const QPainterPath filled = speechbubble::silhouette(rect, c.tail, 14);
        EXPECT_TRUE(filled.contains(c.inTail));
        EXPECT_FALSE(speechbubble::silhouette(rect, BubbleTail::none, 14).contains(c.inTail));
        EXPECT_TRUE(filled.contains(rect.center()));
    }
    // Tail names are matched with their case, so a capital letter gives no tail at all and no
    // fallback.
    EXPECT_EQ(speechbubble::tailNamed(QStringLiteral("Trailing")), std::nullopt);
    // A context that was told nothing about tails has a leading one; callers that want none must
    // say so.
    EXPECT_EQ(CanvasContext().bubbleTail(), BubbleTail::leading);
    EXPECT_EQ(CanvasContext().withBubbleTail(BubbleTail::top).bubbleTailName(), QStringLiteral("top"));
}

TEST(BubbleBlock, TonesGiveAccentMarkAndOutline) {
    struct Case {
        const char* tone;
        QColor accent;
        const char* icon;
        double outline;
    };
    const QColor blue(110, 168, 254);
    // Tones match by exact lower-case name. "Idea", an unknown tone and an empty one all fall back
    // to blue with no icon but keep the 0.35 outline. "answer" has the same blue and differs from
    // that fallback only in having no outline.
    for (const Case& c :
         {Case{"idea", QColor(255, 209, 102), "lightbulb.fill", 0.35},
          Case{"warning", QColor(255, 179, 64), "exclamationmark.triangle.fill", 0.35},
          Case{"success", QColor(74, 222, 128), "checkmark.seal.fill", 0.35}, Case{"answer", blue, "", 0},
          Case{"Idea", blue, "", 0.35}, Case{"shrug", blue, "", 0.35}, Case{"", blue, "", 0.35}}) {
        SCOPED_TRACE(c.tone);
        const BubbleLook look = BubbleLook::ofTone(QString::fromLatin1(c.tone));
        EXPECT_EQ(look.accent.rgba(), c.accent.rgba());
        EXPECT_EQ(look.icon, QString::fromLatin1(c.icon));
        // The outline is the accent colour made translucent. rgb() leaves the alpha out, so the
        // colour and the alpha are checked apart.
        EXPECT_EQ(look.outline.rgb(), c.accent.rgb());
        // A QColor holds alpha in whole steps, so 0.35 may come back slightly off; the tolerance
        // allows for that.
        EXPECT_NEAR(look.outline.alphaF(), c.outline, 0.005);
    }
    // Trailing lines up at the trailing edge and pops from the top-right;
    // top from the top centre; leading and none from the top-left.
    EXPECT_TRUE(BubbleLook::alignsTrailing(BubbleTail::trailing));
    // The anchor is a fraction of the bubble's width: 0 is the left edge, 0.5 the middle and 1 the
    // right edge.
    EXPECT_EQ(BubbleLook::popAnchor(BubbleTail::trailing), 1);
    for (const BubbleTail tail : {BubbleTail::leading, BubbleTail::top, BubbleTail::none}) {
        EXPECT_FALSE(BubbleLook::alignsTrailing(tail));
    }
    EXPECT_EQ(BubbleLook::popAnchor(BubbleTail::top), 0.5);
    EXPECT_EQ(BubbleLook::popAnchor(BubbleTail::leading), 0);
    EXPECT_EQ(BubbleLook::popAnchor(BubbleTail::none), 0);
}

TEST(ChipRow, ChipsComeInAfterTheirDelaysAndAgainOnTheNextAppearance) {
    testsupport::FakeClock clock;
    EntranceSequence chips;
    chips.setFirstDelay(380);
    chips.setNextDelay(70);
    chips.setCount(4);
    // With the count set to 4 and none shown, the first run starts from an empty row; the second
    // run below starts from a full one.
    chips.setShown(0);
    chips.start();
    QList<int> at;
    // Steps of 1 ms make the recorded times exact. The limit of 700 lies past the last expected
    // chip at 590 and ends the loop should the sequence keep running.
    for (int ms = 1; ms <= 700 && chips.running(); ++ms) {
        const int before = chips.shown();
        clock.advance(1ms);
        if (chips.shown() != before) {
            at << ms;
        }
    }
    // The first chip waits 380 and each later one 70 more: 380, 450, 520, 590. Two chips arriving
    // in the same millisecond would leave one entry and fail here.
    EXPECT_EQ(at, QList<int>({380, 450, 520, 590}));
    EXPECT_EQ(chips.shown(), 4);
    // Appearing again: all stay until the first delay, then back to 1.
    chips.start();
    clock.advance(379ms);
    EXPECT_EQ(chips.shown(), 4);
    clock.advance(1ms);
    EXPECT_EQ(chips.shown(), 1);
    // Stopped, it runs to its end at once.
    chips.stop();
    EXPECT_EQ(chips.shown(), 4);
    EXPECT_FALSE(chips.running());
    // A chip added after the sequence simply shows; none means no wait.
    chips.setCount(5);
    EXPECT_EQ(chips.shown(), 5);
    // No count is set here, so there is nothing to bring in and start() leaves the sequence
    // stopped.
    EntranceSequence none;
    none.start();
    EXPECT_FALSE(none.running());
}

TEST(FlowChips, InitialsOfNamesAndAddresses) {
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("Ada Lovelace <ada@example.org>"), QStringLiteral("AL")},
        {QStringLiteral("ada lovelace byron"), QStringLiteral("AL")},
        {QStringLiteral("<ada@example.org>"), QStringLiteral("AE")},
        {QStringLiteral("<<<"), QStringLiteral("<")},
        {QString(), QString()},
        {QStringLiteral("a@b.c"), QStringLiteral("AB")},
        {QStringLiteral("ß"), QStringLiteral("SS")},
        {QStringLiteral("  grace  "), QStringLiteral("G")},
        {QStringLiteral("émile zola"), QStringLiteral("ÉZ")},
    };
    for (const auto& [value, initials] : cases) {
        EXPECT_EQ(flowchips::initials(value), initials) << value.toStdString();
    }
    // Four values need no further note. Beyond four the text counts the rest: 6 - 4 gives "+2".
    EXPECT_TRUE(flowchips::moreText(4).isEmpty());
    EXPECT_EQ(flowchips::moreText(6), QStringLiteral("+2"));
}

// Reckons a value's hue in whole degrees with the Python script whose path the build supplies as
// TAVRO_FLOW_CHIP_HUE. The checks are EXPECTs because an ASSERT returns without a value and cannot
// stand in a function that returns an int. Output that is not a number comes back as 0.
int pythonHue(const QString& value) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(TAVRO_FLOW_CHIP_HUE)});
    python.write(value.toUtf8());
    // Closing the channel gives the script the end of its input; a script that reads to the end
    // would otherwise wait until the time limit.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().trimmed().toInt();
}

TEST(FlowChips, HueWrapsInSixtyFourBits) {
    EXPECT_EQ(flowchips::hue(QString()), 7.0 / 360);
    // The hue is a whole number of degrees divided by 360, so these two can be compared exactly.
    EXPECT_EQ(flowchips::hue(QStringLiteral("A")), 282.0 / 360);
    const QColor colour = flowchips::colour(QStringLiteral("A"));
    // QColor rounds its components when it stores them, hence a tolerance here and none on the hue
    // itself.
    EXPECT_NEAR(colour.hsvHueF(), 282.0 / 360, 1e-3);
    EXPECT_NEAR(colour.hsvSaturationF(), 0.45, 1e-3);
    EXPECT_NEAR(colour.valueF(), 0.62, 1e-3);
    // Long and astral values wrap; an independent reckoning agrees.
    const QString longValue = QStringLiteral("grace.hopper+team@navy.example.com ").repeated(6).left(200);
    // An emoji outside the basic plane takes two QChars in a QString but is one code point in
    // Python, so a value like this shows whether both sides walk the text alike.
    const QString emoji = QStringLiteral("Zoë 🦊👩‍🚀 <fox@example.org>");
    for (const QString& value : {longValue, emoji, QStringLiteral("Ada Lovelace")}) {
        // Multiplying by 360 may land just beside the whole degree, and rounding brings it back
        // before the comparison.
        EXPECT_EQ(qRound(flowchips::hue(value) * 360), pythonHue(value)) << value.toStdString();
    }
    // The hash reaches the top bit, so it must stay unsigned; held in a signed 64-bit integer,
    // this value would be negative.
    EXPECT_GT(flowchips::hash(longValue), std::uint64_t(1) << 63);
}

using blockscene::namedUnder;
using blockscene::sceneItem;

// A bubble block in a scene whose canvas context records what it sends.
struct BubbleScene {
    explicit BubbleScene(const QByteArray& items, OffscreenWindow::Look look = {},
                         BubbleTail tail = BubbleTail::leading)
        : context(CanvasContext({}, actionsRecording(sent), {}).withBubbleTail(tail)),
          scene(items, 420, 260, look, [this](QQmlContext& qmlContext) {
              qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
          }) {}

    // The function is static because it is called while the object is still being built. The
    // callback holds its own share of the list, so the list lives as long as any copy of the
    // actions. Only `send` is set.
    static CanvasActions actionsRecording(std::shared_ptr<QStringList> into) {
        CanvasActions actions;
        actions.send = [into](const QString& text) { *into << text; };
        return actions;
    }

    // The order of these members matters, as they are built in it: the context records into
    // `sent`, and the scene's setup callback reads the context.
    std::shared_ptr<QStringList> sent = std::make_shared<QStringList>();
    CanvasContext context;
    OffscreenWindow scene;
};

TEST(BubbleBlockView, ChipsComeInOnTheClockAndSendTheirTextsExactly) {
    testsupport::FakeClock clock;
    // Two separate times drive this view. The fake clock moves the counted chip entrance, and the
    // stepped animations move opacity and scale, so each must be advanced for its own part.
    testsupport::SteppedAnimations animations;
    BubbleScene bubble(R"(
        BubbleBlock {
            objectName: "block"; x: 10; y: 10; width: 380
            context: canvasContext
            text: "Shall I book the **earlier** train, or wait for the one after lunch?"
            tone: "idea"
            chips: ["Book it", " Book it ", "Book it"]
        }
    )");
    QQuickItem* block = sceneItem(bubble.scene, "block");
    const QList<QQuickItem*> chips = namedUnder(block, QStringLiteral("replyChip"));
    // The texts differ only in spaces or not at all, yet there are three chips: nothing is trimmed
    // or merged.
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[0]->opacity(), 0);
    // The bubble pops in from its tail corner: hidden, then growing, then whole.
    QQuickItem* bubbleItem = sceneItem(bubble.scene, "bubble");
    EXPECT_EQ(bubbleItem->opacity(), 0);
    // 60 ms is partway through the pop, so the scale lies strictly between 0.92 and 1; 1500 ms
    // more take it to its end.
    animations.step(60ms);
    EXPECT_GT(bubbleItem->opacity(), 0);
    EXPECT_LT(block->property("popScale").toDouble(), 1);
    EXPECT_GT(block->property("popScale").toDouble(), 0.92);
    animations.step(1500ms);
    EXPECT_EQ(bubbleItem->opacity(), 1);
    EXPECT_EQ(block->property("popScale").toDouble(), 1);
    // Measured while the chips are still hidden; the same height at the end shows that their room
    // was kept from the start.
    const double heightBefore = block->height();
    clock.advance(380ms);
    testsupport::drainEvents();
    // The 1560 ms of animation steps did not count towards the chips; only the clock's 380 ms
    // bring in the first.
    EXPECT_EQ(sceneItem(bubble.scene, "bubbleChips")->property("shownChips").toInt(), 1);
    // 140 ms is twice the delay of 70 between chips, so the second and the third have both come
    // in.
    clock.advance(140ms);
    EXPECT_EQ(sceneItem(bubble.scene, "bubbleChips")->property("shownChips").toInt(), 3);
    // A chip that counts as shown still has to fade in, which takes animation time and not clock
    // time.
    animations.step(1000ms);
    EXPECT_EQ(chips[2]->opacity(), 1);
    // The reveal ran out under the chips; nothing moved.
    EXPECT_EQ(sceneItem(bubble.scene, "bubbleText")->property("visibleText").toString(),
              QStringLiteral("Shall I book the **earlier** train, or wait for the one after lunch?"));
    EXPECT_EQ(block->height(), heightBefore);
    for (QQuickItem* chip : chips) {
        blockscene::click(chip);
    }
    testsupport::drainEvents();
    EXPECT_EQ(*bubble.sent,
              QStringList({QStringLiteral("Book it"), QStringLiteral(" Book it "), QStringLiteral("Book it")}));
    EXPECT_TRUE(sceneItem(bubble.scene, "bubbleIcon")->isVisible());
}

TEST(BubbleBlockView, AStillPictureIsWholeAtFullSize) {
    // The clock is never advanced, so everything checked below is there without any timer having
    // fired.
    testsupport::FakeClock clock;
    BubbleScene bubble(R"(
        BubbleBlock {
            objectName: "block"; x: 10; y: 10; width: 380
            context: canvasContext
            text: "One two three four five six seven eight"
            tone: "answer"
            chips: ["Yes", "No"]
        }
    )",
                       {true, Scheme::dark, true, false}, BubbleTail::trailing);
    QQuickItem* block = sceneItem(bubble.scene, "block");
    QQuickItem* bubbleItem = sceneItem(bubble.scene, "bubble");
    EXPECT_EQ(bubbleItem->opacity(), 1);
    EXPECT_EQ(sceneItem(bubble.scene, "bubbleText")->property("visibleText").toString(),
              QStringLiteral("One two three four five six seven eight"));
    for (QQuickItem* chip : namedUnder(block, QStringLiteral("replyChip"))) {
        EXPECT_EQ(chip->opacity(), 1);
    }
    // Under a trailing tail the bubble and the chips line up at the right.
    EXPECT_NEAR(bubbleItem->x() + bubbleItem->width(), block->width(), 0.5);
    QQuickItem* chipRow = sceneItem(bubble.scene, "bubbleChips");
    EXPECT_NEAR(chipRow->x() + chipRow->width(), block->width(), 0.5);
    // The tone "answer" has no icon, and the view then hides the item; the "idea" bubble above
    // shows it.
    EXPECT_FALSE(sceneItem(bubble.scene, "bubbleIcon")->isVisible());
}

class RichBlocksRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(RichBlocksRender, BubbleAndPeopleDrawWithoutAWarning) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    BubbleScene bubble(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 16; y: 16; width: 380; spacing: 14
            BubbleBlock {
                objectName: "block"; width: parent.width
                context: canvasContext
                text: "The staging deploy is green. Want me to ship it to production now?"
                tone: "success"
                chips: ["Ship it", "Wait until Monday", "Show me the diff first"]
            }
            BubbleBlock { width: parent.width; context: canvasContext; text: "A plain answer."; tone: "answer" }
            FlowChips { values: ["Ada Lovelace <ada@example.org>", "grace@navy.example", "Linus", "Zoë", "Ken", "Dennis"] }
        }
    )",
                       {true, GetParam().scheme, GetParam().isStatic, false});
    // This is well past the third chip at 380 + 2 * 70 = 520 ms, so the picture does not catch the
    // row half filled.
    clock.advance(2000ms);
    // The bubble pops in once the scene is up, which a loaded machine may
    // reach after the first step.
    QQuickItem* bubbleItem = sceneItem(bubble.scene, "bubble");
    ASSERT_TRUE(testsupport::runUntil([&] {
        animations.step(2000ms);
        return bubbleItem->opacity() == 1;
    }));
    testsupport::drainEvents();
    // The bubble's outline is drawn through a layer, which a frame fills
    // before the picture can show it: a scene that came up quickly has had
    // no frame since the pop ended, so one is drawn first.
    bubble.scene.grab();
    const QImage image = bubble.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("bubble-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The scene holds six people; four have chips of their own and the last chip counts the other
    // two.
    EXPECT_EQ(sceneItem(bubble.scene, "personMore")->property("text").toString(), QStringLiteral("+2"));
    // The pixel checks below are for the dark looks; a light look ends with its picture saved.
    if (GetParam().scheme == Scheme::light) {
        return;
    }
    // On the dark canvas the bubble's faint fill shows just inside its left
    // edge, and the tail reaches out of it.
    const qreal ratio = image.devicePixelRatio();
    const QPointF inside = bubbleItem->mapToScene(QPointF(4, bubbleItem->height() / 2));
    // A point 20 to the right of the bubble is clear of it and of its leading tail, so it serves
    // as the sample of the plain background.
    const QPointF outside = bubbleItem->mapToScene(QPointF(bubbleItem->width() + 20, bubbleItem->height() / 2));
    // By the leading tail's curves, the tail 3 outside the left edge spans roughly y 14 to 16.7,
    // so 15.5 falls inside it.
    const QPointF tail = bubbleItem->mapToScene(QPointF(-3, 15.5));
    const QColor background = image.pixelColor((outside * ratio).toPoint());
    EXPECT_FALSE(nearColour(image.pixelColor((inside * ratio).toPoint()), background, 2));
    EXPECT_FALSE(nearColour(image.pixelColor((tail * ratio).toPoint()), background, 2));
}

INSTANTIATE_TEST_SUITE_P(Looks, RichBlocksRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
