// The living answer drawn from one conversation and canvas in each of its
// five placements, dark and light, live and still, by whichever renderer
// the run uses, without a warning: the home's one orb beside, under or
// between the canvas's sides, the bubble's tail toward it, the document
// first in focus. A canvas under another key starts its blocks view over; a new
// revision of the same key keeps it. The pictures are kept.

#include "HomeFixture.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The placement string is used three times: as the layout the canvas asks for, as the value the
// test branches on, and as part of the test's name.
struct AnswerLook {
    const char* placement;
    const char* look;
    Scheme scheme;
    bool isStatic;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerLook. Without it a failure would print the parameter as raw bytes.
void PrintTo(const AnswerLook& look, std::ostream* out) {
    *out << look.placement << look.look;
}

// The living answer as the home shows it, with the home's one orb.
const QByteArray answerScene = R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
HeightKeys { id: keys; objectName: "keys" }
HomePage {
    x: 16; y: 16; width: parent.width - 32; height: parent.height - 32
    model: home
    heightKeys: keys
}
)";

class LivingAnswerRender : public ::testing::TestWithParam<AnswerLook> {
protected:
    // The conversation comes first, so that the canvas is stamped on a clock that already has the
    // exchange behind it. Only the placement differs between the canvases, so differences in the
    // pictures come from layout and look.
    LivingAnswerRender() {
        homefixture::converse(scene);
        scene.change([&](ShellActions& a) {
            a.canvasView = homefixture::canvas(scene.clock().now(), QString::fromLatin1(GetParam().placement));
        });
    }

