// The welcome frame: the step count and progress, each step's title and
// footer, the moves between steps and their direction, the Return key's
// default pill and the page transition.

#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Step = MacWelcomeModel::Step;
using Account = MacWelcomeModel::Account;
using Action = WelcomeFooterAction;
using Kind = ButtonKinds::PillKind;

// Only the step is set. The account stays signed out and there are no adapters and no default, so
// a case that adds nothing else is testing those initial values.
MacWelcomeModel onStep(Step step) {
    MacWelcomeModel model;
    model.step = step;
    return model;
}

// The footer as "Text[kind, flags]" words, leading then "|" then trailing.
QStringList footerWords(const MacWelcomeModel& model) {
    // The footer is worked out from the model alone, so its cases need no frame and no host.
    const MacWelcomeFooter footer = MacWelcomeFooter::of(model);
    const auto word = [](const WelcomeFooterButton& b) {
        QString flags = b.pill == Kind::ProminentPill ? QStringLiteral("prominent") : QStringLiteral("secondary");
        // Flags are appended in a fixed order: wide, small, disabled, default, fills. The expected
        // strings have to follow it, as in "Connect[prominent disabled default]".
        if (b.wide) {
            flags += QStringLiteral(" wide");
        }
        if (b.small) {
            flags += QStringLiteral(" small");
        }
        if (!b.enabled) {
            flags += QStringLiteral(" disabled");
        }
        if (b.isDefault) {
            flags += QStringLiteral(" default");
        }
        if (b.fills) {
            flags += QStringLiteral(" fills");
        }
        return b.text + QStringLiteral("[") + flags + QStringLiteral("]");
    };
    QStringList words;
    for (const WelcomeFooterButton& b : footer.leading) {
        words << word(b);
    }
    // The bar is written even when a side is empty, so the first step, which has no Back, starts
    // with "|", and a button that changed sides would fail the comparison.
    words << QStringLiteral("|");
    for (const WelcomeFooterButton& b : footer.trailing) {
        words << word(b);
    }
    return words;
}

// With this status, a claude or codex adapter is usable as the default answer tool.
DetectedAdapter signedIn(ProviderKind provider) {
    DetectedAdapter found;
    found.provider = provider;
    found.status = AdapterDetection::verifiedSignedIn;
    return found;
}

// Plays the app around the frame. It logs the callbacks but leaves the model alone unless onSignIn
// says otherwise, so a step that changes after a press was changed by the frame.
struct Host {
    MacWelcomeModelHolder holder;
    MacWelcomeFrame frame;
    QStringList calls;
    // Runs inside the signIn callback, before press returns, so a test can act as a host that
    // changes the account at once. It does nothing until it is replaced.
    std::function<void()> onSignIn = [] {};

    explicit Host(const MacWelcomeModel& model) {
        holder.setModel(model);
        frame.setHolder(&holder);
        // The seven callbacks go by position: signIn, devSignIn, openSettings, createInvite, copy,
        // startPhone, finish. The four that do nothing here are not part of the footer; join is
        // not among the seven and is added by its builder.
        frame.setActions(MacWelcomeActions(
                             [this](SignInChoice choice) {
                                 calls << QStringLiteral("signIn ") + WireEnum<SignInChoice>::rawValue(choice);
                                 onSignIn();
                             },
                             [this] { calls << QStringLiteral("devSignIn"); }, [](const QString&) {},
                             [](const QString&) {}, [](const QString&) {}, [] {},
                             [this] { calls << QStringLiteral("finish"); })
                             .withJoin([this] { calls << QStringLiteral("join"); }));
    }
    Step step() const { return holder.model().step; }
};

}  // namespace

TEST(MacWelcomeFrame, StepCountAndProgress) {
    Host host(onStep(Step::welcome));
    EXPECT_EQ(host.frame.stepCount(), QStringLiteral("1 / 5"));
    // A capsule is bright for each step up to and including the current one, so the first step
    // already has one and the last has all five.
    EXPECT_EQ(host.frame.capsules(), (QList<double>{0.85, 0.14, 0.14, 0.14, 0.14}));
    // The step is changed through the holder, not by go, so the count and the capsules have to
    // follow the model wherever the change comes from.
    host.holder.edit([](MacWelcomeModel& m) { m.step = Step::account; });
    EXPECT_EQ(host.frame.stepCount(), QStringLiteral("2 / 5"));
    EXPECT_EQ(host.frame.capsules(), (QList<double>{0.85, 0.85, 0.14, 0.14, 0.14})) << "two bright, three dim";
    host.holder.edit([](MacWelcomeModel& m) { m.step = Step::ready; });
    EXPECT_EQ(host.frame.stepCount(), QStringLiteral("5 / 5"));
    EXPECT_EQ(host.frame.capsules(), (QList<double>{0.85, 0.85, 0.85, 0.85, 0.85}));
}

