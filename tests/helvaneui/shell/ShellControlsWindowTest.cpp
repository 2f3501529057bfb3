// The shell's controls that only call the host, in real windows on the
// test's own X server under openbox, drawn by OpenGL with the animations
// running, each pressed with a real pointer click through XTest: the
// glance's reply opens the home; the goal chip and the live deck open
// Activity; the turn strip, "Open conversation", the news line, "Read it
// all in Chat" and "Your AI" open Chat; a catalogue row's View opens its
// result; the approval card's three answers, "Always allow" only where the
// prompt offers it; and the hand-off card's done and cancel. Each press
// calls its one callback once with its argument and nothing else.

#include "HomeScene.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/shell/ActivityRows.h"
#include "HelvaneUI/shell/CatalogueResultsPage.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray oneShell = "Rectangle { anchors.fill: parent; color: \"#404040\" }\n"
                            "property NotchShellModel shell: null\n"
                            "NotchShellView { objectName: \"shell\"; x: 10; model: shell }\n";

// Every callback the controls may reach, written down as it arrives.
void record(ShellActions& actions, QStringList& calls) {
    actions.openRoute = [&calls](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
    actions.openResult = [&calls](const ResultRef& ref) {
        calls << u"result %1 %2 %3"_s.arg(ref.resultId).arg(ref.revision).arg(ref.projectId.value_or(u"-"_s));
    };
    actions.answerApproval = [&calls](const QString& id, bool allowed, bool always) {
        calls << u"approval %1 %2 %3"_s.arg(id).arg(allowed).arg(always);
    };
    actions.handoffDone = [&calls](const QString& id, bool done) { calls << u"handoff %1 %2"_s.arg(id).arg(done); };
}

QQuickItem* shownItem(QQuickItem* under, const QString& name) {
    for (QQuickItem* item : drawnItemsNamed(under, name)) {
        bool shown = item->isVisible() && item->width() > 0;
        for (QQuickItem* up = item; shown && up; up = up->parentItem()) {
            shown = up->opacity() == 1;
        }
        if (shown) {
            return item;
        }
    }
    return nullptr;
}

// Waits for the control to stand fully shown, clicks its middle, and gives
// the calls the click made once the window has handled everything after it.
QStringList clickOnce(realwindow::RealView& window, const QString& name, QStringList& calls, bool callsHost = true) {
    QQuickItem* control = nullptr;
    EXPECT_TRUE(testsupport::runUntil([&] { return (control = shownItem(window.view()->contentItem(), name)); }))
        << name.toStdString();
    if (!control) {
        return {};
    }
    const qsizetype frames = window.frames().size();
    testsupport::runUntil(
        [&] {
            window.view()->update();
            return window.frames().size() >= frames + 2;
        },
        2s);
    calls.clear();
    realwindow::desktop().click(window.onScreen(control, QPointF(control->width() / 2, control->height() / 2)));
    if (callsHost) {
        EXPECT_TRUE(testsupport::runUntil([&] { return !calls.isEmpty(); })) << name.toStdString();
    }
    window.watch(100ms);
    testsupport::drainEvents();
    return calls;
}

class ShellControlsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
    }

    // A whole shell in that presentation over the scripted conversation.
    std::unique_ptr<realwindow::RealView> shellWindow(ShellScene& shells) {
        NotchShellModel& model = shells.model(0);
        return std::make_unique<realwindow::RealView>(
            oneShell, QSize(820, 640), u"Shell controls"_s,
            [&](QQuickItem& root) { root.setProperty("shell", QVariant::fromValue(&model)); });
    }

    QStringList calls;
};

}  // namespace