    // The window's QML reads the shell inside the fixture's scene, so the returned window must be
    // gone before the fixture is. The test keeps it in a local variable, which sees to that.
    std::unique_ptr<OffscreenWindow> show() {
        auto window = std::make_unique<OffscreenWindow>(
            answerScene, int(homefixture::width), int(homefixture::height),
            OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
            [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
        // The canvas's reveal runs on the shared clock.
        window->grab();
        // The grab before this draws the scene once, so the blocks exist when the clock moves and
        // their reveal can run. Moving the clock first would leave nothing to reveal yet.
        scene.pass(2);
        testsupport::drainEvents();
        return window;
    }

    HomeScene scene;
};

}  // namespace

TEST_P(LivingAnswerRender, EachPlacementDrawsTheOneFixture) {
    const std::unique_ptr<OffscreenWindow> window = show();
    QObject* root = window->window()->contentItem();
    // value(0) gives a null pointer when nothing has the name, where at(0) would stop the run.
    // Items that a placement may lack are therefore checked before use.
    const auto item = [&](const QString& name) { return drawnItemsNamed(root, name).value(0); };
    QObject* answer = window->find("livingAnswer");
    ASSERT_TRUE(answer);
    auto* layout = answer->property("model").value<QObject*>();
    const QString placement = QString::fromLatin1(GetParam().placement);
    ASSERT_EQ(layout->property("placement").toString(), placement);
    QQuickItem* orb = item(u"answerOrb"_s);
    ASSERT_TRUE(orb && orb->isVisible());
    // Bubble and scroll areas fade in, and a picture taken too early would be half transparent.
    // The items are looked up again on each try, since they may appear only while waiting. A
    // placement without scroll areas passes, because all_of is true for an empty list.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* reply = item(u"replyBubble"_s);
        const QList<QQuickItem*> scrolls = drawnItemsNamed(root, u"answerScroll"_s);
        return reply && reply->opacity() == 1 &&
               std::all_of(scrolls.cbegin(), scrolls.cend(), [](QQuickItem* one) { return one->opacity() == 1; });
    }));
    scene.pass(2);
    testsupport::drainEvents();
    EXPECT_TRUE(window->grab().save(testsupport::artefactPath(
        u"helvaneui-shell"_s, u"living-answer-%1-%2-%3"_s.arg(placement, QString::fromLatin1(GetParam().look),
                                                              OffscreenWindow::rendererName()))));

    // Rectangles are taken in scene coordinates, because orb, bubble and canvas have different
    // parents and their own x and y could not be compared.
    const QRectF orbRect = homefixture::sceneRect(orb);
    // The home's one orb stands on the answer's place for it, at the
    // placement's scale; the answer draws no orb of its own.
    const QList<QQuickItem*> orbs = drawnItemsNamed(root, u"homeOrb"_s);
    ASSERT_EQ(orbs.size(), 1);
    EXPECT_TRUE(drawnItemsNamed(root, u"assistantHomeOrb"_s).isEmpty());
    // Measures between the centres, as the orb is drawn scaled and its slot is not. Less than half
    // a pixel is allowed for rounding.
    EXPECT_LT((homefixture::sceneRect(orbs[0]).center() - homefixture::sceneRect(item(u"assistantOrbSlot"_s)).center())
                  .manhattanLength(),
              0.5);
    // Scaling an item in Qt Quick leaves its width as it was, so the scale is compared directly
    // and not worked out from a size.
    EXPECT_DOUBLE_EQ(orbs[0]->scale(), layout->property("orbScale").toDouble());
    QQuickItem* bubble = item(u"replyBubble"_s);
    const QRectF bubbleRect = homefixture::sceneRect(bubble);
    EXPECT_GT(window->find("keys")->property("canvas").value<QObject*>()->property("value").toDouble(), 100)
        << "the answer reports the height it needs";
    if (placement == u"right" || placement == u"left") {
        // The placement names the canvas's side as seen from the orb: in "right" the orb is on the
        // leading side, and "left" mirrors it.
        const bool orbLeading = placement == u"right";
        EXPECT_EQ(orb->width(), 112);
        // Compares two truths, so "left" fails if the orb ends before the bubble begins. One line
        // covers both directions.
        EXPECT_EQ(orbLeading, orbRect.right() <= bubbleRect.left()) << "the orb beside the column";
        QQuickItem* column = item(u"answerColumn"_s);
        QQuickItem* inner = column->childItems().value(0);
        // The 9 pixels for the tail lie on the orb's side only. For "right" the content starts at
        // 9 and reaches the far end; for "left" it starts at 0 and leaves 9 over, which the next
        // line works out as column width minus content width minus x.
        EXPECT_EQ(inner->x(), orbLeading ? 9 : 0);
        EXPECT_EQ(column->width() - inner->width() - inner->x(), orbLeading ? 0 : 9);
        // The tail belongs to the item two levels above the named bubble, so another wrapper in
        // between would break this lookup.
        EXPECT_EQ(bubble->parentItem()->parentItem()->property("tail").toString(),
                  orbLeading ? u"leading"_s : u"trailing"_s);
    } else if (placement == u"below") {
        EXPECT_LE(orbRect.bottom(), bubbleRect.top()) << "the orb above the answer";
        // The orb is centred on the column; one pixel is allowed for rounding.
        EXPECT_NEAR(orbRect.center().x(), homefixture::sceneRect(item(u"answerColumn"_s)).center().x(), 1);
    } else if (placement == u"split") {
        QQuickItem* leading = item(u"answerLeading"_s);
        QQuickItem* trailing = item(u"answerTrailing"_s);
        ASSERT_TRUE(leading && trailing);
        // Equal widths keep the orb, which stands between the two sides, in the middle of the row.
        EXPECT_EQ(leading->width(), trailing->width()) << "both sides share the row";
        EXPECT_NEAR(orbRect.center().x(), homefixture::sceneRect(item(u"answerSplitRow"_s)).center().x(), 1)
            << "the orb in the middle";
        EXPECT_EQ(orb->width(), 76);
        EXPECT_TRUE(item(u"answerTitle"_s)->isVisible());
        EXPECT_TRUE(item(u"answerBelow"_s)->isVisible()) << "the checklist and the closing note below";
        // The blocks placed below start only after the reply bubble ends, so the order from top to
        // bottom is row, then the rest.
        EXPECT_LE(bubbleRect.bottom(), homefixture::sceneRect(item(u"answerBelow"_s)).top());
    } else {
        QQuickItem* header = item(u"answerFocusHeader"_s);
        ASSERT_TRUE(header);
        EXPECT_LE(orbRect.right(), bubbleRect.left()) << "the small orb beside the prose";
        // Half a pixel is allowed, since header and canvas may meet at a fractional position.
        EXPECT_LE(homefixture::sceneRect(header).bottom(), homefixture::sceneRect(item(u"answerCanvas"_s)).top() + 0.5)
            << "the canvas under the header";
        EXPECT_TRUE(item(u"answerTitle"_s)->isVisible());
    }
}