TEST(MacWelcomeFrame, PagesAndTheirTitles) {
    struct Case {
        Step step;
        MacWelcomeFrame::Page page;
        QString title;
        QString subtitle;
    };
    // The first and last steps expect an empty title and subtitle. A step added to the model needs
    // a row here, as nothing in the loop notices one that is missing.
    const Case cases[] = {
        {Step::welcome, MacWelcomeFrame::Page::Welcome, {}, {}},
        {Step::account, MacWelcomeFrame::Page::Account, QStringLiteral("Connect this computer"),
         QStringLiteral("Use an invite to join your team, or start with local tools.")},
        {Step::ai, MacWelcomeFrame::Page::Tools, QStringLiteral("Installed tools"),
         QStringLiteral("Choose which installed tool should answer by default.")},
        {Step::permissions, MacWelcomeFrame::Page::Permissions, QStringLiteral("Permissions"),
         QStringLiteral("All optional. Status is read from your system.")},
        {Step::ready, MacWelcomeFrame::Page::Ready, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.step));
        // A new host for each case, so that nothing carries over from the step before.
        Host host(onStep(c.step));
        EXPECT_EQ(host.frame.page(), c.page);
        EXPECT_EQ(host.frame.title(), c.title);
        EXPECT_EQ(host.frame.subtitle(), c.subtitle);
    }
}

