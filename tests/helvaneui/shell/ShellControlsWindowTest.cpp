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
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/ActivityRows.h"
#include "HelvaneUI/shell/CatalogueResultsPage.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The shell is made once the host's model is given.
const QByteArray controlledShell =
    "Rectangle { anchors.fill: parent; color: \"#404040\" }\n"
    "property NotchShellModel shown: null\n"
    "Loader { x: 10; active: shown !== null\n"
    "  sourceComponent: Component { NotchShellView { objectName: \"shell\"; model: shown } } }\n";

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

// The first item of that name (or, for a name ending in "*", beginning so)
// that shows whole; a faint row counts as shown.
QQuickItem* shownItem(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> candidates;
    if (name.endsWith(u'*')) {
        const QString start = name.chopped(1);
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName().startsWith(start)) {
                candidates << item;
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(under);
    } else {
        candidates = drawnItemsNamed(under, name);
    }
    for (QQuickItem* item : candidates) {
        bool shown = item->isVisible() && item->width() > 0 && item->opacity() >= 0.5;
        for (QQuickItem* up = item->parentItem(); shown && up; up = up->parentItem()) {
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
        window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-missing-"_s + name));
        return {};
    }
    // The point to click, on the control's drawn part: a link stretched
    // across its row is drawn at its start.
    const auto clickPoint = [control] {
        const qreal drawnWidth =
            control->implicitWidth() > 0 ? std::min(control->width(), control->implicitWidth()) : control->width();
        return QPointF(drawnWidth / 2, control->height() / 2);
    };
    // Whether every item that clips the control lets the point to click
    // show: a row growing open reveals its link only as it grows, and
    // until then a click there falls on whatever lies under the row.
    const auto uncovered = [control, &clickPoint] {
        const QPointF point = control->mapToScene(clickPoint());
        for (QQuickItem* up = control->parentItem(); up; up = up->parentItem()) {
            if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(point)) {
                return false;
            }
        }
        return true;
    };
    // A control still moving in (an earlier exchange opening above it) is
    // clicked once it stands still and uncovered between two drawn frames.
    const qsizetype frames = window.frames().size();
    qsizetype lastFrame = frames;
    QPointF lastPlace = control->mapToScene(clickPoint());
    testsupport::runUntil(
        [&] {
            window.view()->update();
            if (window.frames().size() == lastFrame) {
                return false;
            }
            lastFrame = window.frames().size();
            const QPointF place = control->mapToScene(clickPoint());
            const bool still = place == lastPlace && uncovered();
            lastPlace = place;
            return still && lastFrame >= frames + 2;
        },
        5s);
    calls.clear();
    EXPECT_TRUE(window.clickHeard(window.onScreen(control, clickPoint()))) << name.toStdString();
    if (callsHost) {
        EXPECT_TRUE(testsupport::runUntil([&] { return !calls.isEmpty(); })) << name.toStdString();
    }
    // What the click set off has run, and been drawn.
    EXPECT_TRUE(window.drawnAsItStands()) << name.toStdString();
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
            controlledShell, QSize(820, 640), u"Shell controls"_s,
            [&](QQuickItem& root) { root.setProperty("shown", QVariant::fromValue(&model)); });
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
    // The home shows the goal beside a known notch.
    ShellMetrics::setNotch(QSizeF(190, 32));
    ShellScene shells({{"home", ShellPresentation::expanded(ShellRoute::home), [&](ShellActions& a) {
                            a.showGoalChip = true;
                            record(a, calls);
                        }}});
    auto window = shellWindow(shells);
    EXPECT_EQ(clickOnce(*window, u"goalChip"_s, calls), QStringList{u"route activity"_s});
    EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-goal-chip"_s)));
    ShellMetrics::setNotch(std::nullopt);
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
    EXPECT_EQ(clickOnce(*window, u"deckRow-*"_s, calls), QStringList{u"route activity"_s});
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

