// The welcome model's continue rule, its installed tools, its steps by raw
// value, the callback record's builders, and the shared holder that tells
// only real changes.

#include "HelvaneUI/welcome/MacWelcomeModel.h"
#include "HelvaneUI/welcome/MacWelcomeActions.h"
#include "HelvaneUI/welcome/MacWelcomeModelHolder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Step = MacWelcomeModel::Step;
using Account = MacWelcomeModel::Account;

// The source is the same in each adapter built here, so when two of them compare as different, the
// provider or the status is the reason.
DetectedAdapter adapter(ProviderKind provider, AdapterDetection status) {
    DetectedAdapter found;
    found.provider = provider;
    found.status = status;
    found.source = QStringLiteral("PATH");
    return found;
}

MacWelcomeModel modelOnStep(Step step) {
    MacWelcomeModel model;
    model.step = step;
    return model;
}

}  // namespace

TEST(MacWelcomeModel, StartsAtItsInitialValues) {
    const MacWelcomeModel model;
    EXPECT_EQ(model.step, Step::welcome);
    // Account::Value is a variant, so the expected case is wrapped in it to give both sides of the
    // comparison one type.
    EXPECT_EQ(model.account, Account::Value(Account::SignedOut{}));
    EXPECT_FALSE(model.devSignInAvailable);
    EXPECT_TRUE(model.joinName.isEmpty() && model.joinCode.isEmpty() && model.serverHost.isEmpty());
    EXPECT_FALSE(model.useCustomServer);
    EXPECT_TRUE(model.adapters.isEmpty());
    EXPECT_FALSE(model.checkingAdapters);
    EXPECT_FALSE(model.primary.has_value());
    EXPECT_TRUE(model.enabled.isEmpty() && model.permissions.isEmpty());
    EXPECT_EQ(model.invite, MacWelcomeModel::Invite::Value(MacWelcomeModel::Invite::None{}));
    EXPECT_EQ(model.phone, MacWelcomeModel::PhoneLink::Value(MacWelcomeModel::PhoneLink::None{}));
    EXPECT_EQ(model.openShortcut, QStringLiteral("Ctrl+Alt+Space")) << "the key the app binds by default";
}

