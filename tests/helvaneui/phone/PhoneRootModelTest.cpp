// The phone app's root over a real conversation store and the sample
// workspace and results: the path the routes, the new-message rule and
// "Review details" make; the sheet flag; the result pages' names and
// their notice; the composer's projects in every load state; the success
// feedback at each change of the plan's approval; and the phone made the
// store's surface when the root shows.

#include "HelvaneUI/phone/PhoneRootModel.h"
#include "ConversationTurns.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/phone/PhoneComposerModel.h"
#include "HelvaneUI/phone/PhonePlanSheetModel.h"
#include "HelvaneUI/phone/PhoneResultModel.h"
#include "Platform/app/SuccessFeedback.h"

#include <gtest/gtest.h>

namespace phoneroot {

namespace {

// Built at the first call and shared by the tests after it, so rows compared in a check are the
// ones the model was given. It is const: a test that wants other values has to change a copy.
const WorkspaceSnapshot& sample() {
    static const WorkspaceSnapshot snapshot = Fixtures::snapshot(7, 2, std::nullopt);
    return snapshot;
}

// A root with a loaded workspace and a store, ready for routes. The store is declared before the
// model and so is destroyed after it, which keeps the pointer passed to setStore valid for the
// model's whole life.
struct Root {
    Root() {
        model.setState(ViewState<WorkspaceSnapshot>::loaded(sample()));
        model.setStore(&store);
    }
    const QList<PhoneRoute>& path() { return model.navigation()->path(); }

