// The plan timeline, the draft carousel, the approval card and the sideways
// row drawn offscreen: the sample payloads in the four looks under this
// run's renderer, the static row laid flat, and the buttons, live where the
// host gave callbacks and disabled where it gave none.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/FixtureResultResolver.h"
#include "HelvaneUI/results/ResultActionsValue.h"
#include "HelvaneUI/results/ResultPayloadValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::named;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The test code finds these items by their objectName, so renaming one breaks a lookup and not the
// QML. Each column is 420 wide: the left one ends at 436 and the right one starts at 464, inside
// the same window. The row of four 150-wide tiles is wider than its column by design of the
// numbers, and the second row has no children at all.
const QByteArray typedItems = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    Column {
        objectName: "galleryLeft"
        x: 16; y: 16; width: 420; spacing: 14
        PlanTimelineView { objectName: "plan"; width: parent.width }
        DraftCarouselView { objectName: "drafts"; width: parent.width }
        AdaptiveHScroll {
            objectName: "sideways"; width: parent.width
            Repeater {
                model: 4
                Rectangle { objectName: "tile" + index; width: 150; height: 40; radius: 8
                            color: Environment.palette.raised }
            }
        }
        AdaptiveHScroll { objectName: "sidewaysEmpty"; width: parent.width }
    }
    Column {
        objectName: "galleryRight"
        x: 464; y: 16; width: 420; spacing: 14
        ApprovalCardView { objectName: "approvalSecure"; width: parent.width }
        ApprovalCardView { objectName: "approval"; width: parent.width }
    }
)";

// The check here is the non-fatal kind, because gtest's ASSERT macros return without a value and
// cannot be used in a function that returns one. An unknown reference is therefore reported, and a
// default ResultData is passed on so that the test can continue.
ResultPayloadValue fixture(const char* reference) {
    const std::optional<ResultData> data = FixtureResultResolver().data(QString::fromLatin1(reference));
    EXPECT_TRUE(data) << reference;
    return ResultPayloadValue(data.value_or(ResultData()));
}

// The sample approval on a card that may approve itself.
ResultPayloadValue cardApproval() {
    // Works on a copy, so the sample itself stays as it is. Clearing the secure flag turns the
    // button from "Continue securely" into "Approve". Dropping the account and the quote time
    // takes two rows away, which is why this card shows three values where the unchanged sample
    // shows five.
    ApprovalCardData approval = fixture("fixture.approval.perplexity").as<ApprovalCardData>();
    approval.requiresSecureSurface = false;
    approval.accountAlias.reset();
    approval.quoteTimestamp.reset();
    return ResultPayloadValue({approval});
}

// Hands the payloads and one shared actions record to the four views by name. It can be called
// again on the same scene, as the press test does to take the callbacks away.
void fill(QQuickItem* root, const ResultActionsValue& actions) {
    const auto give = [&](const char* name, const ResultPayloadValue& payload) {
        QQuickItem* view = named(root, QString::fromLatin1(name));
        // An ASSERT inside a lambda returns from the lambda alone, so a view that is not found is
        // reported by name and the remaining ones are still filled.
        ASSERT_TRUE(view) << name;
        view->setProperty("payload", QVariant::fromValue(payload));
        view->setProperty("actions", QVariant::fromValue(actions));
    };
    give("plan", fixture("fixture.plan.tomorrow"));
    give("drafts", fixture("fixture.drafts.outreach"));
    give("approvalSecure", fixture("fixture.approval.perplexity"));
    give("approval", cardApproval());
    // Lets the events that the new payloads posted be handled before the caller reads texts and
    // sizes from the items.
    testsupport::drainEvents();
}

// The name serves twice, as the suffix of the gtest case and in the file name of the saved image.
// It must therefore be unique in the list and made of letters and digits, as gtest asks of
// parameter names.
struct TypedLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class TypedViewsRender : public ::testing::TestWithParam<TypedLook> {};

