// The phone's plan approval sheet over a real conversation store, drawn
// offscreen live and as a still picture by the run's renderer without a
// QML warning, and pressed where a user presses: "Approve plan" approves
// through the store and gives way to "Plan approved", "Review details"
// calls back once, and without a plan only "Needs you" shows.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/phone/PhonePlanSheetModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace plansheetview {

namespace {

// Three steps give the three rows the tests count, and revision 4 leaves room for 5 as the newer
// one. The approved flag keeps its default, so each plan made here starts without an approval from
// this function.
PlanPreview launchPlan() {
    PlanPreview plan;
    plan.planId = QStringLiteral("launch");
    plan.revision = 4;
    plan.summary = QStringLiteral("Ship the spring release");
    plan.costNote = QStringLiteral("About 40 minutes of agent time on your plans");
    plan.items = {{QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Write the release notes")},
                  {QStringLiteral("Ben"), ProviderKind::codex, QStringLiteral("Run the checks")},
                  {QStringLiteral("Cem"), ProviderKind::gemini, QStringLiteral("Tell the team")}};
    return plan;
}

// The sheet in a window of the phone's width, over the store.
struct SheetScene {
    // The members are built in the order they are declared, so the store exists before the window
    // and outlives it on destruction. The body runs after the default values of model and reviews
    // are in place. The review callback captures this, so a SheetScene has to stay where it was
    // made.
    explicit SheetScene(OffscreenWindow::Look look = {}, int height = 760)
        : scene("PhonePlanApprovalSheet { objectName: \"sheet\"; anchors.fill: parent }", 393, height, look) {
        // The sheet brings its own model as a property. The fixture connects that one to the
        // store, so that what QML shows and what the test reads are the same object.
        model = qobject_cast<QQuickItem*>(scene.find("sheet"))->property("model").value<PhonePlanSheetModel*>();
        EXPECT_TRUE(model);
        model->setStore(&store);
        model->setOnReview([this] { ++reviews; });
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    OffscreenWindow scene;
    PhonePlanSheetModel* model = nullptr;
    int reviews = 0;
};

}  // namespace

TEST(PhonePlanSheetView, ThePlanLiveAndStillWithItsStepsAndButtonsAtTheBottom) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "live");
        OffscreenWindow::Look look;
        look.isStatic = isStatic;
        SheetScene sheet(look);
        sheet.store.present(launchPlan());
        // The picture is taken after the plan was presented, and it lays the sheet out, so the
        // positions read below belong to the plan's content.
        const QImage picture = sheet.scene.grab();
        EXPECT_TRUE(picture.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-phone"),
            QStringLiteral("plan-sheet-%1-%2")
                .arg(isStatic ? QStringLiteral("static") : QStringLiteral("live"), OffscreenWindow::rendererName()))));
        // Looks at the summary's own rectangle, so buttons or rows drawn elsewhere cannot stand in
        // for a missing summary.
        EXPECT_TRUE(walk::drawnIn(picture, placed(item(sheet.scene, "phonePlanSummary")).toRect()));
        const QList<QQuickItem*> rows = visibleNamed(sheet.scene, "phonePlanStepRow");
        ASSERT_EQ(rows.size(), 3);
        EXPECT_LT(placed(rows.at(0)).top(), placed(rows.at(2)).top()) << "in the plan's order";
        // 760 is SheetScene's default height and 20 the margin, so the last button ends at 740. A
        // change to that default has to be made here too.
        EXPECT_NEAR(placed(item(sheet.scene, "phonePlanReview")).bottom(), 760 - 20, 0.5)
            << "the decision at the bottom";
        // The spacer takes up the free height that pushes the buttons down, but keeps at least 24
        // between the plan and the buttons.
        EXPECT_GE(item(sheet.scene, "phonePlanSpacer")->height(), 24);
        EXPECT_LT(placed(item(sheet.scene, "phonePlanNeedsYou")).top(),
                  placed(item(sheet.scene, "phonePlanSummary")).top());
        EXPECT_FALSE(item(sheet.scene, "phonePlanApproved")->isVisible());
    }
}

TEST(PhonePlanSheetView, ApprovePlanApprovesThroughTheStoreAndShowsPlanApproved) {
    SheetScene sheet;
    sheet.store.present(launchPlan());
    // The clicks below aim at item positions, so the sheet has to be laid out first.
    sheet.scene.grab();
    // Review is pressed before approve because the buttons are gone once the plan is approved.
    click(sheet.scene.window(), placed(item(sheet.scene, "phonePlanReview")).center());
    EXPECT_EQ(sheet.reviews, 1) << "Review details calls back once";
    EXPECT_FALSE(sheet.store.plan()->approved) << "and approves nothing";

    click(sheet.scene.window(), placed(item(sheet.scene, "phonePlanApprove")).center());
    EXPECT_TRUE(sheet.store.plan()->approved);
    // Both items are looked up once and used again after the next revision. The sheet therefore
    // has to hide and show them, not destroy and recreate them.
    QQuickItem* approved = item(sheet.scene, "phonePlanApproved");
    QQuickItem* approve = item(sheet.scene, "phonePlanApprove");
    // The buttons give way to the mark on the approval spring.
    ASSERT_TRUE(testsupport::runUntil([&] { return approved->opacity() == 1 && !approve->isVisible(); }));
    EXPECT_TRUE(item(sheet.scene, "phonePlanNeedsYou")->isVisible()) << "Needs you stays on top";
    EXPECT_TRUE(item(sheet.scene, "sheet")->isVisible()) << "the sheet does not close itself";
    // Still 1 after the second click, so approving does not also call the review callback.
    EXPECT_EQ(sheet.reviews, 1);
    const QImage picture = sheet.scene.grab();
    EXPECT_TRUE(walk::drawnIn(picture, placed(approved).toRect())) << "Plan approved is drawn";
    picture.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                  QStringLiteral("plan-sheet-approved-%1").arg(OffscreenWindow::rendererName())));

    // A new revision to approve brings the buttons back.
    PlanPreview revised = launchPlan();
    revised.revision = 5;
    // Presents the same plan with revision 5 and no approval, so the sheet has to leave the
    // approved state it has just reached.
    sheet.store.present(revised);
    // Waits for visibility and full opacity together: the change runs over time, and an item that
    // is already visible may still be fading in.
    ASSERT_TRUE(testsupport::runUntil([&] { return approve->isVisible() && approve->opacity() == 1; }));
}

TEST(PhonePlanSheetView, WithoutAPlanOnlyNeedsYouShows) {
    SheetScene sheet;
    // Nothing was presented, so the store is connected but holds no plan.
    const QImage picture = sheet.scene.grab();
    EXPECT_TRUE(item(sheet.scene, "phonePlanNeedsYou")->isVisible());
    EXPECT_TRUE(walk::drawnIn(picture, placed(item(sheet.scene, "phonePlanNeedsYou")).toRect()));
    EXPECT_FALSE(item(sheet.scene, "phonePlanBlock")->isVisible());
    // An empty list means that no visible item has the name, whether it is hidden or was not
    // created. The block above is looked up by name, so it has to exist and be hidden.
    EXPECT_TRUE(visibleNamed(sheet.scene, "phonePlanApprove").isEmpty());
    EXPECT_TRUE(visibleNamed(sheet.scene, "phonePlanStepRow").isEmpty());
}

}  // namespace plansheetview