TEST(MacWelcomeModel, TheAccountStepContinuesOnceConnectedOrLocal) {
    struct Case {
        const char* name;
        Account::Value account;
        bool canContinue;
    };
    // The case decides, not its contents: Connected with no name and no team still continues,
    // while a Failed or Working with a text does not.
    const Case cases[] = {
        {"signed out", Account::SignedOut{}, false},
        {"working", Account::Working{QStringLiteral("Joining…")}, false},
        {"unavailable", Account::Unavailable{QStringLiteral("Not set up")}, false},
        {"failed", Account::Failed{QStringLiteral("Code expired")}, false},
        {"local", Account::Local{}, true},
        {"connected", Account::Connected{QStringLiteral("Ada"), QStringLiteral("Team")}, true},
        {"connected, empty", Account::Connected{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MacWelcomeModel model = modelOnStep(Step::account);
        model.account = c.account;
        // The typed code is the footer's concern, not the rule's.
        model.joinCode = QStringLiteral("ABC");
        EXPECT_EQ(model.canContinue(), c.canContinue);
        // connected() is narrower than canContinue(): a local account may go on but is not
        // connected.
        EXPECT_EQ(model.connected(), std::holds_alternative<Account::Connected>(c.account));
    }
}

TEST(MacWelcomeModel, AccountsInviteAndPhoneCompareByCaseAndPayload) {
    EXPECT_EQ(Account::Value(Account::Working{QStringLiteral("a")}),
              Account::Value(Account::Working{QStringLiteral("a")}));
    // Both hold the same text "a", so only the case can make them differ.
    EXPECT_NE(Account::Value(Account::Working{QStringLiteral("a")}),
              Account::Value(Account::Failed{QStringLiteral("a")}));
    // Here the case and the first field agree, so the second field alone has to count.
    EXPECT_NE(Account::Value(Account::Connected{QStringLiteral("a"), QStringLiteral("b")}),
              Account::Value(Account::Connected{QStringLiteral("a"), QStringLiteral("c")}));
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    // The same moment written one hour ahead of UTC: the clock reading differs but the instant
    // does not.
    const QDateTime sameInstant = utc.toOffsetFromUtc(3600);
    using Invite = MacWelcomeModel::Invite;
    EXPECT_EQ(Invite::Value(Invite::Created{QStringLiteral("l"), utc}),
              Invite::Value(Invite::Created{QStringLiteral("l"), sameInstant}))
        << "a date compares by its instant";
    // One second apart is already a different invite, so a renewed date is noticed as a change.
    EXPECT_NE(Invite::Value(Invite::Created{QStringLiteral("l"), utc}),
              Invite::Value(Invite::Created{QStringLiteral("l"), utc.addSecs(1)}));
    using Phone = MacWelcomeModel::PhoneLink;
    EXPECT_EQ(Phone::Value(Phone::Offer{QStringLiteral("q"), utc}),
              Phone::Value(Phone::Offer{QStringLiteral("q"), sameInstant}));
    // Two cases with no contents at all still have to differ, or the move from None to Loading
    // would go unnoticed.
    EXPECT_NE(Phone::Value(Phone::None{}), Phone::Value(Phone::Loading{}));
}

// The rule has three parts: no check is running, a default is set, and an adapter of that very
// provider has a verified sign-in. On top of that the provider has to be one that can answer, as
// claude and codex can and gemini cannot.
TEST(MacWelcomeModel, TheToolStepNeedsAUsableDefault) {
    struct Case {
        const char* name;
        std::optional<ProviderKind> primary;
        QList<DetectedAdapter> adapters;
        bool checking;
        bool canContinue;
    };
    const DetectedAdapter claudeSignedIn = adapter(ProviderKind::claude, AdapterDetection::verifiedSignedIn);
    // The two claude adapters show that the search goes on past the first match: the first needs a
    // sign-in and the second is verified, so the result is true. With codex as the default and
    // only claude signed in it is false, because another tool's sign-in does not count.
    const Case cases[] = {
        {"a verified gemini is not usable",
         ProviderKind::gemini,
         {adapter(ProviderKind::gemini, AdapterDetection::verifiedSignedIn)},
         false,
         false},
        {"the second of two claude adapters counts",
         ProviderKind::claude,
         {adapter(ProviderKind::claude, AdapterDetection::signInRequired), claudeSignedIn},
         false,
         true},
        {"checking", ProviderKind::claude, {claudeSignedIn}, true, false},
        {"no default", std::nullopt, {claudeSignedIn}, false, false},
        {"a default with no adapter", ProviderKind::codex, {claudeSignedIn}, false, false},
        {"codex signed in",
         ProviderKind::codex,
         {adapter(ProviderKind::codex, AdapterDetection::verifiedSignedIn)},
         false,
         true},
        {"codex needing sign-in",
         ProviderKind::codex,
         {adapter(ProviderKind::codex, AdapterDetection::signInRequired)},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MacWelcomeModel model = modelOnStep(Step::ai);
        model.primary = c.primary;
        model.adapters = c.adapters;
        model.checkingAdapters = c.checking;
        EXPECT_EQ(model.canContinue(), c.canContinue);
    }
}

TEST(MacWelcomeModel, TheOtherStepsAlwaysContinue) {
    for (const Step step : {Step::welcome, Step::permissions, Step::ready}) {
        SCOPED_TRACE(int(step));
        MacWelcomeModel model = modelOnStep(step);
        // These three lines set what would block the account or the tool step: a running check, an
        // account still working and a default that is not usable. The other steps look at none of
        // it.
        model.checkingAdapters = true;
        model.account = Account::Working{QStringLiteral("…")};
        model.primary = ProviderKind::gemini;
        EXPECT_TRUE(model.canContinue());
    }
}

TEST(MacWelcomeModel, InstalledAdaptersKeepTheirOrderAndLeaveOutMissingOnes) {
    MacWelcomeModel model;
    // The missing tool comes first, so the result cannot be right by merely taking the front of
    // the list.
    model.adapters = {adapter(ProviderKind::claude, AdapterDetection::notInstalled),
                      adapter(ProviderKind::codex, AdapterDetection::detected)};
    EXPECT_EQ(model.installedAdapters(), QList<DetectedAdapter>{model.adapters[1]});
    model.adapters.append(adapter(ProviderKind::gemini, AdapterDetection::unknown));
    // An adapter of unknown status is kept too: the filter drops the status notInstalled and does
    // not ask for a proven install. The two that remain are in the order in which they were added.
    EXPECT_EQ(model.installedAdapters(), (QList<DetectedAdapter>{model.adapters[1], model.adapters[2]}));
}

TEST(MacWelcomeModel, StepsByRawValue) {
    // The raw value, stepFromRaw and the position in allSteps have to agree, since the raw value
    // serves as the index below. A new step changes the bound here and the first refused value
    // after the loop.
    for (int raw = 0; raw <= 4; ++raw) {
        // Asserted, because the next line dereferences the optional.
        ASSERT_TRUE(MacWelcomeModel::stepFromRaw(raw).has_value());
        EXPECT_EQ(int(*MacWelcomeModel::stepFromRaw(raw)), raw);
        EXPECT_EQ(int(MacWelcomeModel::allSteps()[size_t(raw)]), raw) << "in declaration order";
    }
    // The values just outside the range on both sides give an empty optional, not the nearest
    // step.
    EXPECT_FALSE(MacWelcomeModel::stepFromRaw(5).has_value());
    EXPECT_FALSE(MacWelcomeModel::stepFromRaw(-1).has_value());
}

TEST(MacWelcomeActions, UnsetCallbacksDoNothingAndBuildersReplaceOneField) {
    // The callbacks capture this list by reference, so the actions and the copies built from them
    // write to one log. It is declared first so that it outlives them.
    QStringList calls;
    const MacWelcomeActions actions(
        [&](SignInChoice choice) { calls << QStringLiteral("signIn ") + WireEnum<SignInChoice>::rawValue(choice); },
        [&] { calls << QStringLiteral("devSignIn"); },
        [&](const QString& id) { calls << QStringLiteral("openSettings ") + id; },
        [&](const QString& text) { calls << QStringLiteral("createInvite ") + text; },
        [&](const QString& text) { calls << QStringLiteral("copy ") + text; },
        [&] { calls << QStringLiteral("startPhone"); }, [&] { calls << QStringLiteral("finish"); });
    // These five have no place in the constructor and were not set by a builder, yet calling them
    // must be harmless.
    actions.join();
    actions.retry();
    actions.checkProviders();
    actions.signInProvider(ProviderKind::codex);
    actions.refreshPermissions();
    EXPECT_TRUE(calls.isEmpty()) << "the five unset callbacks do nothing";

    // withJoin returns a new record and leaves the one it was called on unchanged, so its result
    // has to be kept.
    const MacWelcomeActions joined = actions.withJoin([&] { calls << QStringLiteral("join"); });
    actions.join();
    EXPECT_TRUE(calls.isEmpty()) << "the receiver is left alone";
    // All twelve callbacks are called and eight entries follow: join, and the seven from the
    // constructor that the copy has to carry over. The four still unset stay silent.
    joined.join();
    joined.retry();
    joined.checkProviders();
    joined.signInProvider(ProviderKind::claude);
    joined.refreshPermissions();
    joined.signIn(SignInChoice::local);
    joined.devSignIn();
    joined.openSettings(QStringLiteral("runner"));
    joined.createInvite(QStringLiteral("p"));
    joined.copy(QStringLiteral("c"));
    joined.startPhone();
    joined.finish();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("join"), QStringLiteral("signIn local"), QStringLiteral("devSignIn"),
                                  QStringLiteral("openSettings runner"), QStringLiteral("createInvite p"),
                                  QStringLiteral("copy c"), QStringLiteral("startPhone"), QStringLiteral("finish")}));

    calls.clear();
    // Built from actions, not from joined, so join is unset again. Each builder has to keep what
    // the one before it set: of the five calls below, four leave an entry.
    const MacWelcomeActions chained = actions.withRetry([&] { calls << QStringLiteral("retry"); })
                                          .withProviderCheck([&] { calls << QStringLiteral("check"); })
                                          .withProviderSignIn([&](ProviderKind kind) { calls << kind.rawValue(); })
                                          .withPermissionCheck([&] { calls << QStringLiteral("permissions"); });
    chained.join();
    chained.retry();
    chained.checkProviders();
    chained.signInProvider(ProviderKind::codex);
    chained.refreshPermissions();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("retry"), QStringLiteral("check"), QStringLiteral("codex"),
                                  QStringLiteral("permissions")}));
}

