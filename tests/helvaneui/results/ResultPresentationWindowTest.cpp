// The presentation and the widget tree as a user meets them: a real window
// on the test's own X server under openbox, drawn by Qt Quick's OpenGL
// renderer on its render thread, clicked, dragged, turned and typed at
// through the X server's test extension. Pictures of the screen are kept.

#include "OffscreenWindow.h"
#include "ResultGallery.h"
#include "ResultWindowScene.h"

#include "HelvaneKit/results/FixtureResultResolver.h"
#include "HelvaneUI/results/ResultPresentationModel.h"
#include "HelvaneUI/results/WidgetTreeModel.h"
#include "support/EventLoop.h"
#include "support/XClipboard.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace presentationwindow {

using resultgallery::named;
using Block = ValidatedPresentation::Block;
using Status = ValidatedPresentation::BlockStatus;

// Three columns side by side, at x 16, 440 and 864, the last ending at 1284 in a window 1300 wide.
// They do not overlap, so a click on screen meets one view. The test finds each view by its
// objectName.
const QByteArray windowItems = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    AdaptiveResultView { objectName: "blocks"; x: 16; y: 16; width: 400 }
    WidgetRenderer { objectName: "widgets"; x: 440; y: 16; width: 400 }
    Column {
        x: 864; y: 16; width: 420; spacing: 14
        WidgetRenderer { objectName: "widgetDrafts"; width: parent.width }
        AdaptiveResultView { objectName: "blockDrafts"; width: parent.width }
        WidgetRenderer { objectName: "fallback"; width: parent.width }
    }
)";

// A reference the resolver has no data for gives a default ResultData and no failure here, so a
// mistyped name only shows up where the payload is used.
ResultData sample(const char* reference) {
    return FixtureResultResolver().data(QString::fromLatin1(reference)).value_or(ResultData());
}

// The sample approval on a card that may approve itself.
ResultData cardApproval() {
    // std::get throws when the sample holds another kind of payload. blockData calls this while
    // the program's globals are being set up, so that would end the program before a test runs.
    ApprovalCardData approval = std::get<ApprovalCardData>(sample("fixture.approval.perplexity").payload);
    // The id and the version come back in the call the host hears, "approve ap-card 9", which
    // tells this card from the untouched sample, heard as "ap-fixture".
    approval.approvalId = u"ap-card"_s;
    approval.targetVersion = 9;
    // This decides what the confirm button asks for: here it reports approve with the version,
    // while the unchanged sample's confirm button reports openSecure.
    approval.requiresSecureSurface = false;
    approval.accountAlias.reset();
    approval.quoteTimestamp.reset();
    return {approval};
}

// Serves the samples and the card approval.
class Samples final : public ResultDataResolver {
public:
    DataProvenance provenance() const override { return DataProvenance::fixture(); }
    // Only "card.approval" is answered here; any other reference goes to a fresh fixture resolver,
    // so the class keeps no state between calls.
    std::optional<ResultData> data(const QString& reference) const override {
        if (reference == u"card.approval"_s) {
            return cardApproval();
        }
        return FixtureResultResolver().data(reference);
    }
};

// The kind goes in twice, as the descriptor's raw value and as the supported status, and the two
// have to agree. dataRef is a key of blockData; text is for a block such as the headline, which
// has no data.
Block block(const QString& id, BlockKind kind, std::optional<QString> dataRef, std::optional<QString> text = {}) {
    return Block(DescriptorBlock(id, kind.rawValue(), std::nullopt, std::move(dataRef), std::nullopt, std::move(text)),
                 Status::supported(kind), {});
}

// The result id is the same for each presentation, so the two shown one after the other in
// "blocks" differ in their blocks alone.
ValidatedPresentation presentation(std::vector<Block> blocks) {
    ValidatedPresentation shown;
    shown.resultId = u"window"_s;
    shown.blocks = std::move(blocks);
    return shown;
}

// The keys are what the blocks give as dataRef. The widgets use the full fixture references
// instead, because they go through the Samples resolver.
const QMap<QString, ResultData> blockData{
    {u"secure"_s, sample("fixture.approval.perplexity")},
    {u"card"_s, cardApproval()},
    {u"plan"_s, sample("fixture.plan.tomorrow")},
    {u"drafts"_s, sample("fixture.drafts.outreach")},
};

// The nodes under test become children of one stack named "root", so a test names just the cards
// it needs.
WidgetView widgetTree(std::vector<WidgetNode> children) {
    return WidgetView{1, u"window-view"_s, u"project"_s,
                      WidgetNode(u"stack"_s, u"root"_s, {}, {}, {}, {}, std::move(children))};
}