TEST_P(TypedViewsRender, DrawsTheSamplesWithoutAWarning) {
    // The look's scheme and static flag are fixed when the window is made, so each parameter gets
    // a scene of its own and no state passes from one look to the next.
    OffscreenWindow scene(typedItems, resultgallery::width, resultgallery::height,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    // An empty actions record, on which the check at the end of this test relies: it expects the
    // buttons to be disabled.
    fill(root, ResultActionsValue());
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // Look and renderer are both in the file name, so runs under different renderers leave their
    // images side by side.
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(u"helvaneui-results"_s, u"typed-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                               OffscreenWindow::rendererName()))));
    for (const char* column : {"galleryLeft", "galleryRight"}) {
        QQuickItem* views = named(root, QString::fromLatin1(column));
        // The window's height is a constant, and content below it would be missing from the
        // picture without any other check noticing.
        EXPECT_LE(views->y() + views->height(), resultgallery::height) << column << " fits the window";
    }
    const Palette palette = scene.environment()->palette();
    // Three steps, joined but for the last; the waiting step's dot muted.
    QQuickItem* plan = named(root, u"plan"_s);
    const QList<QQuickItem*> connectors = drawnItemsNamed(plan, u"planConnector"_s);
    // The last step has a connector too, merely an invisible one, so three steps give three
    // connectors and not two. The count is fatal because the lines after it index the list.
    ASSERT_EQ(connectors.size(), 3);
    EXPECT_TRUE(connectors[0]->isVisible() && connectors[1]->isVisible());
    EXPECT_FALSE(connectors[2]->isVisible());
    EXPECT_GT(connectors[0]->height(), 10);
    const QList<QQuickItem*> dots = drawnItemsNamed(plan, u"planDot"_s);
    ASSERT_EQ(dots.size(), 3);
    // In QML border is a grouped property, an object of its own, so its colour is reached in two
    // steps: first the object, then the property on it.
    EXPECT_EQ(dots[2]->property("border").value<QObject*>()->property("color").value<QColor>(), palette.muted);
    // A hollow dot is one with a fully transparent fill, so alpha is what tells it from a filled
    // one.
    EXPECT_EQ(dots[0]->property("color").value<QColor>().alpha(), 0);
    // Fifty drafts of which three samples, one reviewed.
    QQuickItem* drafts = named(root, u"drafts"_s);
    EXPECT_EQ(named(drafts, u"draftsBatch"_s)->property("text").toString(), u"50 email drafts"_s);
    EXPECT_EQ(named(drafts, u"draftsReviewed"_s)->property("text").toString(), u"1 reviewed · not sent"_s);
    const QList<QQuickItem*> reviews = drawnItemsNamed(drafts, u"draftReview"_s);
    ASSERT_EQ(reviews.size(), 3);
    EXPECT_EQ(reviews[0]->property("text").toString(), u"✓ Sample reviewed"_s);
    EXPECT_EQ(reviews[1]->property("text").toString(), u"Looks good"_s);
    // The card's objectName carries the draft's id, which ties the size checked here to the draft
    // d1 and not just to the first card found.
    EXPECT_EQ(named(drafts, u"draftCard:d1"_s)->size(), QSizeF(250, 170));
    // The sideways rows: cards 9 apart from the leading edge, as wide as
    // the column, the rest cut at the trailing edge.
    QQuickItem* sideways = named(root, u"sideways"_s);
    EXPECT_EQ(sideways->width(), 420);
    EXPECT_EQ(sideways->property("contentX").toDouble(), 0);
    // A tile is 150 wide and the gap is 9, so tile 1 starts at 159 and tile 3 at 3 * 159 = 477.
    // That is beyond the row's 420, so tile 3 is wholly outside it and tile 2, from 318 to 468, is
    // cut. Without clip both would be painted over what lies beside the column.
    EXPECT_EQ(named(sideways, u"tile1"_s)->x(), 159);
    EXPECT_EQ(named(sideways, u"tile3"_s)->x(), 477);
    EXPECT_TRUE(sideways->clip());
    // The static look is the one in which the row cannot be dragged. Its tiles keep the same
    // places in both.
    EXPECT_EQ(sideways->property("interactive").toBool(), !GetParam().isStatic);
    EXPECT_EQ(named(root, u"sidewaysEmpty"_s)->height(), 0);
    // The secure approval offers "Continue securely", never "Approve".
    QQuickItem* secure = named(root, u"approvalSecure"_s);
    EXPECT_EQ(named(secure, u"approvalHeader"_s)->property("text").toString(), u"Needs you · payment"_s);
    EXPECT_EQ(named(secure, u"approvalConfirm"_s)->property("text").toString(), u"Continue securely"_s);
    EXPECT_EQ(named(secure, u"approvalRecurring"_s)->property("text").toString(), u"monthly"_s);
    EXPECT_EQ(drawnItemsNamed(secure, u"approvalValue"_s).size(), 5);
    QQuickItem* card = named(root, u"approval"_s);
    EXPECT_EQ(named(card, u"approvalConfirm"_s)->property("text").toString(), u"Approve"_s);
    // Three values against the five of the card above: the account and the quote time were reset
    // on this copy, and an absent value leaves no row behind.
    EXPECT_EQ(drawnItemsNamed(card, u"approvalValue"_s).size(), 3);
    // With no callbacks every button is drawn disabled.
    for (QQuickItem* button : {named(plan, u"planApprove"_s), reviews[0], named(secure, u"approvalDecline"_s),
                               named(secure, u"approvalConfirm"_s), named(card, u"approvalConfirm"_s)}) {
        // Takes buttons from all three kinds of view, since each must derive its own state from
        // the same empty record.
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
}

// Scheme and static flag are crossed, which gives four cases. The lambda turns the look's name
// into the test's suffix, so a failure reads "darkStatic" and not an index.
INSTANTIATE_TEST_SUITE_P(Looks, TypedViewsRender,
                         ::testing::Values(TypedLook{"darkLive", Scheme::dark, false},
                                           TypedLook{"darkStatic", Scheme::dark, true},
                                           TypedLook{"lightLive", Scheme::light, false},
                                           TypedLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypedViewsInteraction, EachButtonCallsItsCallbackOncePerPressWithTheShownIds) {
    // What the host heard outlives the scene that calls it.
    QStringList heard;
    OffscreenWindow scene(typedItems, resultgallery::width, resultgallery::height, {});
    QQuickItem* root = scene.window()->contentItem();
    // Each callback writes its own word and the id it was given, so one list shows which callback
    // ran, for what, and in which order. Approve also carries the version.
    fill(root,
         ResultActionsValue({[&heard](QString id, qint64 version) { heard << u"approve %1 %2"_s.arg(id).arg(version); },
                             [&heard](QString id) { heard << u"decline "_s + id; },
                             [&heard](QString id) { heard << u"openSecure "_s + id; },
                             [&heard](QString id) { heard << u"toggleReviewed "_s + id; }}));
    QQuickItem* plan = named(root, u"plan"_s);
    resultgallery::press(named(plan, u"planApprove"_s));
    // The second press must be heard as well: a button does not lock itself after use, and
    // repeated presses are left to the host to deal with.
    resultgallery::press(named(plan, u"planApprove"_s));
    const QList<QQuickItem*> reviews = drawnItemsNamed(named(root, u"drafts"_s), u"draftReview"_s);
    resultgallery::press(reviews[0]);
    resultgallery::press(reviews[1]);
    QQuickItem* secure = named(root, u"approvalSecure"_s);
    resultgallery::press(named(secure, u"approvalDecline"_s));
    // The confirm button calls a different callback on each card. Here the request needs a secure
    // surface and openSecure is called, while the same button on the other card calls approve with
    // version 3, although both cards have the id ap-fixture.
    resultgallery::press(named(secure, u"approvalConfirm"_s));
    resultgallery::press(named(named(root, u"approval"_s), u"approvalConfirm"_s));
    // Comparing the whole list proves more than the calls being there: an extra call, a doubled
    // one or a changed order fails too.
    EXPECT_EQ(heard, (QStringList{u"approve plan-fixture 1"_s, u"approve plan-fixture 1"_s, u"toggleReviewed d1"_s,
                                  u"toggleReviewed d2"_s, u"decline ap-fixture"_s, u"openSecure ap-fixture"_s,
                                  u"approve ap-fixture 3"_s}));
    // The titles change only when the data does.
    EXPECT_EQ(reviews[1]->property("text").toString(), u"Looks good"_s);

    // The same presses on a record without callbacks reach nothing.
    heard.clear();
    // Refills the same scene, so the views found earlier are still the ones on show and just their
    // payloads and actions change.
    fill(root, ResultActionsValue());
    resultgallery::press(named(plan, u"planApprove"_s));
    resultgallery::press(named(secure, u"approvalConfirm"_s));
    // The review button is looked up afresh and not taken from the earlier list, since a new
    // payload may rebuild the cards.
    resultgallery::press(drawnItemsNamed(named(root, u"drafts"_s), u"draftReview"_s)[0]);
    EXPECT_TRUE(heard.isEmpty());
}

}  // namespace