TEST(MacWelcomeModelHolder, TellsOnlyRealChanges) {
    MacWelcomeModelHolder holder;
    QSignalSpy changed(&holder, &MacWelcomeModelHolder::modelChanged);
    // A new holder already has a model with the initial values, so setting another such model is
    // no change.
    holder.setModel(MacWelcomeModel());
    // The edit does assign a field, but the value is the one it had. The holder compares the model
    // before and after instead of taking an edit for a change.
    holder.edit([](MacWelcomeModel& model) { model.account = MacWelcomeModel::Account::SignedOut{}; });
    EXPECT_EQ(changed.count(), 0);
    holder.edit([](MacWelcomeModel& model) { model.joinCode = QStringLiteral("X"); });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(holder.model().joinCode, QStringLiteral("X"));
    // A copy of the current model. Setting it back unchanged must stay silent, or a host that
    // writes its whole state each time would cause updates for nothing.
    MacWelcomeModel same = holder.model();
    holder.setModel(same);
    EXPECT_EQ(changed.count(), 1);
    // Changing the copy does not reach the holder; only the setModel after it does. The set of
    // enabled tools thus has to be part of the comparison.
    same.enabled.insert(ProviderKind::claude);
    holder.setModel(same);
    EXPECT_EQ(changed.count(), 2);
    same.invite = MacWelcomeModel::Invite::Creating{};
    holder.setModel(same);
    EXPECT_EQ(changed.count(), 3) << "even the fields the pages never read";
}