    // The ids come from a counter held in the lambda, raised before use: r1, r2, r3. Each store
    // has its own counter, so a test can name an id without regard to the tests before it.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    PhoneRootModel model;
};

// Only the id and the revision vary, because an approval names a plan by these two. The texts are
// filler.
PlanPreview plan(const QString& id, qint64 revision) {
    PlanPreview plan;
    plan.planId = id;
    plan.revision = revision;
    plan.summary = QStringLiteral("Ship the spring release");
    plan.costNote = QStringLiteral("About 40 minutes");
    plan.items = {{QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Write the notes")}};
    return plan;
}

// The feedback hook, counted for the test's life.
struct CountedFeedback {
    CountedFeedback() {
        platform::SuccessFeedback::setHook([this] { ++played; });
    }
    // The hook captures this object and is set on the class, so it would outlive the counter.
    // Clearing it here keeps later feedback from writing to a dead object. Two counters alive at
    // once would replace each other's hook.
    ~CountedFeedback() { platform::SuccessFeedback::setHook({}); }
    int played = 0;
};

}  // namespace

// The sheet is a flag beside the path, not an entry in it: going to the approval leaves the path
// alone. "Review details" does two things, lowering the flag and pushing a conversation.
TEST(PhoneRootModel, ApprovalRaisesTheSheetAndReviewPushesTheConversationWhateverIsOnTop) {
    Root root;
    PhoneNavigation& navigation = *root.model.navigation();
    navigation.go(phoneroute::Conversation{});
    navigation.go(phoneroute::Approval{});
    EXPECT_TRUE(navigation.approvalShown());
    EXPECT_EQ(root.path(), (QList<PhoneRoute>{phoneroute::Conversation{}})) << "the path stays";

    PhonePlanSheetModel sheet;
    // The sheet's model starts on its own. Attaching it to the root is what lets review() reach
    // the navigation, so it has to come first.
    root.model.attachSheet(&sheet);
    sheet.review();
    EXPECT_FALSE(navigation.approvalShown());
    // Review pushes without looking at the top entry, unlike the new-message rule tested below,
    // which holds back when a conversation is there already.
    EXPECT_EQ(root.path(), (QList<PhoneRoute>{phoneroute::Conversation{}, phoneroute::Conversation{}}))
        << "pushed even onto a conversation";
    // The two conversations are equal as values but remain two entries: one step back takes off
    // one and uncovers the other.
    navigation.back();
    EXPECT_EQ(root.path().size(), 1);
    EXPECT_EQ(navigation.caseAt(0), QStringLiteral("conversation"));
}

// The rule is fed its counts directly, without a store. It pushes one conversation when the count
// grows and the top entry isn't a conversation. Going from 2 to 4 over Ready gives Ready,
// Conversation: one page for the change, not one for each message.
TEST(PhoneRootModel, NewMessagesPushTheConversationUnlessItIsOnTop) {
    struct Case {
        const char* name;
        // The path before the count changes, lowest page first. The last entry is the one on top,
        // the only one the rule looks at: a conversation lower down doesn't hold back the push.
        QList<PhoneRoute> before;
        qsizetype from;
        qsizetype to;
        bool pushes;
    };
    const ProjectRow project = sample().projects.first();
    const std::vector<Case> cases{
        {"the home on top", {}, 0, 1, true},
        {"the Ready inbox on top", {phoneroute::Ready{}}, 2, 3, true},
        {"a project on top", {phoneroute::Project{project}}, 2, 3, true},
        {"a conversation lower down", {phoneroute::Conversation{}, phoneroute::Ready{}}, 2, 3, true},
        {"the conversation on top", {phoneroute::Ready{}, phoneroute::Conversation{}}, 2, 3, false},
        {"two in one change", {phoneroute::Ready{}}, 2, 4, true},
        {"removals", {}, 3, 1, false},
        {"the same count", {}, 3, 3, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        PhoneNavigation navigation;
        // The starting path is built through go(), which appends each of these routes. An approval
        // could not be used in a case, since it raises the sheet and adds no entry.
        for (const PhoneRoute& route : one.before) {
            navigation.go(route);
        }
        navigation.messagesCounted(one.from, one.to);
        QList<PhoneRoute> expected = one.before;
        if (one.pushes) {
            expected.append(phoneroute::Conversation{});
        }
        EXPECT_EQ(navigation.path(), expected);
    }
}

TEST(PhoneRootModel, TheStoresTurnsPushTheConversationOnceAndTheFirstShowPushesNothing) {
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    // This turn is submitted before the model exists, so the store already holds messages when it
    // is handed over. They must count as the starting point and not as new ones, or the app would
    // open on the conversation instead of the home.
    store.setDraft(QStringLiteral("Earlier"), Surface::notch, false);
    ASSERT_TRUE(store.submit().ok());
    PhoneRootModel model;
    model.setStore(&store);
    // The store is set first, so that there is one whose surface can change. The earlier draft
    // came from the notch, and showing the root has to move the surface to the phone.
    model.appeared();
    EXPECT_TRUE(model.navigation()->path().isEmpty()) << "the turns the store holds as the root shows";
    EXPECT_EQ(store.activeSurface(), Surface::phone) << "showing the root makes the phone the surface";

    store.setDraft(QStringLiteral("What changed?"), Surface::phone, false);
    ASSERT_TRUE(store.submit().ok());
    EXPECT_EQ(model.navigation()->path(), (QList<PhoneRoute>{phoneroute::Conversation{}}));
    // The answer raises the message count again, but the conversation pushed by the question is on
    // top, so the path stays at one entry.
    conversationturns::reply(store, QStringLiteral("Two fixes."), QStringLiteral("r2"), QStringLiteral("m1"));
    EXPECT_EQ(model.navigation()->path().size(), 1) << "the conversation is on top already";
}

// The name is looked up by the record's project id, with an empty id standing for no project, and
// "Personal" is used when the lookup finds nothing. So "p9" gives "Personal" when only "p1" is
// named, and a record without a project can still have a name of its own.
TEST(PhoneRootModel, AResultPageNamesItsProjectOrPersonal) {
    ResultRecord record = ResultFixtures::operatorsRecord();
    struct Case {
        const char* name;
        std::optional<QString> projectId;
        QHash<QString, QString> names;
        QString shown;
    };
    const std::vector<Case> cases{
        {"a named project",
         QStringLiteral("p1"),
         {{QStringLiteral("p1"), QStringLiteral("Harbour")}},
         QStringLiteral("Harbour")},
        {"a project without a name",
         QStringLiteral("p9"),
         {{QStringLiteral("p1"), QStringLiteral("Harbour")}},
         QStringLiteral("Personal")},
        {"no project, the empty id named", std::nullopt, {{QString(), QStringLiteral("Mine")}}, QStringLiteral("Mine")},
        {"no project, nothing named", std::nullopt, {}, QStringLiteral("Personal")},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // The one record is reused and its project id replaced in each turn of the loop, so the id
        // and the names are all that differ between cases.
        record.projectId = one.projectId;
        EXPECT_EQ(PhoneResultModel::projectNameOf(record, one.names), one.shown);
    }
}

TEST(PhoneRootModel, AResultOpenedWhileLoadingShowsTheNoticeUntilTheCatalogueHoldsIt) {
    Root root;
    root.model.setResults(ViewState<ResultCatalog>::loading());
    root.model.navigation()->go(phoneroute::Result{ResultFixtures::operatorsId});
    PhoneResultModel page;
    // The number is the page's place in the path. This result was pushed on an empty path, so it
    // is 0; the unknown one below is pushed on top of it and gets 1.
    root.model.attachResult(&page, 0);
    EXPECT_FALSE(page.available());
    EXPECT_EQ(PhoneResultModel::notice().value(QStringLiteral("case")).toString(), QStringLiteral("error"));
    EXPECT_EQ(PhoneResultModel::notice().value(QStringLiteral("text")).toString(),
              QStringLiteral("This result is not available on this device yet."));
    EXPECT_FALSE(PhoneResultModel::notice().value(QStringLiteral("retryable")).toBool());

    // The page was attached while the catalogue was loading and is not attached again. The root
    // has to pass on the catalogue, and then the names, to pages it already knows.
    root.model.setResults(ViewState<ResultCatalog>::loaded(ResultFixtures::demoCatalog()));
    root.model.setProjectNames(ResultFixtures::projectNames());
    EXPECT_TRUE(page.available()) << "the detail replaces the notice";
    EXPECT_EQ(page.projectName(), PhoneResultModel::projectNameOf(
                                      ResultFixtures::demoCatalog().records().value(ResultFixtures::operatorsId),
                                      ResultFixtures::projectNames()));

    // Here the catalogue is loaded but lacks the id. The page is unavailable just as it is while
    // loading, so one notice serves both.
    root.model.navigation()->go(phoneroute::Result{QStringLiteral("not-in-the-catalogue")});
    PhoneResultModel unknown;
    root.model.attachResult(&unknown, 1);
    EXPECT_FALSE(unknown.available());
}

TEST(PhoneRootModel, TheComposerHasTheProjectsOfTheSnapshotOrNoneWhileLoading) {
    Root root;
    PhoneComposerModel composer;
    root.model.attachComposer(&composer);
    EXPECT_EQ(composer.projectItems().size(), sample().projects.size());
    // Leaving the loaded state takes the projects away from a composer that is already attached,
    // and the root's snapshot falls back to the fixed empty one.
    root.model.setState(ViewState<WorkspaceSnapshot>::loading());
    EXPECT_TRUE(composer.projectItems().isEmpty());
    EXPECT_EQ(root.model.homeState().value(QStringLiteral("case")).toString(), QStringLiteral("loading"));
    EXPECT_TRUE(root.model.composerShown()) << "the home docks it in every load state";
    EXPECT_EQ(root.model.snapshot(), PhoneRootModel::empty());
    EXPECT_EQ(PhoneRootModel::empty().provenance, DataProvenance::fixture());

    // Whether the composer shows depends on the top entry: hidden for the agent, and back again
    // once a conversation covers that agent.
    root.model.navigation()->go(phoneroute::Agent{sample().agents.first()});
    EXPECT_FALSE(root.model.composerShown()) << "an agent docks none";
    root.model.navigation()->go(phoneroute::Conversation{});
    EXPECT_TRUE(root.model.composerShown());
}

// The count is compared after each step: 0 when a plan is first presented, 1 at its approval, 1
// after a refused one, 2 when a new plan takes its place. The counter is made before the root, so
// its hook is there for the first change and outlasts the store.
TEST(PhoneRootModel, TheSuccessFeedbackPlaysAtEachChangeOfTheApproval) {
    CountedFeedback feedback;
    Root root;
    root.store.present(plan(QStringLiteral("launch"), 1));
    EXPECT_EQ(feedback.played, 0) << "a plan awaiting approval";
    ASSERT_TRUE(root.store.approvePlan(QStringLiteral("launch"), 1).ok());
    EXPECT_EQ(feedback.played, 1) << "approved";
    // The plan on show has revision 1, so an approval for revision 0 is refused, and an approval
    // that changes nothing must stay silent.
    EXPECT_FALSE(root.store.approvePlan(QStringLiteral("launch"), 0).ok());
    EXPECT_EQ(feedback.played, 1) << "a refused approval changes nothing";
    // Going from approved back to awaiting is a change as well, so the feedback plays although
    // nothing was approved in this step.
    root.store.present(plan(QStringLiteral("next"), 1));
    EXPECT_EQ(feedback.played, 2) << "the approved plan replaced by one awaiting approval";
}

}  // namespace phoneroot