TEST(MacWelcomeFrame, FooterOfEachStep) {
    struct Case {
        const char* name;
        MacWelcomeModel model;
        QStringList words;
    };
    // The account and the typed code are set together, because the choice between Connect and
    // Continue depends on both.
    const auto account = [](Account::Value value, const QString& code = {}) {
        MacWelcomeModel model = onStep(Step::account);
        model.account = std::move(value);
        model.joinCode = code;
        return model;
    };
    MacWelcomeModel checking = onStep(Step::ai);
    checking.checkingAdapters = true;
    // No default and no check running: this is the state that brings up "Set up later". A running
    // check or a usable default takes that button away.
    MacWelcomeModel noTool = onStep(Step::ai);
    MacWelcomeModel usable = onStep(Step::ai);
    // A usable default takes both lines: primary names the tool, and an adapter of that tool has a
    // verified sign-in.
    usable.adapters = {signedIn(ProviderKind::claude)};
    usable.primary = ProviderKind::claude;
    // On the account step a code of spaces and line breaks counts as none, so a connected account
    // gets Continue with "  \n " but Connect with "abc". Signed out or failed, "Use offline" is
    // offered too, and Connect needs a code to be enabled. While working, both buttons stay in
    // place but are disabled, and the text becomes "Connecting…".
    const Case cases[] = {
        {"welcome", onStep(Step::welcome), {"|", "Get started[prominent wide default fills]"}},
        {"account failed, no code",
         account(Account::Failed{QStringLiteral("No")}),
         {"Back[secondary]", "|", "Use offline[secondary small]", "Connect[prominent disabled default]"}},
        {"account working",
         account(Account::Working{QStringLiteral("…")}, QStringLiteral("abc")),
         {"Back[secondary]", "|", "Use offline[secondary small disabled]",
          "Connecting\u2026[prominent disabled default]"}},
        {"connected with a code of spaces",
         account(Account::Connected{QStringLiteral("Ada"), {}}, QStringLiteral("  \n ")),
         {"Back[secondary]", "|", "Continue[prominent default]"}},
        {"connected with a code",
         account(Account::Connected{QStringLiteral("Ada"), {}}, QStringLiteral("abc")),
         {"Back[secondary]", "|", "Connect[prominent default]"}},
        {"local", account(Account::Local{}), {"Back[secondary]", "|", "Continue[prominent default]"}},
        {"signed out with a code",
         account(Account::SignedOut{}, QStringLiteral("abc")),
         {"Back[secondary]", "|", "Use offline[secondary small]", "Connect[prominent default]"}},
        {"tools, checking", checking, {"Back[secondary]", "|", "Continue[prominent disabled default]"}},
        {"tools, no usable default",
         noTool,
         {"Back[secondary]", "|", "Set up later[secondary]", "Continue[prominent disabled default]"}},
        {"tools, a usable default", usable, {"Back[secondary]", "|", "Continue[prominent default]"}},
        {"permissions", onStep(Step::permissions), {"Back[secondary]", "|", "Continue[prominent default]"}},
        {"ready", onStep(Step::ready), {"|", "Open Helvane[prominent wide default fills]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so an extra button, a changed order or a wrong side fails as
        // surely as a wrong text.
        EXPECT_EQ(footerWords(c.model), c.words);
    }
}

TEST(MacWelcomeFrame, GoMovesWithinTheStepsAndKeepsItsDirection) {
    Host host(onStep(Step::welcome));
    QSignalSpy stepChanged(&host.frame, &MacWelcomeFrame::stepChanged);
    // Step 0 has nothing before it, so the move is refused without a signal, yet the direction
    // reads as backwards.
    host.frame.go(-1);
    EXPECT_EQ(host.step(), Step::welcome);
    EXPECT_FALSE(host.frame.forward());
    EXPECT_EQ(stepChanged.count(), 0);
    host.frame.go(2);
    EXPECT_EQ(host.step(), Step::ai);
    EXPECT_TRUE(host.frame.forward());
    // A jump from step 0 to step 2 is one change of the model, so it gives one signal and not one
    // for each step passed.
    EXPECT_EQ(stepChanged.count(), 1);
    // A move is refused, not cut short: 2 + 3 is 5, beyond the last step 4, so the step stays at
    // ai instead of stopping at ready.
    host.frame.go(3);
    EXPECT_EQ(host.step(), Step::ai) << "past the last step";
    host.holder.edit([](MacWelcomeModel& m) { m.step = Step::ready; });
    host.frame.go(1);
    EXPECT_EQ(host.step(), Step::ready);
    // From ready, 4 - 4 is 0, which is still in range, so the whole way back is allowed in one
    // move.
    host.frame.go(-4);
    EXPECT_EQ(host.step(), Step::welcome);
    host.frame.go(0);
    EXPECT_FALSE(host.frame.forward()) << "no move counts as backwards";
}

TEST(MacWelcomeFrame, TheTransitionSlidesByDirectionAndCrossFadesUnderReduceMotion) {
    Host host(onStep(Step::account));
    // Back is pressed by its action and not through go, so the direction is shown to come from the
    // button. press takes a plain int, hence the cast.
    host.frame.press(int(Action::back));
    EXPECT_EQ(host.step(), Step::welcome);
    // The two offsets have opposite signs so that both pages travel the same way: after Back one
    // enters from -18 while the other leaves towards 18.
    EXPECT_EQ(host.frame.enterOffset(), -18) << "after Back the page comes from the left";
    EXPECT_EQ(host.frame.exitOffset(), 18) << "and the leaving one goes to the right";
    EXPECT_EQ(host.frame.stepMotion(), Motion::spring(0.34, 0.92));
    host.frame.press(int(Action::getStarted));
    // A forward move turns both signs round.
    EXPECT_EQ(host.frame.enterOffset(), 18);
    EXPECT_EQ(host.frame.exitOffset(), -18);
    // No step changes after this line. The offsets and the motion are worked out from the flag, so
    // they drop to 0 for the move already made.
    host.frame.setReduceMotion(true);
    EXPECT_TRUE(host.frame.crossFade());
    EXPECT_EQ(host.frame.enterOffset(), 0);
    EXPECT_EQ(host.frame.exitOffset(), 0);
    EXPECT_TRUE(host.frame.stepMotion().animated) << "the pages still fade";
    EXPECT_EQ(host.frame.stepMotion().response, 0) << "but on no spring";
    // Reduce motion is still on, and a static render overrides it: even the fade is gone.
    host.frame.setStaticRender(true);
    EXPECT_FALSE(host.frame.stepMotion().animated);
}

// The frame calls signIn first and then decides by the account the host has left in the model.
// Local lets it move on; an unchanged failure keeps it on the account step.
TEST(MacWelcomeFrame, UseOfflineMovesOnOnlyWhenTheHostWentLocal) {
    for (const bool goesLocal : {true, false}) {
        SCOPED_TRACE(goesLocal ? "the host sets local" : "the host does not");
        MacWelcomeModel model = onStep(Step::account);
        // A failed account is one whose footer offers "Use offline" enabled. Without that the
        // press would be ignored and the callback would never run.
        model.account = Account::Failed{QStringLiteral("Server not reachable")};
        Host host(model);
        // Set after construction, because the lambda edits the holder of the very host it belongs
        // to.
        host.onSignIn = [&] {
            if (goesLocal) {
                host.holder.edit([](MacWelcomeModel& m) { m.account = Account::Local{}; });
            }
        };
        host.frame.press(int(Action::useOffline));
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("signIn local")});
        EXPECT_EQ(host.step(), goesLocal ? Step::ai : Step::account);
    }
}