namespace {

// The home answer's pieces over a scripted home, each control pressed once.
QStringList pressedOnHome(HomeScene& scene, const QString& reply, const QString& control) {
    realwindow::RealView window(R"(
Rectangle { anchors.fill: parent; color: "#101010" }
Column {
    x: 12; y: 12; width: 520; spacing: 12
    EarlierExchanges { objectName: "earlier"; width: parent.width }
    NewsLine { line: AskedLineModel { objectName: "asked" } }
    ReplyBubble { objectName: "reply"; width: parent.width }
})",
                                QSize(544, 520), u"Home answer controls"_s, [&](QQuickItem& root) {
                                    for (const char* name : {"earlier", "asked", "reply"}) {
                                        root.findChild<QObject*>(QString::fromLatin1(name))
                                            ->setProperty("shell", QVariant::fromValue(&scene.shell()));
                                    }
                                    root.findChild<QObject*>(u"reply"_s)->setProperty("replyId", reply);
                                });
    QStringList calls;
    const QStringList before = scene.calls();
    if (control == u"earlierReadAll"_s) {
        // The earlier exchange opens in place first, asking nothing of the host.
        clickOnce(window, u"earlierRow0"_s, calls, false);
        EXPECT_EQ(scene.calls(), before);
        EXPECT_FALSE(scene.view().openEarlier().isEmpty());
    }
    const qsizetype called = scene.calls().size();
    clickOnce(window, control, calls, false);
    EXPECT_TRUE(testsupport::runUntil([&] { return scene.calls().size() > called; })) << control.toStdString();
    EXPECT_TRUE(window.drawnAsItStands());
    testsupport::drainEvents();
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"controls-home-"_s + control)));
    return scene.calls().mid(called);
}

}  // namespace

TEST_F(ShellControlsWindow, OpenConversationAndReadItAllOpenChat) {
    HomeScene scene;
    const QString catering = scene.say(u"Who is catering?"_s);
    // An answer long enough to be read whole in Chat.
    QStringList sentences;
    for (int sentence = 1; sentence <= 16; ++sentence) {
        sentences << u"Point %1 about the catering is settled and written down for the team."_s.arg(sentence);
    }
    scene.answer(sentences.join(u' '), catering);
    scene.pass(60);
    const QString venue = scene.say(u"Is the venue booked?"_s);
    const QString reply = scene.answer(u"Yes, the loft from ten."_s, venue);
    EXPECT_EQ(pressedOnHome(scene, reply, u"replyOpen"_s), QStringList{u"route chat"_s});
    EXPECT_EQ(pressedOnHome(scene, reply, u"earlierReadAll"_s), QStringList{u"route chat"_s});
}

TEST_F(ShellControlsWindow, TheNewsLineOpensChat) {
    HomeScene scene;
    const QString venue = scene.say(u"Is the venue booked?"_s);
    scene.pass(5);
    scene.say(u"[Helvane · jobs] The nightly build finished."_s);
    EXPECT_EQ(pressedOnHome(scene, venue, u"newsLine"_s), QStringList{u"route chat"_s});
}

TEST_F(ShellControlsWindow, YourAIAndACatalogueRowsView) {
    ShellHost host;
    ShellActions actions;
    record(actions, calls);
    host.setActions(actions);
    ShellData data;
    ShellProject project;
    project.id = u"p1"_s;
    project.name = u"Atlas"_s;
    project.workers = {ShellWorker{u"w1"_s, ProviderKind::codex, u"Refactor"_s, u"Dana"_s, u"Testing"_s, true}};
    data.projects = {project};
    // The user's AI works on a question, so its row leads the tree.
    HomeScene home;
    home.say(u"What is left for the launch?"_s);
    realwindow::RealView window("Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                                "Row { x: 16; y: 16; spacing: 16\n"
                                "  ActivityDisplay { width: 420; height: 300\n"
                                "    model: ActivityRows { objectName: \"activityRows\" } }\n"
                                "  FixtureResultsView { width: 420\n"
                                "    model: CatalogueResultsPage { objectName: \"catalogue\" } } }\n",
                                QSize(900, 420), u"Activity and results"_s);
    // The AI's orb on its row moves as long as it works.
    window.setBreathes(true);
    auto* rows = window.view()->rootObject()->findChild<ActivityRows*>(u"activityRows"_s);
    auto* catalogue = window.view()->rootObject()->findChild<CatalogueResultsPage*>(u"catalogue"_s);
    ASSERT_TRUE(rows && catalogue);
    rows->setHost(&host);
    rows->setData(data);
    rows->setStore(&home.store());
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
