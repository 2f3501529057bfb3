// The phone app's root over the sample workspace, the sample results and a
// real conversation store, drawn offscreen by the run's renderer live and
// as a still picture without a QML warning: the home under the bar with
// the composer docked, the load states in its place, the pages the path
// pushes (each with its own values), the result page's notice giving way
// to the detail, and the plan approval sheet, which Escape and a pull on
// its top edge close, and whose "Review details" opens the conversation.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/phone/PhoneAgentModel.h"
#include "HelvaneUI/phone/PhoneRootModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace phonerootview {

namespace {

// Built once and shared, so a name or a count taken from it in a check matches what the scene was
// loaded with. Tests that need a changed workspace copy it first.
const WorkspaceSnapshot& sample() {
    static const WorkspaceSnapshot snapshot = Fixtures::snapshot(7, 2, std::nullopt);
    return snapshot;
}

PlanPreview launchPlan() {
    PlanPreview plan;
    plan.planId = QStringLiteral("launch");
    plan.revision = 1;
    plan.summary = QStringLiteral("Ship the spring release");
    plan.costNote = QStringLiteral("About 40 minutes of agent time");
    plan.items = {{QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Write the release notes")}};
    return plan;
}

// The root filling a window the size the phone frame offers it.
struct RootScene {
    // The height of 798 is the 852 of the framed tests less the 54 above the header there. The
    // scene is built with the QML root first; its model is then filled with workspace, results,
    // names and store, and the constructor returns after the stack has come to rest.
    explicit RootScene(OffscreenWindow::Look look = {})
        : scene("PhoneAppRoot { objectName: \"root\"; anchors.fill: parent }", 393, 798, look) {
        // The model is read from the QML root's property, not made here, so the test drives the
        // same one the pages are bound to.
        model = qobject_cast<QQuickItem*>(scene.find("root"))->property("model").value<PhoneRootModel*>();
        EXPECT_TRUE(model);
        model->setState(ViewState<WorkspaceSnapshot>::loaded(sample()));
        model->setResults(ViewState<ResultCatalog>::loaded(ResultFixtures::demoCatalog()));
        model->setProjectNames(ResultFixtures::projectNames());
        model->setStore(&store);
        settle();
    }
    // Once the stack has no transition running.
    void settle() {
        // The path changes at once, but the page follows in a transition. Depth, the current page
        // and item positions can be relied on only after it, so tests settle after each push or
        // step back. A timeout here fails the test but returns only from this function, and the
        // test itself goes on.
        QObject* stack = scene.find("phoneRootStack");
        ASSERT_TRUE(testsupport::runUntil([&] { return !stack->property("busy").toBool(); }));
    }
    // The home counts as a page of the stack, so the depth is one more than the path's length: a
    // path of one route gives 2.
    int depth() const { return scene.find("phoneRootStack")->property("depth").toInt(); }
    QQuickItem* top() const { return scene.find("phoneRootStack")->property("currentItem").value<QQuickItem*>(); }
    // The renderer's name ends the file name, which keeps the pictures of a software run and a
    // hardware run apart.
    void keep(const QString& name) {
        EXPECT_TRUE(scene.grab().save(
            testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                      QStringLiteral("root-%1-%2").arg(name, OffscreenWindow::rendererName()))));
    }

    // Declared before the scene, so destroyed after it: the QML root and its model are gone before
    // the store they were given.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    OffscreenWindow scene;
    PhoneRootModel* model = nullptr;
};

}  // namespace

TEST(PhoneRootView, TheHomeUnderTheBarWithTheComposerLiveAndStill) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "live");
        OffscreenWindow::Look look;
        look.isStatic = isStatic;
        RootScene root(look);
        root.keep(isStatic ? QStringLiteral("home-static") : QStringLiteral("home-live"));
        QQuickItem* home = item(root.scene, "phoneRootHomeScreen");
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->isVisible());
        QQuickItem* composer = item(root.scene, "phoneComposer");
        EXPECT_TRUE(composer->isVisible());
        // The composer's lower edge is expected at 798 - 4 = 794, give or take half a pixel.
        EXPECT_NEAR(placed(composer).bottom(), 798 - 4, 0.5) << "4 above the bottom";
        // The page has to stop where the composer begins. If it ran on underneath, its last rows
        // would be covered.
        EXPECT_LE(placed(root.top()).bottom(), placed(composer).top()) << "the page ends above the composer";
        EXPECT_EQ(item(root.scene, "phoneRootBar")->isVisible(), !isStatic) << "a still screen draws its own header";
        // The title and the search control are looked for only in the live run, as the still one
        // hides the bar that holds them.
        if (!isStatic) {
            EXPECT_EQ(item(root.scene, "phoneRootTitle")->property("text").toString(), QStringLiteral("Home"));
            EXPECT_EQ(visibleNamed(root.scene, "phoneHomeSearch").size(), 1) << "the home's controls in the bar";
            // Being visible is not enough: the control's lower edge may not pass the bar's, which
            // tells a control in the bar from one in the page below.
            EXPECT_LE(placed(visibleNamed(root.scene, "phoneHomeSearch").first()).bottom(),
                      placed(item(root.scene, "phoneRootBar")).bottom());
        }
    }
}

