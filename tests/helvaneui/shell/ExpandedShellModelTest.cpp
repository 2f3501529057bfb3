// The expanded shell's column over a real conversation store and shell
// state: the pieces each page stacks with the host's Files sizes and the
// notch, the header's second line, the cover over requests while the user
// presents (a sign-in too) coming back with every change of the waiting
// ids, the first card of each kind, the prompter row beside a goal, the
// turn strip tested on the shell's clock when it is built, and the answers
// the page sends.

#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"
#include "helvaneui/results/ConversationScript.h"

#include "Platform/clock/ManualClock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <cstdio>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The default summary has no payment wording, so the keystroke may answer it. Tests that need a
// payment pass their own.
ApprovalPrompt waitingApproval(const QString& id, const QString& summary = u"Deploy the site"_s) {
    ApprovalPrompt prompt;
    prompt.id = id;
    prompt.summary = summary;
    return prompt;
}

// The id is enough here, since the cover goes by the ids that wait.
SignInPrompt signInWaiting(const QString& id) {
    SignInPrompt prompt;
    prompt.id = id;
    return prompt;
}

SecretPrompt secretWaiting(const QString& id) {
    SecretPrompt prompt;
    prompt.id = id;
    return prompt;
}

// One model joined to a store, a shell state and a clock that the tests can drive. What the page
// sends out is written down in answers as text, so a test compares whole lists and notices an
// extra call too.
class ExpandedShell : public ::testing::Test {
protected:
    // The model starts expanded on the home page, so the helpers below can reach the expanded part
    // from the first line of a test.
    ExpandedShell() {
        model.setStore(&store);
        model.setShellState(&state);
        model.setClock(&clock);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        base.answerApproval = [this](const QString& id, bool allowed, bool always) {
            // The two flags print as 1 or 0: allowing a1 once gives "a1 1 0".
            answers << u"%1 %2 %3"_s.arg(id).arg(allowed).arg(always);
        };
        base.openRoute = [this](ShellRoute route) { answers << u"route "_s + shellroute::rawValue(route); };
    }
    // The notch is set through a static call and outlives the model, so it is cleared here;
    // otherwise a test that sets one would change the padding and rows of the next.
    ~ExpandedShell() override { ShellMetrics::setNotch(std::nullopt); }

    // Each call starts again from base, not from the actions given before. A field left out goes
    // back to its default: a test stops presenting by not setting presenting, and must repeat an
    // update or a request it wants to keep.
    void give(const std::function<void(ShellActions&)>& change) {
        ShellActions actions = base;
        change(actions);
        model.setActions(actions);
    }
    // Dereferenced without a check, so it may be used only while the presentation is an expanded
    // one.
    ExpandedShellModel& expanded() { return *model.expanded(); }
    // The map is read anew on each call, so a check after a change sees the current look. A
    // misspelt key gives an invalid value that reads as false, zero or empty.
    QVariant column(const char* key) { return expanded().column().value(QString::fromLatin1(key)); }
    QVariant requests(const char* key) { return expanded().requests().value(QString::fromLatin1(key)); }

    // Declared before the model, like the store and the state, because the model is given pointers
    // to all three and must be destroyed first.
    platform::ManualClock clock{QDateTime::currentDateTimeUtc()};
    // Ids count up from c1 in each test, so the first question can be named as c1 without asking
    // the store for it.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
    ShellActions base;
    QStringList answers;
};

}  // namespace