TEST(ShellControlActionsTable, EachControlsPageAndAnswer) {
    using Control = ShellControlActions::Control;
    const std::pair<Control, ShellRoute> pages[] = {
        {Control::glanceReply, ShellRoute::home},      {Control::goalChip, ShellRoute::activity},
        {Control::deckActivity, ShellRoute::activity}, {Control::turnStrip, ShellRoute::chat},
        {Control::openConversation, ShellRoute::chat}, {Control::newsLine, ShellRoute::chat},
        {Control::readInChat, ShellRoute::chat},       {Control::assistantRow, ShellRoute::chat},
    };
    QStringList calls;
    ShellActions actions;
    record(actions, calls);
    for (const auto& [control, route] : pages) {
        EXPECT_EQ(ShellControlActions::route(control), route);
        calls.clear();
        ShellControlActions::press(actions, control);
        EXPECT_EQ(calls, QStringList{u"route "_s + shellroute::rawValue(route)});
    }
    ApprovalPrompt asked;
    asked.id = u"a1"_s;
    actions.approvals = {asked};
    calls.clear();
    EXPECT_TRUE(ShellControlActions::answer(actions, u"a1"_s, ShellControlActions::Answer::allow));
    EXPECT_FALSE(ShellControlActions::answer(actions, u"a1"_s, ShellControlActions::Answer::alwaysAllow))
        << "a prompt that offers no always cannot be answered so";
    EXPECT_TRUE(ShellControlActions::answer(actions, u"a1"_s, ShellControlActions::Answer::deny));
    EXPECT_FALSE(ShellControlActions::answer(actions, u"gone"_s, ShellControlActions::Answer::allow));
    EXPECT_EQ(calls, (QStringList{u"approval a1 1 0"_s, u"approval a1 0 0"_s}));
    asked.alwaysAllowed = true;
    calls.clear();
    EXPECT_TRUE(ShellControlActions::answer(actions, asked, ShellControlActions::Answer::alwaysAllow));
    ShellControlActions::handoff(actions, u"h1"_s, false);
    EXPECT_EQ(calls, (QStringList{u"approval a1 1 1"_s, u"handoff h1 0"_s}));
}