class ResultPresentationWindow : public ResultWindowScene {
protected:
    // Opens the scene without filling it; the test hands the models their content first and then
    // shows the window.
    void SetUp() override { open(windowItems, u"Result presentation"_s, QSize(1300, 1000)); }
};

// The steps build on each other: the five calls heard from the widgets are the count the disabled
// block buttons must leave unchanged, and each carousel move starts from where the last one came
// to rest.
TEST_F(ResultPresentationWindow, DecisionsReachTheHostOnlyWhereItListensAndTheCarouselRestsOnACard) {
    auto* blocks = modelOf<ResultPresentationModel>("blocks", "presentation");
    auto* blockDrafts = modelOf<ResultPresentationModel>("blockDrafts", "presentation");
    auto* widgets = modelOf<WidgetTreeModel>("widgets", "tree");
    auto* widgetDrafts = modelOf<WidgetTreeModel>("widgetDrafts", "tree");
    auto* fallback = modelOf<WidgetTreeModel>("fallback", "tree");
    ASSERT_TRUE(blocks && blockDrafts && widgets && widgetDrafts && fallback);
    const auto resolver = std::make_shared<Samples>();
    // Each callback writes its name and arguments as one line into heard, so a click can be
    // checked by its text. Approvals of a card and of the plan both arrive through the first
    // callback, told apart by id.
    const ResultActions host{[this](QString id, qint64 version) { heard << u"approve %1 %2"_s.arg(id).arg(version); },
                             [this](QString id) { heard << u"decline "_s + id; },
                             [this](QString id) { heard << u"openSecure "_s + id; },
                             [this](QString id) { heard << u"toggleReviewed "_s + id; }};
    // This call takes no host, unlike the widgets' calls below, which is why the buttons it draws
    // are expected to be disabled.
    blocks->show(presentation({block(u"secure"_s, BlockKind::approval, u"secure"_s),
                               block(u"card"_s, BlockKind::approval, u"card"_s),
                               block(u"plan"_s, BlockKind::timeline, u"plan"_s)}),
                 blockData, RenderSurface::desktop, u"Approvals"_s);
    blockDrafts->show(presentation({block(u"drafts"_s, BlockKind::drafts, u"drafts"_s)}), blockData,
                      RenderSurface::desktop, u"Drafts"_s);
    // The same three cards as in "blocks", reached by node references and with the host's
    // callbacks, so the two paths can be compared on one screen.
    widgets->show(widgetTree({WidgetNode(u"approval"_s, u"secure"_s, {}, {}, u"fixture.approval.perplexity"_s),
                              WidgetNode(u"approval"_s, u"card"_s, {}, {}, u"card.approval"_s),
                              WidgetNode(u"timeline"_s, u"plan"_s, {}, {}, u"fixture.plan.tomorrow"_s)}),
                  resolver, host);
    widgetDrafts->show(widgetTree({WidgetNode(u"carousel"_s, u"drafts"_s, {}, {}, u"fixture.drafts.outreach"_s)}),
                       resolver, host);
    // A kind that ends in the fallback text. Its text is what the last part of the test selects
    // and copies.
    fallback->show(widgetTree({WidgetNode(u"sankey"_s, u"s"_s, u"Flows between routes"_s)}), resolver, host);
    view->show();
    // Clicks use screen coordinates, so the window must have been placed by the window manager and
    // have shown a frame before anything is looked up or pressed.
    ASSERT_TRUE(testsupport::runUntil([&] { return !desktop.windowPlace(view->title()).isEmpty() && frames > 0; }));
    ASSERT_TRUE(view->rendererInterface());
    EXPECT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    // A block inserted before the others, row by row: every drawn block
    // still has a place on the screen and something drawn in it.
    blocks->show(presentation({block(u"head"_s, BlockKind::headline, {}, u"Decisions waiting"_s),
                               block(u"secure"_s, BlockKind::approval, u"secure"_s),
                               block(u"card"_s, BlockKind::approval, u"card"_s),
                               block(u"plan"_s, BlockKind::timeline, u"plan"_s)}),
                 blockData, RenderSurface::desktop, u"Approvals"_s);
    const QImage screen = picture(u"presentation"_s);
    // Drawn blocks are named "block:" and their id, so the inserted one is "block:head". Each
    // needs a place that is not empty and something drawn inside it in the picture just taken.
    for (QQuickItem* item : resultgallery::itemsUnder(scene)) {
        if (item->objectName().startsWith(u"block:"_s)) {
            const QRect place = placeOf(item);
            EXPECT_FALSE(place.isEmpty()) << item->objectName().toStdString();
            EXPECT_TRUE(walk::drawnIn(screen, place)) << item->objectName().toStdString();
        }
    }

    // The widget path carries the host's record: one call per click.
    QQuickItem* widgetView = named(scene, u"widgets"_s);
    // Finds a button within one card. Button names repeat, as approvalConfirm does in "secure" and
    // "card", so the node id picks the card first, and the search then stays inside the item drawn
    // for that node. Null when no such card is drawn.
    const auto inWidgets = [&](const char* card, const char* button) {
        for (QQuickItem* item : resultgallery::itemsUnder(widgetView)) {
            auto* node = item->property("node").value<WidgetNodeModel*>();
            if (node && node->id() == QString::fromLatin1(card)) {
                if (QQuickItem* drawn = item->property("item").value<QQuickItem*>()) {
                    return named(drawn, QString::fromLatin1(button));
                }
            }
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    // The buttons are looked up once, before the first click, so a click must not cause the cards
    // to be built anew. The expected lines carry the id and, for an approval, the version: 9 for
    // the card and 1 for the plan.
    const QList<std::pair<QQuickItem*, QString>> widgetClicks = {
        {inWidgets("secure", "approvalDecline"), u"decline ap-fixture"_s},
        {inWidgets("secure", "approvalConfirm"), u"openSecure ap-fixture"_s},
        {inWidgets("card", "approvalConfirm"), u"approve ap-card 9"_s},
        {inWidgets("plan", "planApprove"), u"approve plan-fixture 1"_s},
    };
    for (const auto& [button, call] : widgetClicks) {
        ASSERT_TRUE(button) << call.toStdString();
        ASSERT_TRUE(button->isEnabled()) << call.toStdString();
        // Waiting for the list to grow past its old size keeps an earlier call from passing for
        // this click's.
        const qsizetype before = heard.size();
        clickOn(button);
        ASSERT_TRUE(testsupport::runUntil([&] { return heard.size() > before; })) << call.toStdString();
        EXPECT_EQ(heard.last(), call);
    }
    QQuickItem* widgetCarousel = named(scene, u"widgetDrafts"_s);
    // Index 1 is the second draft, whose id d2 the host then hears. With fewer than two drafts
    // value() gives null, which the next check reports.
    QQuickItem* looksGood = drawnItemsNamed(widgetCarousel, u"draftReview"_s).value(1);
    ASSERT_TRUE(looksGood);
    EXPECT_EQ(looksGood->property("text").toString(), u"Looks good"_s);
    clickOn(looksGood);
    // Four calls from the clicks above and this one make five.
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.size() == 5; }));
    EXPECT_EQ(heard.last(), u"toggleReviewed d2"_s);
    EXPECT_EQ(heard.size(), 5) << "one call per click";

    // The block path hands no callbacks on: its buttons are disabled and a
    // click reaches nothing.
    QQuickItem* blockView = named(scene, u"blocks"_s);
    // Each lookup goes through the block or view first, because the widgets column holds buttons
    // of the same names that do work.
    const QList<QQuickItem*> disabled = {
        named(named(blockView, u"block:secure"_s), u"approvalDecline"_s),
        named(named(blockView, u"block:secure"_s), u"approvalConfirm"_s),
        named(named(blockView, u"block:card"_s), u"approvalConfirm"_s),
        named(named(blockView, u"block:plan"_s), u"planApprove"_s),
        drawnItemsNamed(named(scene, u"blockDrafts"_s), u"draftReview"_s).value(1),
    };
    for (QQuickItem* button : disabled) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        clickOn(button);
    }
    // A click that would have reached the host does so within the wait of
    // the one after it; the last one gets a wait of its own.
    testsupport::runUntil([&] { return heard.size() > 5; }, std::chrono::milliseconds(500));
    EXPECT_EQ(heard.size(), 5) << heard.join(u", "_s).toStdString();

    // A drag and wheel turns move the carousel sideways; each time it
    // comes to rest on a card's leading edge.
    QQuickItem* row = named(widgetCarousel, u"draftsRow"_s);
    ASSERT_TRUE(row);
    // The furthest contentX can go. At zero the row would have nowhere to move and the steps below
    // would prove nothing.
    const double limit = row->property("limit").toDouble();
    ASSERT_GT(limit, 0);
    // The contentX values accepted as a rest: the start, 259 and the far end, where the row can go
    // no further.
    const QList<double> rests = {0, 259, limit};
    // Not moving is not enough by itself: contentX must also have arrived at restX, so a pause
    // short of the resting place does not count.
    const auto atRest = [&] {
        return !row->property("moving").toBool() &&
               std::abs(row->property("contentX").toDouble() - row->property("restX").toDouble()) < 0.01;
    };
    const auto restsOnAnEdge = [&] {
        const double x = row->property("contentX").toDouble();
        return std::any_of(rests.begin(), rests.end(), [x](double rest) { return std::abs(rest - x) < 0.5; });
    };
    // The drag starts near the right edge to leave room for six steps of 40 to the left. In a row
    // as wide as its 420 column it would run from 336 to 96.
    const QPoint grip = onScreen(row, QPointF(row->width() * 0.8, row->height() / 2));
    desktop.press(grip);
    for (int step = 1; step <= 6; ++step) {
        moveHeldTo(grip - QPoint(step * 40, 0));
    }
    desktop.release();
    // The row is also at rest before the drag takes effect, at 0, so the wait asks for a position
    // beyond the start as well.
    ASSERT_TRUE(testsupport::runUntil([&] { return atRest() && row->property("contentX").toDouble() > 0; },
                                      std::chrono::milliseconds(5000)))
        << row->property("contentX").toDouble() << " rest " << row->property("restX").toDouble() << " moving "
        << row->property("moving").toBool();
    EXPECT_TRUE(restsOnAnEdge()) << row->property("contentX").toDouble();
    const double afterDrag = row->property("contentX").toDouble();
    // A turn with false lowers contentX and one with true raises it, so this one must end below
    // the place the drag reached.
    desktop.scroll(grip, false);
    ASSERT_TRUE(testsupport::runUntil([&] { return atRest() && row->property("contentX").toDouble() < afterDrag; },
                                      std::chrono::milliseconds(5000)))
        << row->property("contentX").toDouble() << " rest " << row->property("restX").toDouble() << " moving "
        << row->property("moving").toBool();
    EXPECT_TRUE(restsOnAnEdge()) << row->property("contentX").toDouble();
    desktop.scroll(grip, true);
    ASSERT_TRUE(testsupport::runUntil([&] { return atRest() && row->property("contentX").toDouble() > 0; },
                                      std::chrono::milliseconds(5000)))
        << row->property("contentX").toDouble() << " rest " << row->property("restX").toDouble() << " moving "
        << row->property("moving").toBool();
    EXPECT_TRUE(restsOnAnEdge()) << row->property("contentX").toDouble();
    // Back from the far end, a card's leading edge is exactly at the row's.
    desktop.scroll(grip, false);
    ASSERT_TRUE(testsupport::runUntil([&] { return atRest() && row->property("contentX").toDouble() < limit - 0.5; },
                                      std::chrono::milliseconds(5000)))
        << row->property("contentX").toDouble();
    const QList<QQuickItem*> cards = resultgallery::itemsUnder(row);
    // Measures the drawn cards in the row's own coordinates, so it does not rely on contentX or
    // the list of rests: a card at x 0 has its leading edge at the row's.
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [&](QQuickItem* card) {
        return card->objectName().startsWith(u"draftCard:"_s) &&
               std::abs(card->mapToItem(row, QPointF(0, 0)).x()) < 0.5;
    })) << "no card's leading edge at the row's";
    // Frames still owed from the last turn must be drawn before counting starts, or they would be
    // taken for an animation that never stops.
    ASSERT_TRUE(settle());
    const int still = frames;
    testsupport::runUntil([&] { return frames != still; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(frames - still, 0) << "frames drawn after the carousel came to rest";
    picture(u"carousel-at-rest"_s);

    // A drag over the fallback's text selects it; Ctrl+C puts it on the X
    // clipboard, where another program reads it.
    QQuickItem* text = named(named(scene, u"fallback"_s), u"widgetFallbackText"_s);
    ASSERT_TRUE(text && text->isVisible());
    const QRect textPlace = placeOf(text);
    // The drag starts and ends a little inside the text's corners, so both the press and the
    // release land on the text itself.
    desktop.press(textPlace.topLeft() + QPoint(1, 4));
    moveHeldTo(textPlace.center());
    moveHeldTo(textPlace.bottomRight() - QPoint(1, 2));
    desktop.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return !text->property("selectedText").toString().isEmpty(); }));
    desktop.key(u"ctrl+c"_s);
    const QString selected = text->property("selectedText").toString();
    // On X the program that owns the clipboard hands over its content when asked, so the window
    // has to stay alive until the other program has read it.
    ASSERT_EQ(testsupport::clipboardOfAnotherClientOnceItHolds(selected), selected);
    // The drag need not cover the whole text: a piece of it longer than ten characters is enough.
    EXPECT_TRUE(fallback->fallbackText().contains(selected));
    EXPECT_GT(selected.size(), 10);
}

}  // namespace presentationwindow
}  // namespace
