// The reply bubble over the real store: which replies draw nothing, how a
// reply splits into the bubble's prose and the document under it, the
// 480-character preview with "Show more" and "Show less", the reply still
// being written, the tail's side, and "Open conversation" clicked in a
// window.

#include "HomeScene.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneUI/shell/ReplyBubbleModel.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ReplyKind = ReplySegment::Kind;

namespace {

// Drives ReplyBubbleModel through a HomeScene: a test says a question, answers it, hands the
// reply's id to the model and reads back the look, made of a head for the bubble and a rest for
// the document under it. Changes to the canvas or the fold go through the scene's shared state,
// and the model has to follow them without being given the id again. Most cases compare just the
// kinds of the segments, which this helper extracts in order. The last test loads the QML view in
// a window and clicks it.
QList<ReplyKind> kinds(const std::vector<ReplySegment>& segments) {
    QList<ReplyKind> kinds;
    for (const ReplySegment& segment : segments) {
        kinds << segment.kind;
    }
    return kinds;
}

// Fourteen sentences of 59 or 60 characters joined by spaces make 844, well over the 480 of the
// preview. It is all one paragraph, so it parses to a single text segment whose body can be
// compared with the whole string.
QString longProse() {
    QStringList sentences;
    for (int sentence = 1; sentence <= 14; ++sentence) {
        sentences << u"Sentence %1 says a little more about the venue and the plan."_s.arg(sentence);
    }
    return sentences.join(u' ');
}

class ReplyBubble : public ::testing::Test {
protected:
    ReplyBubble() {
        // The shell comes first, since the model finds a reply by its id in the shell's
        // conversation.
        model.setShell(&scene.shell());
        question = scene.say(u"Is the venue booked?"_s);
    }

    // A finished reply to the question, shown by the model.
    void reply(const QString& text) { model.setReplyId(scene.answer(text, question)); }

    // Declared before the model, so it is destroyed after it; the model is given a pointer to this
    // scene's shell.
    HomeScene scene;
    ReplyBubbleModel model;
    QString question;
};

}  // namespace

TEST_F(ReplyBubble, AReplyTheCanvasBubbleAlreadySaidDrawsNothing) {
    reply(u"Yes, the loft is booked."_s);
    EXPECT_TRUE(model.shown());
    scene.change([&](ShellActions& actions) {
        // The wording is the same but the punctuation is not: a dash for the comma and an
        // exclamation mark for the full stop. The reply must still count as already said.
        actions.canvasView = CanvasView(u"cv"_s, std::nullopt,
                                        {CanvasBlock(canvasblocks::Bubble{u"Yes — the loft is booked!"_s, {}, {}})},
                                        scene.clock().now(), std::nullopt, {}, std::nullopt, 1);
    });
    EXPECT_FALSE(model.shown());
    EXPECT_TRUE(model.look().head.empty());
    EXPECT_TRUE(model.look().rest.empty());
    // A canvas from before the home's start is not on show.
    scene.change([&](ShellActions& actions) { actions.canvasSince = scene.clock().now(); });
    EXPECT_TRUE(model.shown());
}

TEST_F(ReplyBubble, AnEmptyReplyOrNoReplyDrawsNothingEvenWithSegments) {
    ConversationMessage empty = scene.turn(question);
    empty.author = ConversationMessage::Author::assistant;
    empty.text.clear();
    empty.delivery = MessageDelivery::completed;
    // The look is computed directly here, with a segment the message's text does not account for.
    // Whether anything is shown must follow from the message, not from the segments passed along.
    EXPECT_FALSE(ReplyBubbleLook::of(empty, {ReplySegment::text(u"Left over"_s)}, {}, u"leading"_s, {}).shown);
    EXPECT_FALSE(ReplyBubbleLook::of(std::nullopt, {ReplySegment::text(u"Left over"_s)}, {}, u"leading"_s, {}).shown);
    model.setReplyId(u"no-such-reply"_s);
    EXPECT_FALSE(model.shown());
}

TEST_F(ReplyBubble, AReplyOfMarksAloneShowsWhenNoBubbleIsOnShow) {
    // Nothing was said before it: only a speech bubble of the canvas can
    // have said it already.
    reply(u"👍"_s);
    EXPECT_TRUE(model.shown());
    EXPECT_EQ(model.look().head.size(), 1U);
}