TEST_F(ShellControlsWindow, TheGlanceReplyOpensTheHome) {
    ShellScene shells({{"glance", ShellPresentation::glance(), [&](ShellActions& a) {
                            a.replyPeek = true;
                            record(a, calls);
                        }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"glanceReply"_s, calls), QStringList{u"route home"_s});
}

TEST_F(ShellControlsWindow, TheGoalChipOpensActivity) {
    ShellScene shells({{"compact", ShellPresentation::compact(), [&](ShellActions& a) {
                            a.showGoalChip = true;
                            record(a, calls);
                        }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"goalChip"_s, calls), QStringList{u"route activity"_s});
    EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-goal-chip"_s)));
}

TEST_F(ShellControlsWindow, TheTurnStripOpensChat) {
    ShellScene shells(
        {{"projects", ShellPresentation::expanded(ShellRoute::projects), [&](ShellActions& a) { record(a, calls); }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"turnStripRow"_s, calls), QStringList{u"route chat"_s});
}

TEST_F(ShellControlsWindow, TheLiveDecksWayOpensActivity) {
    ShellScene shells(
        {{"home", ShellPresentation::expanded(ShellRoute::home), [&](ShellActions& a) { record(a, calls); }}});
    auto window = shellWindow(shells);
    // A running row of the deck opens Activity.
    if (shownItem(window->view()->contentItem(), u"deckPill"_s)) {
        EXPECT_TRUE(clickOnce(*window, u"deckPill"_s, calls, false).isEmpty()) << "the pill only unfolds";
    }
    EXPECT_EQ(clickOnce(*window, u"deckRow-goal-launch"_s, calls), QStringList{u"route activity"_s});
    EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-home-deck"_s)));
}

TEST_F(ShellControlsWindow, TheApprovalCardsAnswersAlwaysOnlyWhereOffered) {
    ApprovalPrompt plain;
    plain.id = u"a1"_s;
    plain.summary = u"Deploy the site"_s;
    ShellScene shells({{"approval", ShellPresentation::expanded(ShellRoute::chat), [&](ShellActions& a) {
                            a.approvals = {plain};
                            record(a, calls);
                        }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"approvalMain"_s, calls), QStringList{u"approval a1 1 0"_s});
    EXPECT_EQ(shownItem(window->view()->contentItem(), u"approvalAlways"_s), nullptr);
    EXPECT_EQ(clickOnce(*window, u"approvalDeny"_s, calls), QStringList{u"approval a1 0 0"_s});

    ApprovalPrompt always = plain;
    always.id = u"a2"_s;
    always.alwaysAllowed = true;
    ShellActions actions = shells.actions();
    actions.approvals = {always};
    record(actions, calls);
    shells.model(0).setActions(actions);
    EXPECT_EQ(clickOnce(*window, u"approvalAlways"_s, calls), QStringList{u"approval a2 1 1"_s});
    EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-approval"_s)));
}

TEST_F(ShellControlsWindow, TheHandoffCardReportsDoneAndGivingUp) {
    HandoffPrompt step;
    step.id = u"h1"_s;
    step.kind = u"captcha"_s;
    step.site = u"example.org"_s;
    step.instruction = u"Solve the picture puzzle"_s;
    ShellScene shells({{"handoff", ShellPresentation::expanded(ShellRoute::chat), [&](ShellActions& a) {
                            a.handoffs = {step};
                            record(a, calls);
                        }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"handoffMain"_s, calls), QStringList{u"handoff h1 1"_s});
    EXPECT_EQ(clickOnce(*window, u"handoffCancel"_s, calls), QStringList{u"handoff h1 0"_s});
    EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-handoff"_s)));
}

TEST_F(ShellControlsWindow, TheHomeAnswersWaysIntoChat) {
    HomeScene scene;
    const QString earlier = scene.say(u"Who is catering?"_s);
    scene.answer(u"Marta's kitchen, for twelve."_s, earlier);
    scene.pass(60);
    const QString asked = scene.say(u"Is the venue booked?"_s);
    scene.pass(5);
    scene.say(u"[Helvane · jobs] The nightly build finished."_s);
    const QString reply = scene.answer(u"Yes, the loft from ten."_s, asked);
    realwindow::RealView window(R"(
Rectangle { anchors.fill: parent; color: "#101010" }
Column {
    x: 12; y: 12; width: 520; spacing: 12
    EarlierExchanges { objectName: "earlier"; width: parent.width }
    NewsLine { objectName: "news"; line: AskedLineModel { objectName: "asked" } }
    ReplyBubble { objectName: "reply"; width: parent.width }
})",
                                QSize(544, 520), u"Home answer controls"_s, [&](QQuickItem& root) {
                                    for (const char* name : {"earlier", "asked", "reply"}) {
                                        root.findChild<QObject*>(QString::fromLatin1(name))
                                            ->setProperty("shell", QVariant::fromValue(&scene.shell()));
                                    }
                                    root.findChild<QObject*>(u"reply"_s)->setProperty("replyId", reply);
                                });
    QStringList routes;
    const auto press = [&](const QString& name) {
        const qsizetype before = scene.calls().size();
        QQuickItem* control = nullptr;
        EXPECT_TRUE(testsupport::runUntil([&] { return (control = shownItem(window.view()->contentItem(), name)); }))
            << name.toStdString();
        if (!control) {
            return QStringList();
        }
        window.watch(100ms);
        realwindow::desktop().click(window.onScreen(control, QPointF(control->width() / 2, control->height() / 2)));
        testsupport::runUntil([&] { return scene.calls().size() > before; });
        window.watch(100ms);
        testsupport::drainEvents();
        return scene.calls().mid(before);
    };
    EXPECT_EQ(press(u"replyOpen"_s), QStringList{u"route chat"_s});
    EXPECT_EQ(press(u"newsLine"_s), QStringList{u"route chat"_s});
    EXPECT_TRUE(press(u"earlierRow0"_s).isEmpty()) << "the row opens in place";
    EXPECT_EQ(press(u"earlierReadAll"_s), QStringList{u"route chat"_s});
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-home-answer"_s)));
}

TEST_F(ShellControlsWindow, YourAIAndACatalogueRowsView) {
    ShellHost host;
    ShellActions actions;
    record(actions, calls);
    host.setActions(actions);
    realwindow::RealView window("Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                                "Row { x: 16; y: 16; spacing: 16\n"
                                "  ActivityDisplay { width: 420; height: 300\n"
                                "    model: ActivityRows { objectName: \"activityRows\" } }\n"
                                "  FixtureResultsView { width: 420\n"
                                "    model: CatalogueResultsPage { objectName: \"catalogue\" } } }\n",
                                QSize(900, 420), u"Activity and results"_s);
    auto* rows = window.view()->rootObject()->findChild<ActivityRows*>(u"activityRows"_s);
    auto* catalogue = window.view()->rootObject()->findChild<CatalogueResultsPage*>(u"catalogue"_s);
    ASSERT_TRUE(rows && catalogue);
    rows->setHost(&host);
    catalogue->setHost(&host);
    const NotchResults results =
        NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(), std::nullopt);
    ASSERT_FALSE(results.rows.isEmpty());
    catalogue->setResults(results);
    EXPECT_EQ(clickOnce(window, u"activityAssistant"_s, calls), QStringList{u"route chat"_s});
    const ResultRecord& record = results.rows.first().record();
    const ResultRef first{record.resultId, record.revision, record.projectId};
    EXPECT_EQ(clickOnce(window, u"viewResult"_s, calls),
              QStringList{
                  u"result %1 %2 %3"_s.arg(first.resultId).arg(first.revision).arg(first.projectId.value_or(u"-"_s))});
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-activity-results"_s)));
}