TEST(PhoneRootView, TheLoadStatesShowTheContainersNoticeAndTheComposerWithoutProjects) {
    struct Case {
        const char* name;
        ViewState<WorkspaceSnapshot> state;
        // The object name of the item that has to appear for the state, and then whether the home
        // stays on screen. Only the stale state keeps it, since that one still carries a snapshot.
        const char* shown;
        bool home;
    };
    const std::vector<Case> cases{
        {"loading", ViewState<WorkspaceSnapshot>::loading(), "stateSpinner", false},
        {"failed", ViewState<WorkspaceSnapshot>::error(QStringLiteral("The workspace did not answer."), true),
         "stateNotice", false},
        {"stale", ViewState<WorkspaceSnapshot>::stale(sample(), QDateTime::currentDateTime().addSecs(-600)),
         "stateBanner", true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        RootScene root;
        root.model->setState(one.state);
        // Drawing a frame lets the scene take up the new state before items are counted.
        root.scene.grab();
        EXPECT_EQ(visibleNamed(root.scene, one.shown).size(), 1);
        EXPECT_EQ(visibleNamed(root.scene, "phoneRootHomeScreen").size(), one.home ? 1 : 0);
        // This holds for the failed case too, although its state passes true after the message.
        EXPECT_TRUE(visibleNamed(root.scene, "stateRetry").isEmpty()) << "no way to try again";
        EXPECT_TRUE(item(root.scene, "phoneComposer")->isVisible());
        auto* composer = item(root.scene, "phoneComposer")->property("model").value<PhoneComposerModel*>();
        // The same flag tells what the composer has. Stale data still offers its projects, while
        // loading and failed leave the list empty with the composer in place.
        EXPECT_EQ(composer->projectItems().isEmpty(), !one.home);
        root.keep(QString::fromLatin1(one.name));
    }
}

TEST(PhoneRootView, EachRoutePushesItsPageWithItsOwnValues) {
    RootScene root;
    PhoneNavigation* navigation = root.model->navigation();
    const ProjectRow project = sample().projects.first();
    const AgentRow agent = sample().agents.first();
    navigation->go(phoneroute::Project{project});
    root.settle();
    // The home and the project.
    EXPECT_EQ(root.depth(), 2);
    EXPECT_EQ(item(root.scene, "phoneRootTitle")->property("text").toString(), project.name);
    EXPECT_TRUE(item(root.scene, "phoneComposer")->isVisible());

    navigation->go(phoneroute::Agent{agent});
    root.settle();
    EXPECT_FALSE(item(root.scene, "phoneComposer")->isVisible()) << "an agent docks no composer";
    // Read from the page on top, which is the agent's only once the push above has settled.
    auto* agentModel = root.top()->property("model").value<PhoneAgentModel*>();
    ASSERT_TRUE(agentModel);
    const QString shownTitle = agentModel->property("title").toString();
    EXPECT_FALSE(shownTitle.isEmpty());
    // The workspace moves on: the pushed agent keeps the row it was pushed
    // with.
    WorkspaceSnapshot moved = sample();
    // The first agent is the one pushed above, so if the page followed the workspace, its title
    // would change here. The route carries its own copy of the row, and the page has to go on
    // showing that.
    moved.agents.first().title = QStringLiteral("Renamed since");
    root.model->setState(ViewState<WorkspaceSnapshot>::loaded(moved));
    EXPECT_EQ(agentModel->property("title").toString(), shownTitle);
    root.keep(QStringLiteral("agent"));

    // Back is taken through the bar's button and not through the navigation, to show that the two
    // stay in step: the stack goes from 3 pages to 2 and the path from 2 entries to 1.
    click(root.scene.window(), placed(item(root.scene, "phoneRootBack")).center());
    root.settle();
    EXPECT_EQ(root.depth(), 2);
    EXPECT_EQ(navigation->path().size(), 1) << "back shortens the path";

    navigation->go(phoneroute::Ready{});
    root.settle();
    EXPECT_EQ(item(root.scene, "phoneRootTitle")->property("text").toString(), QStringLiteral("Ready"));
    QQuickItem* inbox = item(root.scene, "phoneReadyInbox");
    // The page's content starts 20 in, so the inbox is expected at 20 - 19 = 1 from the window's
    // left edge.
    EXPECT_NEAR(placed(inbox).left(), 20 - 19, 0.5) << "19 further out than the page's content";
    root.keep(QStringLiteral("ready"));
}

TEST(PhoneRootView, AResultShowsTheNoticeWhileLoadingThenItsDetail) {
    RootScene root;
    // Set before the push, so that the page comes up without a catalogue. It has to show the
    // notice and not a spinner, even though the results are loading.
    root.model->setResults(ViewState<ResultCatalog>::loading());
    root.model->navigation()->go(phoneroute::Result{ResultFixtures::operatorsId});
    root.settle();
    root.scene.grab();
    EXPECT_EQ(visibleNamed(root.scene, "stateNotice").size(), 1);
    EXPECT_TRUE(visibleNamed(root.scene, "stateSpinner").isEmpty()) << "not a loading indicator";
    EXPECT_FALSE(item(root.scene, "phoneResultDetail")->isVisible());
    root.keep(QStringLiteral("result-unavailable"));
    // Nothing is pushed again: the page that showed the notice changes over where it stands, so no
    // transition has to be waited for.
    root.model->setResults(ViewState<ResultCatalog>::loaded(ResultFixtures::demoCatalog()));
    root.scene.grab();
    EXPECT_TRUE(item(root.scene, "phoneResultDetail")->isVisible());
    EXPECT_FALSE(item(root.scene, "phoneResultNotice")->isVisible());
    // The row of actions has to be there first. Without this check the loop below would also pass
    // on a page that shows no actions whatever.
    EXPECT_FALSE(visibleNamed(root.scene, "detailActions").isEmpty());
    for (const char* inert : {"detailAsk", "detailPin", "detailArchive", "detailMarkUnread"}) {
        EXPECT_TRUE(visibleNamed(root.scene, inert).isEmpty()) << inert << ": the phone takes no such action";
    }
    root.keep(QStringLiteral("result"));
}

TEST(PhoneRootView, TheSheetRisesForApprovalAndEscapeOrAPullDownClosesIt) {
    RootScene root;
    // The sheet needs a plan to show; the review button pressed at the end belongs to it.
    root.store.present(launchPlan());
    PhoneNavigation* navigation = root.model->navigation();
    navigation->go(phoneroute::Approval{});
    QObject* sheet = root.scene.find("phoneRootSheet");
    // Waits for the sheet to be fully open and not just visible, so that the picture and the input
    // that follows don't meet it halfway up. On closing, the tests wait for it to be invisible,
    // which is the end of its way down.
    ASSERT_TRUE(testsupport::runUntil([&] { return sheet->property("opened").toBool(); }));
    EXPECT_TRUE(navigation->path().isEmpty());
    root.keep(QStringLiteral("sheet"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(root.scene.window(), &escape);
    ASSERT_TRUE(testsupport::runUntil([&] { return !sheet->property("visible").toBool(); }));
    // The flag has to fall together with the sheet. Were it left up, the next go() to the approval
    // would change nothing and the sheet would not rise again.
    EXPECT_FALSE(navigation->approvalShown());

    // Pulled down by its top edge, far enough, it closes.
    navigation->go(phoneroute::Approval{});
    ASSERT_TRUE(testsupport::runUntil([&] { return sheet->property("opened").toBool(); }));
    // Taken once before the pull. The points that follow are reckoned from this place in the
    // window, not from the edge as it moves down with the sheet.
    const QPointF edge = placed(item(root.scene, "phoneRootSheetEdge")).center();
    phonescene::press(root.scene.window(), edge);
    // Twenty moves of 10 each, with the events drained after each one, so the sheet sees a pull
    // that grows to 200 and not a single jump.
    for (int down = 10; down <= 200; down += 10) {
        const QPointF at = edge + QPointF(0, down);
        // A move event names no button as its cause and the left one as held down. Without the
        // held button it would be a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, at, root.scene.window()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(root.scene.window(), &move);
        testsupport::drainEvents();
    }
    // Let go at the point of the last move, so the release adds no distance of its own.
    phonescene::release(root.scene.window(), edge + QPointF(0, 200));
    ASSERT_TRUE(testsupport::runUntil([&] { return !sheet->property("visible").toBool(); }));
    EXPECT_FALSE(navigation->approvalShown());

    navigation->go(phoneroute::Approval{});
    ASSERT_TRUE(testsupport::runUntil([&] { return sheet->property("opened").toBool(); }));
    QList<QQuickItem*> review = visibleNamed(root.scene, "phonePlanReview");
    ASSERT_EQ(review.size(), 1);
    click(root.scene.window(), placed(review.first()).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return !sheet->property("visible").toBool(); }));
    // The two earlier openings were closed without touching the path, so the single conversation
    // in it can only have come from the review button.
    EXPECT_EQ(navigation->path(), (QList<PhoneRoute>{phoneroute::Conversation{}}));
    // The sheet being gone doesn't mean the page has arrived: the title is read once the stack's
    // own transition is over.
    root.settle();
    EXPECT_EQ(item(root.scene, "phoneRootTitle")->property("text").toString(), QStringLiteral("Your AI"));
}

}  // namespace phonerootview