TEST_F(ReplyBubble, ProseCodeAndProseSplitAfterTheFirstProse) {
    // The head takes the leading run of prose, where headings, lists, quotes and rules count as
    // prose. From the first code block or table on, everything goes to the rest, later prose
    // included: text, code, text gives a head of one and a rest of two. A reply that begins with a
    // table has an empty head.
    const struct {
        const char* name;
        QString text;
        QList<ReplyKind> head;
        QList<ReplyKind> rest;
    } cases[] = {
        {"prose, code, prose",
         u"Here is the fix.\n\n```swift\nlet a = 1\n```\n\nRun it again."_s,
         {ReplyKind::text},
         {ReplyKind::code, ReplyKind::text}},
        {"a rule stays in the bubble",
         u"First part.\n\n---\n\nSecond part."_s,
         {ReplyKind::text, ReplyKind::rule, ReplyKind::text},
         {}},
        {"a table first",
         u"| Room | Seats |\n| --- | --- |\n| Loft | 12 |\n\nBook it today."_s,
         {},
         {ReplyKind::table, ReplyKind::text}},
        {"heading, list and quote",
         u"## Plan\n\n- Book\n- Pay\n\n> Keep the receipt"_s,
         {ReplyKind::heading, ReplyKind::list, ReplyKind::quote},
         {}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        reply(one.text);
        ASSERT_TRUE(model.shown());
        EXPECT_EQ(kinds(model.look().head), one.head);
        EXPECT_EQ(kinds(model.look().rest), one.rest);
        EXPECT_FALSE(model.writing());
        EXPECT_FALSE(model.folds()) << "short: only Open conversation";
        EXPECT_EQ(model.openLabel(), u"Open conversation"_s);
        // The list handed to QML has to hold as many rows as the look has head segments.
        EXPECT_EQ(model.head().count(), one.head.size());
    }
}

TEST_F(ReplyBubble, OnlyItsParagraphsLeaveAnHtmlReplyWithoutBubbleOrDocumentButWithItsControls) {
    model.setTextOnly(true);
    reply(u"```html\n<p>Chart</p>\n```"_s);
    EXPECT_TRUE(model.shown());
    EXPECT_TRUE(model.look().head.empty());
    EXPECT_TRUE(model.look().rest.empty());
    EXPECT_EQ(model.openLabel(), u"Open conversation"_s);
    // The HTML block is dropped before the split. Otherwise it would end the head, and "After."
    // would land in the document; here both paragraphs stay in the bubble.
    reply(u"Before.\n\n```html\n<p>Chart</p>\n```\n\nAfter."_s);
    EXPECT_EQ(kinds(model.look().head), (QList<ReplyKind>{ReplyKind::text, ReplyKind::text}));
}

TEST_F(ReplyBubble, ALongFinishedReplyFoldsToItsPreviewUntilUnfolded) {
    reply(longProse());
    EXPECT_TRUE(model.look().cut);
    EXPECT_TRUE(model.folds());
    EXPECT_EQ(model.foldLabel(), u"Show more"_s);
    EXPECT_EQ(model.foldSymbol(), u"chevron.down"_s);
    EXPECT_LT(model.look().head.front().body.size(), longProse().size());

    // Unfolding stores this reply's id in the shared view state, and folding clears it again. The
    // model derives cut, label and symbol from that id.
    model.toggleFold();
    EXPECT_EQ(scene.view().wholeReply(), model.replyId());
    EXPECT_FALSE(model.look().cut);
    EXPECT_EQ(model.look().head.front().body, longProse());
    EXPECT_EQ(model.foldLabel(), u"Show less"_s);
    EXPECT_EQ(model.foldSymbol(), u"chevron.up"_s);

    model.toggleFold();
    EXPECT_TRUE(scene.view().wholeReply().isEmpty());
    EXPECT_EQ(model.foldLabel(), u"Show more"_s);

    // Unfolded, then another reply: it starts folded.
    model.toggleFold();
    const QString first = model.replyId();
    const QString next = scene.say(u"And the catering?"_s);
    model.setReplyId(scene.answer(longProse(), next));
    // The stored id still names the first reply. The new one is folded because its own id differs,
    // so nothing has to be reset when the reply changes.
    EXPECT_EQ(scene.view().wholeReply(), first) << "the stored id survives";
    EXPECT_TRUE(model.look().cut);
    EXPECT_EQ(model.foldLabel(), u"Show more"_s);
}

TEST_F(ReplyBubble, WhileWritingNothingIsCutAndThereAreNoControls) {
    scene.stream(longProse(), question);
    // The id of the streamed reply is taken from the last message in the store.
    model.setReplyId(scene.store().messages().constLast().clientRequestId);
    EXPECT_TRUE(model.writing());
    EXPECT_FALSE(model.look().cut);
    EXPECT_FALSE(model.folds());
    EXPECT_EQ(model.look().head.front().body, longProse());
    const int parses = model.parses();
    // A change of view state that has nothing to do with the reply's text; the parse count must
    // stand still.
    scene.view().setWholeAsk(u"something"_s);
    EXPECT_EQ(model.parses(), parses) << "no new text, no parsing";
    // The stream passes the whole text so far, not just the added part. The model keeps its id and
    // picks up the growth by itself, at the cost of one parse.
    scene.stream(longProse() + u" And more."_s, question);
    EXPECT_EQ(model.parses(), parses + 1) << "the grown text is parsed once";
}

TEST_F(ReplyBubble, TheTailSetsTheSideAndTheGrowthAnchor) {
    // The anchor is a fraction of the width: 0 for the left edge, 1 for the right, 0.5 for the
    // middle. "top" is the one tail that takes the full width, and "none" behaves like "leading".
    const struct {
        const char* tail;
        bool trailing;
        bool full;
        double anchor;
    } tails[] = {{"leading", false, false, 0},
                 {"trailing", true, false, 1},
                 {"top", false, true, 0.5},
                 {"none", false, false, 0}};
    reply(u"Yes."_s);
    for (const auto& tail : tails) {
        SCOPED_TRACE(tail.tail);
        model.setTail(QString::fromLatin1(tail.tail));
        EXPECT_EQ(model.alignsTrailing(), tail.trailing);
        EXPECT_EQ(model.fullWidth(), tail.full);
        EXPECT_EQ(model.anchorX(), tail.anchor);
    }
}

TEST(ReplyBubbleView, TrailingAlignsTheBubbleAndControlsAndOpenConversationOpensChatOnce) {
    HomeScene scene;
    const QString question = scene.say(u"Is the venue booked?"_s);
    const QString answer = scene.answer(u"Yes, the loft from ten."_s, question);
    OffscreenWindow window(
        "Rectangle { anchors.fill: parent; color: \"#1c1c1e\" }\n"
        "ReplyBubble { objectName: \"reply\"; x: 10; y: 20; width: 420; shell: home; tail: \"trailing\" }\n",
        440, 200, {true, platform::DesktopAppearance::ColorScheme::dark, false, false},
        [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    QObject* view = window.find("reply");
    view->setProperty("replyId", answer);
    // Drawing a frame lays the items out; their sizes and positions are read only after it.
    window.grab();
    QQuickItem* bubble = drawnItemsNamed(view, u"replyBubble"_s).value(0);
    QQuickItem* controls = drawnItemsNamed(view, u"replyControls"_s).value(0);
    ASSERT_TRUE(bubble && controls);
    ASSERT_TRUE(bubble->isVisible());
    const QPointF bubbleRight = bubble->mapToScene(QPointF(bubble->width(), 0));
    const QPointF controlsRight = controls->mapToScene(QPointF(controls->width(), 0));
    EXPECT_NEAR(bubbleRight.x(), 430, 0.5) << "the bubble stands at the trailing edge";
    EXPECT_NEAR(controlsRight.x(), 430, 0.5);
    EXPECT_LT(bubble->width(), 300) << "a short reply keeps its natural width";

    QQuickItem* open = drawnItemsNamed(view, u"replyOpen"_s).value(0);
    ASSERT_TRUE(open->isVisible());
    // For a short reply the fold button exists but is hidden, so the lookup still finds an item.
    EXPECT_FALSE(drawnItemsNamed(view, u"replyFold"_s).value(0)->isVisible());
    QTest::mouseClick(window.window(), Qt::LeftButton, {}, open->mapToScene(open->boundingRect().center()).toPoint());
    testsupport::drainEvents();
    // Comparing the whole list of calls also rules out a second call from the one click.
    EXPECT_EQ(scene.calls(), QStringList{u"route chat"_s});
}