TEST_F(ExpandedShell, EachPageStacksItsOwnPieces) {
    UpdateInfo update;
    update.version = u"2.4.0"_s;
    // With an update waiting, a hidden update bar is the page's doing and not for want of
    // something to show.
    give([&](ShellActions& a) { a.update = update; });
    const struct {
        ShellRoute route;
        bool updateBar, header, turnStrip, homeDeck, composer;
    } cases[] = {
        {ShellRoute::home, false, false, false, true, true},   {ShellRoute::chat, true, true, false, false, true},
        {ShellRoute::projects, true, true, true, false, true}, {ShellRoute::todo, true, true, false, false, false},
        {ShellRoute::files, true, true, false, false, false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(shellroute::rawValue(one.route).toStdString());
        // Only the route changes between the rows; the actions stay as given above the table.
        model.setPresentation(ShellPresentation::expanded(one.route));
        EXPECT_EQ(column("updateBar").toBool(), one.updateBar);
        EXPECT_EQ(column("header").toBool(), one.header);
        EXPECT_EQ(column("turnStrip").toBool(), one.turnStrip);
        EXPECT_EQ(column("homeDeck").toBool(), one.homeDeck);
        EXPECT_EQ(column("composer").toBool(), one.composer);
    }

    // Any Files preview size hides the update bar on every page, and the
    // Files page's header; so does the Files page's own chrome.
    give([&](ShellActions& a) {
        a.update = update;
        // The loop has left the model on the Files page, so this first hides that page's header;
        // the same size then leaves the header of the chat page alone.
        a.filesPreviewSize = QSizeF(600, 400);
    });
    EXPECT_FALSE(column("updateBar").toBool());
    EXPECT_FALSE(column("header").toBool());
    model.setPresentation(ShellPresentation::expanded(ShellRoute::chat));
    EXPECT_FALSE(column("updateBar").toBool());
    EXPECT_TRUE(column("header").toBool());
    model.setPresentation(ShellPresentation::expanded(ShellRoute::files));
    // The preview size is gone again, as it is not repeated here, so the header is hidden by the
    // page's own chrome alone.
    give([&](ShellActions& a) { a.filesOwnChrome = true; });
    EXPECT_FALSE(column("header").toBool());
    give([&](ShellActions& a) { a.workInPanel = true; });
    model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
    EXPECT_FALSE(column("homeDeck").toBool()) << "the host shows the work in its own panel";
}

TEST_F(ExpandedShell, TheRowsBesideTheNotchNeedAKnownNotch) {
    give([](ShellActions& a) {
        // An empty function will do: the row asks whether the callback is set, and nothing here
        // calls it.
        a.openPrompter = [] {};
        a.topTrailing = ShellActions::HostView{};
    });
    EXPECT_FALSE(column("prompterRow").toBool());
    EXPECT_FALSE(column("topTrailing").toBool());
    EXPECT_EQ(column("topPadding").toDouble(), 8);

    // The notch is read each time the column is built.
    ShellMetrics::setNotch(QSizeF(190, 32));
    // Setting the notch does not reach the model by itself, so the column is rebuilt by hand
    // before it is read.
    expanded().refresh();
    EXPECT_TRUE(column("prompterRow").toBool());
    EXPECT_TRUE(column("topTrailing").toBool());
    // The notch's height of 32 is added to the 8 used without one; its width of 190 plays no part
    // in this padding.
    EXPECT_EQ(column("topPadding").toDouble(), 40);
    model.setPresentation(ShellPresentation::expanded(ShellRoute::chat));
    EXPECT_FALSE(column("prompterRow").toBool()) << "the home page only";
}

TEST_F(ExpandedShell, TheHeaderNamesTheScopeOrTheOpenProject) {
    model.setPresentation(ShellPresentation::expanded(ShellRoute::chat));
    EXPECT_EQ(expanded().header().value(u"subtitle"_s).toString(), u"One assistant · all projects"_s);
    EXPECT_TRUE(expanded().header().value(u"assistantMark"_s).toBool());
    // The scope is chosen in the store, and the header follows without a refresh by hand.
    store.select(ProjectScope::project(u"p1"_s, u"Offsite"_s));
    EXPECT_EQ(expanded().header().value(u"subtitle"_s).toString(), u"One assistant · Offsite"_s);

    model.setPresentation(ShellPresentation::expanded(ShellRoute::projects));
    EXPECT_EQ(expanded().header().value(u"subtitle"_s).toString(), u"Imported in place · files untouched"_s);
    // The subtitle of the projects page has three steps: the general line with no project open,
    // the project's name when the fourth argument is missing, and that argument when it is there.
    // The full path in the third argument is never shown.
    ShellData data;
    data.projectDetail = ProjectDetail(u"p1"_s, u"Offsite"_s, u"/home/me/offsite"_s, std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt, {}, {}, {});
    model.setData(data);
    EXPECT_EQ(expanded().header().value(u"subtitle"_s).toString(), u"Offsite"_s);
    data.projectDetail = ProjectDetail(u"p1"_s, u"Offsite"_s, u"/home/me/offsite"_s, u"~/offsite"_s, std::nullopt,
                                       std::nullopt, std::nullopt, {}, {}, {});
    model.setData(data);
    EXPECT_EQ(expanded().header().value(u"subtitle"_s).toString(), u"~/offsite"_s);
    EXPECT_FALSE(expanded().header().value(u"assistantMark"_s).toBool());

    model.setPresentation(ShellPresentation::expanded(ShellRoute::todo));
    EXPECT_TRUE(expanded().header().value(u"subtitle"_s).toString().isEmpty());
    EXPECT_FALSE(expanded().header().value(u"connectionRow"_s).toBool());
}

TEST_F(ExpandedShell, WhileTheUserPresentsEveryRequestIsCoveredUntilAskedAndAgainOnEachChange) {
    // A sign-in alone is covered: its code would be on a shared screen.
    give([](ShellActions& a) {
        // The request is covered even though it is the first one; the cover does not wait for a
        // change.
        a.presenting = true;
        a.signIns = {signInWaiting(u"s1"_s)};
    });
    EXPECT_TRUE(requests("covered").toBool());
    EXPECT_FALSE(requests("signIn").toBool());

    // Revealing holds for the set of ids waiting now. The presentation itself goes on.
    expanded().reveal();
    EXPECT_FALSE(requests("covered").toBool());
    EXPECT_TRUE(requests("signIn").toBool());

    // A new request brings the cover back.
    give([](ShellActions& a) {
        a.presenting = true;
        a.signIns = {signInWaiting(u"s1"_s)};
        // The sign-in was already revealed, but the set grew from s1 to s1 and a1, so both are
        // covered again and the approval's map is empty.
        a.approvals = {waitingApproval(u"a1"_s)};
    });
    EXPECT_TRUE(requests("covered").toBool());
    EXPECT_TRUE(requests("approval").toMap().isEmpty());
    expanded().reveal();
    EXPECT_EQ(requests("approval").toMap().value(u"id"_s).toString(), u"a1"_s);

    // So does one taken away.
    give([](ShellActions& a) {
        a.presenting = true;
        // Only a1 is left, which the user has already seen; the set still differs from the one
        // revealed, and that is what counts.
        a.approvals = {waitingApproval(u"a1"_s)};
    });
    EXPECT_TRUE(requests("covered").toBool());

    // Not presenting: every first card shows.
    give([](ShellActions& a) {
        // Presenting is left out and so falls back to false, which lifts the cover without a
        // reveal.
        a.signIns = {signInWaiting(u"s1"_s)};
        a.secretPrompts = {secretWaiting(u"k1"_s)};
        a.approvals = {waitingApproval(u"a1"_s), waitingApproval(u"a2"_s), waitingApproval(u"a3"_s)};
    });
    EXPECT_FALSE(requests("covered").toBool());
    EXPECT_TRUE(requests("signIn").toBool());
    EXPECT_TRUE(requests("secret").toBool());
    EXPECT_FALSE(requests("handoff").toBool());
    EXPECT_FALSE(requests("keyShare").toBool());
    // The card is for a1, and the two behind it are counted: three waiting less the one shown.
    EXPECT_EQ(requests("approval").toMap().value(u"subtitle"_s).toString(), u"+2 more waiting"_s)
        << "one card for three approvals";
}

TEST_F(ExpandedShell, CtrlReturnAnswersAPlainRequestOnlyAndNeverWhileCovered) {
    give([](ShellActions& a) { a.approvals = {waitingApproval(u"a1"_s)}; });
    expanded().answerByKeystroke(nullptr);
    // Allowed, but not for always: the keystroke grants this one time only.
    EXPECT_EQ(answers, QStringList{u"a1 1 0"_s});

    answers.clear();
    // The dollar sign and the /month each make this a payment.
    give([](ShellActions& a) { a.approvals = {waitingApproval(u"p1"_s, u"Subscribe for $9/month"_s)}; });
    expanded().answerByKeystroke(nullptr);
    // Both ways are tried before the list is checked. Had the keystroke paid as well, there would
    // be two entries instead of one.
    expanded().allow(u"p1"_s);
    EXPECT_EQ(answers, QStringList{u"p1 1 0"_s}) << "only the click pays";

    answers.clear();
    give([](ShellActions& a) {
        // Plain wording, which the keystroke would answer if the card were in view; nothing has
        // revealed it here.
        a.presenting = true;
        a.approvals = {waitingApproval(u"a1"_s)};
    });
    expanded().answerByKeystroke(nullptr);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(ExpandedShell, APromptButtonBesideAGoalIsItsSymbolAlone) {
    NowItem goal;
    goal.id = u"goal-launch"_s;
    goal.title = u"Launch"_s;
    give([&](ShellActions& a) {
        a.openPrompter = [] {};
        a.now = {goal};
    });
    // With the goal chip beside it the button gives up its word and narrows its padding from 9 to
    // 6.
    EXPECT_TRUE(expanded().prompterRow().value(u"goal"_s).toBool());
    EXPECT_TRUE(expanded().prompterRow().value(u"label"_s).toString().isEmpty());
    EXPECT_EQ(expanded().prompterRow().value(u"paddingH"_s).toDouble(), 6);
    give([&](ShellActions& a) {
        a.openPrompter = [] {};
        a.now = {goal};
        // The goal is still among the current items; turning the chip off is enough to give the
        // button its word and wider padding back.
        a.showGoalChip = false;
    });
    EXPECT_FALSE(expanded().prompterRow().value(u"goal"_s).toBool()) << "no ticker, no goal chip";
    EXPECT_EQ(expanded().prompterRow().value(u"label"_s).toString(), u"Prompter"_s);
    EXPECT_EQ(expanded().prompterRow().value(u"paddingH"_s).toDouble(), 9);
}

TEST_F(ExpandedShell, TheStripIsBuiltOnTheShellsClockAndOpensTheChat) {
    // Hands the model the base actions unchanged, so that opening the chat at the end is recorded.
    give([](ShellActions&) {});
    // Of the five pages, this is the one whose column has the strip.
    model.setPresentation(ShellPresentation::expanded(ShellRoute::projects));
    EXPECT_FALSE(expanded().turnStrip().value(u"visible"_s).toBool());
    conversationscript::say(store, u"Is the venue booked?"_s);
    EXPECT_TRUE(expanded().turnStrip().value(u"thinking"_s).toBool());
    store.setLiveStatus(u"Reading the mail"_s);
    EXPECT_EQ(expanded().turnStrip().value(u"thinkingText"_s).toString(), u"Reading the mail"_s);
    // The reply streams for c1, the question asked above. The live status is not cleared, so it
    // moves from the thinking row to the line over the answer.
    store.setStreaming(u"c1"_s, u"Yes, the loft."_s, ProjectScope::autoScope());
    EXPECT_FALSE(expanded().turnStrip().value(u"thinking"_s).toBool());
    EXPECT_EQ(expanded().turnStrip().value(u"status"_s).toString(), u"Reading the mail"_s);
    EXPECT_EQ(expanded().turnStrip().value(u"answer"_s).toString(), u"Yes, the loft."_s);
    expanded().openChat();
    EXPECT_EQ(answers, QStringList{u"route chat"_s});
}

TEST_F(ExpandedShell, AFinishedAnswerLeavesTheStripAtTheFirstBuildAfterNinetySeconds) {
    give([](ShellActions&) {});
    model.setPresentation(ShellPresentation::expanded(ShellRoute::projects));
    // The store was not given this clock, so it is set to the real time just before the answer
    // arrives. The answer's age then starts near zero and the 95 seconds below carry it past the
    // limit of 90.
    clock.setNow(QDateTime::currentDateTimeUtc());
    // No question was asked under this id, so no turn is in flight and the strip depends on the
    // answer's age alone.
    conversationscript::answer(store, u"Your invoices are filed."_s, u"news"_s);
    EXPECT_EQ(expanded().turnStrip().value(u"answer"_s).toString(), u"Your invoices are filed."_s);
    clock.advance(std::chrono::seconds(95));
    EXPECT_TRUE(expanded().turnStrip().value(u"visible"_s).toBool()) << "nothing rebuilds it when the time runs out";
    model.setPinned(true);
    // The rebuild is what compares the answer's time with the clock again; the advance alone
    // changed nothing on the page.
    expanded().refresh();
    EXPECT_FALSE(expanded().turnStrip().value(u"visible"_s).toBool());
}

// The level moves many times a second while the user speaks: it moves the
// compact orb and the home page's orb to what working every look out again
// gives, and leaves every other look alone.
TEST_F(ExpandedShell, TheVoiceLevelMovesOnlyTheTwoOrbs) {
    // The conversation and the listening state come before the spies, so their own signals are not
    // counted as moves of the level.
    conversationscript::say(store, u"What is next?"_s);
    conversationscript::answer(store, u"The **review**."_s, store.messages().constLast().clientRequestId);
    store.setVoiceListening(true);
    // A spy is a QObject and cannot be copied, so the list holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> untouched;
    for (const char* signal : {SIGNAL(frameChanged()), SIGNAL(goalChipChanged()), SIGNAL(glanceChanged())}) {
        untouched.push_back(std::make_unique<QSignalSpy>(&model, signal));
    }
    for (auto signal : {&ExpandedShellModel::columnChanged, &ExpandedShellModel::headerChanged,
                        &ExpandedShellModel::requestsChanged, &ExpandedShellModel::turnStripChanged,
                        &ExpandedShellModel::prompterRowChanged, &ExpandedShellModel::pageChanged}) {
        untouched.push_back(std::make_unique<QSignalSpy>(&expanded(), signal));
    }
    QSignalSpy compact(&model, SIGNAL(compactChanged()));
    QSignalSpy home(&expanded(), &ExpandedShellModel::homeChanged);

    store.setVoiceLevel(0.4);
    // Exactly one signal for one move: none would leave the orb still, and a second would draw it
    // twice.
    EXPECT_EQ(compact.count(), 1);
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(model.compact().value(u"level"_s).toDouble(), 0.4);
    EXPECT_EQ(expanded().home().value(u"level"_s).toDouble(), 0.4);
    for (const auto& spy : untouched) {
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    }
    // Copies from the short path that a level takes. The new data that follows makes the model
    // work its looks out again, and the two results must be equal, or the orb would jump at the
    // next refresh.
    const QVariantMap compactMoved = model.compact();
    const QVariantMap homeMoved = expanded().home();
    model.setData(ShellData{});
    EXPECT_EQ(model.compact(), compactMoved) << "as a full refresh gives it";
    EXPECT_EQ(expanded().home(), homeMoved);
}

// What one move of the voice level costs in a conversation of 400 messages.
TEST_F(ExpandedShell, Benchmark) {
    // Two hundred pairs make the 400 messages. The bold words and lists give a refresh of
    // everything real text to work through, so a level that caused one would show up in the time.
    for (int i = 0; i < 200; ++i) {
        conversationscript::say(store, u"Question %1 with **some** words"_s.arg(i));
        conversationscript::answer(store, u"Answer %1 with a list:\n- one\n- two"_s.arg(i),
                                   store.messages().constLast().clientRequestId);
    }
    store.setVoiceListening(true);
    constexpr int moves = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        // The level runs from 0.001 to 0.991 and starts over. Neighbouring values always differ,
        // also at the wrap, so no move can be skipped as unchanged.
        store.setVoiceLevel((i % 100) / 100.0 + 0.001);
    }
    // The time is printed and not checked, since it depends on the machine.
    std::printf("shell voice level: %.1f us a move in a conversation of %lld messages\n",
                double(timer.nsecsElapsed()) / moves / 1000.0, static_cast<long long>(store.messages().size()));
    // The last move has i = 1999, which gives 99 / 100 + 0.001 = 0.991. The same expression is
    // used on both sides, so the exact comparison of doubles holds.
    EXPECT_EQ(expanded().home().value(u"level"_s).toDouble(), ((moves - 1) % 100) / 100.0 + 0.001);
}