TEST(MacWelcomeFrame, ConnectCallsJoinAndNeverMoves) {
    MacWelcomeModel model = onStep(Step::account);
    model.account = Account::Connected{QStringLiteral("Ada"), {}};
    model.joinCode = QStringLiteral("abc");
    Host host(model);
    // pressDefault stands for the Return key and tells whether a button took it. The account is
    // connected, so the step could continue, but the typed code makes Connect the default button
    // and Return joins.
    EXPECT_TRUE(host.frame.pressDefault());
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("join")});
    // Joining is left to the host, and the frame waits on the step for what the host writes.
    EXPECT_EQ(host.step(), Step::account);
    host.holder.edit([](MacWelcomeModel& m) { m.joinCode.clear(); });
    EXPECT_TRUE(host.frame.pressDefault());
    EXPECT_EQ(host.step(), Step::ai) << "with no code typed, Return continues";
}

TEST(MacWelcomeFrame, ADisabledOrHiddenPillDoesNothing) {
    MacWelcomeModel model = onStep(Step::account);
    // This state covers both ways to be refused: Connect and "Use offline" are in the footer but
    // disabled, while Continue and finish are not in it at all.
    model.account = Account::Working{QStringLiteral("Joining…")};
    model.joinCode = QStringLiteral("abc");
    Host host(model);
    EXPECT_FALSE(host.frame.pressDefault()) << "Connecting… is disabled";
    // press is given the actions directly, as a late click might do, and has to check each against
    // the current footer.
    host.frame.press(int(Action::useOffline));
    host.frame.press(int(Action::connect));
    host.frame.press(int(Action::continueOn));
    host.frame.press(int(Action::finish));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(host.step(), Step::account);
}

TEST(MacWelcomeFrame, SetUpLaterClearsTheDefaultAndMovesOn) {
    MacWelcomeModel model = onStep(Step::ai);
    // gemini has no adapter here and would not be usable with one, so the footer disables Continue
    // and offers "Set up later".
    model.primary = ProviderKind::gemini;
    Host host(model);
    EXPECT_FALSE(host.frame.pressDefault()) << "no usable default tool";
    host.frame.press(int(Action::setUpLater));
    EXPECT_EQ(host.step(), Step::permissions);
    // The unusable default is dropped with the move, so it does not stay in the model as the
    // user's choice.
    EXPECT_FALSE(host.holder.model().primary.has_value());
    EXPECT_TRUE(host.frame.pressDefault());
    EXPECT_EQ(host.step(), Step::ready);
    // On the last step the default button calls the host's finish; closing the welcome is up to
    // the host.
    EXPECT_TRUE(host.frame.pressDefault());
    EXPECT_EQ(host.step(), Step::ready) << "the last step stays";
    // A single entry also shows that "Set up later" and the Continue after it made no call to the
    // host.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("finish")});
}

TEST(MacWelcomeFrame, TheFooterFollowsTheHostsWrites) {
    MacWelcomeModel model = onStep(Step::ai);
    model.checkingAdapters = true;
    Host host(model);
    QSignalSpy footerChanged(&host.frame, &MacWelcomeFrame::footerChanged);
    EXPECT_FALSE(host.frame.footer().button(Action::setUpLater).has_value());
    host.holder.edit([](MacWelcomeModel& m) { m.checkingAdapters = false; });
    // One signal for one write: the end of the check adds "Set up later" to the footer, while
    // Continue stays disabled because there is still no default.
    EXPECT_EQ(footerChanged.count(), 1);
    EXPECT_TRUE(host.frame.footer().button(Action::setUpLater).has_value()) << "checking ended with no default";
    // The model does change here, but the footer worked out from it is equal to the one before, so
    // no second signal is sent.
    host.holder.edit([](MacWelcomeModel& m) { m.joinName = QStringLiteral("Ada"); });
    EXPECT_EQ(footerChanged.count(), 1) << "a change the footer does not show";
}

TEST(MacWelcomeFrame, AHostGoneLeavesAFreshModel) {
    // Held by pointer so that the test can destroy the holder while the frame that points to it
    // lives on.
    auto holder = std::make_unique<MacWelcomeModelHolder>();
    holder->setModel(onStep(Step::permissions));
    MacWelcomeFrame frame;
    frame.setHolder(holder.get());
    EXPECT_EQ(frame.step(), int(Step::permissions));
    holder.reset();
    // The frame must not read the destroyed holder. It falls back to a model with the initial
    // values, whose step is welcome.
    EXPECT_EQ(frame.step(), int(Step::welcome));
    // Moves still work with no holder, so the fallback is a model the frame can write to and not
    // just a fixed answer.
    frame.go(1);
    EXPECT_EQ(frame.step(), int(Step::account));
}