// Five placements in four looks make 20 tests, and each saves its own picture.
INSTANTIATE_TEST_SUITE_P(Placements, LivingAnswerRender, ::testing::ValuesIn([] {
                             std::vector<AnswerLook> looks;
                             for (const char* placement : {"right", "left", "below", "split", "focus"}) {
                                 looks.push_back({placement, "DarkLive", Scheme::dark, false});
                                 looks.push_back({placement, "DarkStill", Scheme::dark, true});
                                 looks.push_back({placement, "LightLive", Scheme::light, false});
                                 looks.push_back({placement, "LightStill", Scheme::light, true});
                             }
                             return looks;
                         }()),
                         [](const ::testing::TestParamInfo<AnswerLook>& info) {
                             // Gives names such as "rightDarkLive". GoogleTest needs names to be
                             // unique and made of letters and digits, so a new look has to keep to
                             // that.
                             return std::string(info.param.placement) + info.param.look;
                         });

TEST(LivingAnswerBlocks, AnotherKeyStartsTheBlocksOverAndANewRevisionKeepsThem) {
    HomeScene scene;
    homefixture::converse(scene);
    scene.change([&](ShellActions& a) { a.canvasView = homefixture::canvas(scene.clock().now(), u"right"_s); });
    OffscreenWindow window(answerScene, int(homefixture::width), int(homefixture::height),
                           {true, Scheme::dark, false, false},
                           [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    QObject* root = window.window()->contentItem();
    // A QPointer turns null when its item is destroyed, so the checks below can ask about the old
    // view without touching freed memory.
    const auto blocks = [&] { return QPointer<QQuickItem>(drawnItemsNamed(root, u"answerBlocks"_s).value(0)); };
    window.grab();
    const QPointer<QQuickItem> first = blocks();
    ASSERT_TRUE(first);
    // Reads how many blocks the view's model has revealed, which tells a kept view from one that
    // began again.
    const auto shown = [](QQuickItem* view) {
        return view->property("model").value<QObject*>()->property("shown").toInt();
    };
    scene.pass(2);
    testsupport::drainEvents();
    ASSERT_EQ(shown(first), 4) << "every block revealed";

    scene.pass(1);
    // The revision also has a later creation time, because the clock moved on. Neither that nor
    // the new title may restart the blocks; only the key decides.
    CanvasView revised = homefixture::canvas(scene.clock().now(), u"right"_s);
    revised.setRev(2);
    revised.setTitle(u"Thursday at the loft, revised"_s);
    scene.change([&](ShellActions& a) { a.canvasView = revised; });
    testsupport::drainEvents();
    EXPECT_EQ(blocks(), first) << "the same key keeps its blocks view";
    // Keeping the view is not enough: the new revision must also have reached it, or it would go
    // on drawing the old content.
    EXPECT_EQ(first->property("view").value<CanvasViewValue>().rev(), 2);
    EXPECT_EQ(shown(first), 4) << "and its reveal";

    scene.pass(1);
    // The last argument gives the canvas its key, "terrace"; the placement stays the same, so the
    // key is what sets this canvas apart.
    scene.change(
        [&](ShellActions& a) { a.canvasView = homefixture::canvas(scene.clock().now(), u"right"_s, u"terrace"_s); });
    testsupport::drainEvents();
    const QPointer<QQuickItem> next = blocks();
    ASSERT_TRUE(next);
    // Either outcome is right: the old view may already be deleted, or still exist beside the new
    // one while it waits for deletion.
    EXPECT_TRUE(first.isNull() || next != first) << "another key, another blocks view";
    EXPECT_EQ(next->property("view").value<CanvasViewValue>().key(), u"terrace"_s);
    // The clock has not moved since the change, so a fresh reveal stands at 0. A view that had
    // been kept would still report 4.
    EXPECT_EQ(shown(next), 0) << "its reveal starts over";
}
