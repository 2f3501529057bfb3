// The account step: which join fields, server row, code help and status
// card a model shows, the label of an invitation's server as the real join
// parser reads each paste, and what each control writes or calls.

#include "HelvaneUI/welcome/AccountStepModel.h"

#include <gtest/gtest.h>

namespace {

using Account = MacWelcomeModel::Account;
using Tint = MacWelcomeLooks::Tint;

// The checks run at two levels. AccountStepContent::of turns a model and the open state of the
// code help into what shows, and the table tests compare that with expected words, cards or
// labels. The control tests build an AccountHost, act through its step, and read the effect back
// from the holder's model, the frame, the new content or the recorded host calls. Both levels
// start from a model made here, on the account step with the default server address.
MacWelcomeModel onAccount(Account::Value account, const QString& code = {}) {
    MacWelcomeModel model;
    model.step = MacWelcomeModel::Step::account;
    model.account = std::move(account);
    model.joinCode = code;
    model.serverHost = QStringLiteral("https://connect.helvane.example");
    return model;
}

// The content as the words of what shows, in the step's order.
QStringList shown(const AccountStepContent& c) {
    QStringList words;
    // The name, the server row and the code help belong to the join fields, so they are read
    // inside this block. The local edition, which has no join fields, gives just its card and the
    // developer sign-in.
    if (c.joinFieldsShown) {
        words << QStringLiteral("code");
        if (c.nameShown) {
            words << QStringLiteral("name");
        }
        if (c.serverFieldShown) {
            words << QStringLiteral("server field");
        }
        // The content's own wording goes into the list here, so the expected words check the text
        // of the choice as well as its presence.
        if (c.serverChoiceShown) {
            words << c.serverChoice;
        }
        // An empty label means that the paste names no server; there is no separate flag for it.
        if (!c.invitationServer.isEmpty()) {
            words << c.invitationServer;
        }
        if (c.codeHelpButtonShown) {
            words << c.codeHelpButton;
        }
        if (c.codeHelpShown) {
            words << QStringLiteral("help");
        }
    }
    if (c.working()) {
        words << QStringLiteral("spinner ") + c.workingMessage;
    }
    if (c.cardShown()) {
        words << QStringLiteral("card ") + c.card.title;
    }
    if (c.retryShown) {
        words << QStringLiteral("retry");
    }
    if (c.devSignInShown) {
        words << QStringLiteral("dev");
    }
    return words;
}

// The step reads the frame and the frame reads the holder, each through a pointer. The members are
// declared in that order, so they are destroyed the other way round and no pointer outlives its
// target. The callbacks capture this, so a host must stay where it was built.
struct AccountHost {
    MacWelcomeModelHolder holder;
    MacWelcomeFrame frame;
    AccountStepModel step;
    QStringList calls;

    explicit AccountHost(const MacWelcomeModel& model) {
        holder.setModel(model);
        frame.setHolder(&holder);
        // Developer sign-in, copy and retry leave a word in calls, and the remaining actions do
        // nothing. The order of that list is therefore the order in which the host was called.
        frame.setActions(MacWelcomeActions([](SignInChoice) {}, [this] { calls << QStringLiteral("devSignIn"); },
                                           [](const QString&) {}, [](const QString&) {},
                                           [this](const QString& text) { calls << QStringLiteral("copy ") + text; },
                                           [] {}, [] {})
                             .withRetry([this] { calls << QStringLiteral("retry"); }));
        step.setFrame(&frame);
    }
};

}  // namespace

TEST(AccountStep, WhatEachAccountStateShows) {
    const QString invitation = QStringLiteral("https://team.example/join/abc123");
    struct Case {
        const char* what;
        MacWelcomeModel model;
        // Whether the user has opened the code help. It is passed next to the model because it is
        // not part of it.
        bool help;
        QStringList words;
    };
    MacWelcomeModel localWithDev = onAccount(Account::Local{});
    localWithDev.devSignInAvailable = true;
    MacWelcomeModel connectedBare =
        onAccount(Account::Connected{QStringLiteral("Ada"), QStringLiteral("Team")}, QStringLiteral("abc123"));
    // The sign-in is made available on purpose, so its absence from the expected words comes from
    // the connected state and not from the model's flag.
    connectedBare.devSignInAvailable = true;
    MacWelcomeModel slashOnly = onAccount(Account::Connected{QStringLiteral("Ada"), {}},
                                          QStringLiteral("https://connect.helvane.example/join/abc123"));
    // The invitation names the same address without the final slash. The two are compared as they
    // stand, so this counts as another server and the name is asked for.
    slashOnly.serverHost = QStringLiteral("https://connect.helvane.example/");
    // A copy that differs by that one slash: now the addresses match and the name field goes away.
    MacWelcomeModel sameServer = slashOnly;
    sameServer.serverHost = QStringLiteral("https://connect.helvane.example");
    MacWelcomeModel selfHosted = onAccount(Account::Connected{QStringLiteral("Ada"), {}}, QStringLiteral("abc123"));
    selfHosted.useCustomServer = true;
    // The self-hosted choice stays set in the model while the invitation hides it. With the
    // invitation's code the words hold the label and neither the server field nor the choice.
    MacWelcomeModel invitedWhileCustom = onAccount(Account::SignedOut{}, invitation);
    invitedWhileCustom.useCustomServer = true;
    // Only the code changes in this copy. The server field returns without a new choice, which
    // shows that the invitation covered the flag and did not clear it.
    MacWelcomeModel backToBare = invitedWhileCustom;
    backToBare.joinCode = QStringLiteral("abc123");
    MacWelcomeModel failed = onAccount(Account::Failed{QStringLiteral("The server did not answer.")});
    failed.devSignInAvailable = true;

    const std::vector<Case> cases = {
        {"local: the card alone, with the developer sign-in",
         localWithDev,
         true,
         {QStringLiteral("card Local edition"), QStringLiteral("dev")}},
        {"signed out with no code",
         onAccount(Account::SignedOut{}),
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("Self-hosted server\u2026"),
          QStringLiteral("Need a code?")}},
        {"connected with a bare code: no name, no help even when open, no developer sign-in",
         connectedBare,
         true,
         {QStringLiteral("code"), QStringLiteral("Self-hosted server\u2026"), QStringLiteral("card Signed in as Ada")}},
        {"a server that differs only by a trailing slash asks for the name",
         slashOnly,
         false,
         {QStringLiteral("code"), QStringLiteral("name"),
          QStringLiteral("Invitation server \u00B7 connect.helvane.example"), QStringLiteral("card Signed in as Ada")}},
        {"the server in use knows the name",
         sameServer,
         false,
         {QStringLiteral("code"), QStringLiteral("Invitation server \u00B7 connect.helvane.example"),
          QStringLiteral("card Signed in as Ada")}},
        {"a self-hosted server asks for the name",
         selfHosted,
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("server field"),
          QStringLiteral("Use default server"), QStringLiteral("card Signed in as Ada")}},
        {"an invitation's server wins over the self-hosted choice",
         invitedWhileCustom,
         true,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("Invitation server \u00B7 team.example"),
          QStringLiteral("Hide help"), QStringLiteral("help")}},
        {"a bare code again brings the choice back as it was",
         backToBare,
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("server field"),
          QStringLiteral("Use default server"), QStringLiteral("Need a code?")}},
        {"working: the spinner and the message",
         onAccount(Account::Working{QStringLiteral("Joining your team\u2026")}),
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("Self-hosted server\u2026"),
          QStringLiteral("Need a code?"), QStringLiteral("spinner Joining your team\u2026")}},
        {"failed: the card and the retry",
         failed,
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("Self-hosted server\u2026"),
          QStringLiteral("Need a code?"), QStringLiteral("card Couldn't sign in"), QStringLiteral("retry"),
          QStringLiteral("dev")}},
        {"unavailable: the card, no retry",
         onAccount(Account::Unavailable{QStringLiteral("Soon.")}),
         false,
         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("Self-hosted server\u2026"),
          QStringLiteral("Need a code?"), QStringLiteral("card Not available yet")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole list is compared, so a part that shows when it should not fails the case just
        // as a missing one does.
        EXPECT_EQ(shown(AccountStepContent::of(c.model, c.help)), c.words);
    }
}

TEST(AccountStep, TheStatusCardOfEachCase) {
    struct Case {
        Account::Value account;
        WelcomeCard card;
    };
    // A failure and an unavailable account have a fixed title and carry their message as the
    // detail. A connected account builds the title from the person's name and puts the team below
    // it.
    const std::vector<Case> cases = {
        {Account::Connected{QStringLiteral("Ada Lovelace"), QStringLiteral("Helvane team")},
         {QStringLiteral("checkmark.circle.fill"), Tint::Success, QStringLiteral("Signed in as Ada Lovelace"),
          QStringLiteral("Helvane team")}},
        {Account::Unavailable{QStringLiteral("Accounts open next week.")},
         {QStringLiteral("info.circle.fill"), Tint::Warning, QStringLiteral("Not available yet"),
          QStringLiteral("Accounts open next week.")}},
        {Account::Failed{QStringLiteral("The code has expired.")},
         {QStringLiteral("exclamationmark.triangle.fill"), Tint::Error, QStringLiteral("Couldn't sign in"),
          QStringLiteral("The code has expired.")}},
        {Account::Local{},
         {QStringLiteral("desktopcomputer"), Tint::Secondary, QStringLiteral("Local edition"),
          QStringLiteral("Only this computer. You can sign in later.")}},
    };
    for (const Case& c : cases) {
        const AccountStepContent content = AccountStepContent::of(onAccount(c.account), false);
        EXPECT_TRUE(content.cardShown());
        // The expected title is printed on failure, since these cases have no name of their own.
        EXPECT_EQ(content.card, c.card) << c.card.title.toStdString();
    }
    // The two remaining states have no card: signed out has nothing to report, and working shows
    // the spinner instead.
    EXPECT_FALSE(AccountStepContent::of(onAccount(Account::SignedOut{}), false).cardShown());
    EXPECT_FALSE(AccountStepContent::of(onAccount(Account::Working{QStringLiteral("…")}), false).cardShown());
}

TEST(AccountStep, TheInvitationLabelNeverHidesAPlainSchemeOrAPort) {
    struct Case {
        const char* paste;
        const char* label;
    };
    // The label is shortened to the bare host only for https without a port. With port 8443, or
    // with plain http, the full address stays, so the user sees what differs from the usual.
    const Case cases[] = {
        {"https://team.example/join/abc123", "Invitation server \u00B7 team.example"},
        {"https://team.example:8443/join/abc123", "Invitation server \u00B7 https://team.example:8443"},
        {"helvane://join?server=http://127.0.0.1:8080&code=abc123", "Invitation server \u00B7 http://127.0.0.1:8080"},
        {"helvane://join?server=https://team.example&code=abc123", "Invitation server \u00B7 team.example"},
        // The join parser reads web links as https only: a plain-http web
        // link names no server.
        {"http://team.example/join/abc123", ""},
        {"abc123", ""},
        {"Ask Ada for the code tomorrow", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paste);
        const AccountStepContent content =
            AccountStepContent::of(onAccount(Account::SignedOut{}, QString::fromUtf8(c.paste)), false);
        EXPECT_EQ(content.invitationServer, QString::fromUtf8(c.label));
        // Label and choice exclude each other: exactly one of them shows for every paste in the
        // table.
        EXPECT_EQ(content.serverChoiceShown, content.invitationServer.isEmpty())
            << "the server choice shows exactly when the paste names no server";
    }
}

TEST(AccountStep, WorkingDisablesTheServerRowAndLeavesTheFieldsEditable) {
    // The test begins in the working state and leaves it halfway, so the same calls are seen first
    // refused and then accepted.
    AccountHost host(onAccount(Account::Working{QStringLiteral("Checking the server\u2026")}));
    EXPECT_FALSE(host.step.content().serverRowEnabled);
    // The step itself must refuse these calls. Disabling the row in the view would not stop a call
    // that arrives some other way.
    host.step.toggleServer();
    host.step.toggleCodeHelp();
    EXPECT_FALSE(host.holder.model().useCustomServer) << "the server choice does not react";
    EXPECT_FALSE(host.frame.showCodeHelp()) << "nor does the code help";

    // The spaces at both ends and in the middle must survive, because trimming while the user
    // types would change the text under the cursor.
    host.step.editJoinCode(QStringLiteral(" abc 123 "));
    host.step.editJoinName(QStringLiteral("Ada"));
    host.step.editCustomServer(QStringLiteral("team.example"));
    EXPECT_EQ(host.holder.model().joinCode, QStringLiteral(" abc 123 ")) << "kept exactly as typed";
    EXPECT_EQ(host.holder.model().joinName, QStringLiteral("Ada"));
    EXPECT_EQ(host.holder.model().customServer, QStringLiteral("team.example"));
    // The content gives back the same text, so the edit has gone through the holder's model and
    // returned to the step.
    EXPECT_EQ(host.step.content().joinCode, QStringLiteral(" abc 123 "));

    // The account changes in the holder, as it would when the host reports a result. The step is
    // not told directly, yet its content must follow.
    host.holder.edit([](MacWelcomeModel& m) { m.account = Account::SignedOut{}; });
    EXPECT_TRUE(host.step.content().serverRowEnabled);
    host.step.toggleServer();
    EXPECT_TRUE(host.holder.model().useCustomServer);
    // The field can appear because the code typed above names no server; an invitation with one
    // would keep it hidden.
    EXPECT_TRUE(host.step.content().serverFieldShown);
}

TEST(AccountStep, RetryCopyAndDeveloperSignInCallTheHostOnce) {
    AccountHost host(onAccount(Account::Failed{QStringLiteral("No answer.")}));
    host.holder.edit([](MacWelcomeModel& m) { m.devSignInAvailable = true; });
    host.step.retry();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("retry")});
    // Retry just passes the wish on. The failed state, with its message, stays until the holder is
    // given another account.
    EXPECT_EQ(host.holder.model().account, Account::Value(Account::Failed{QStringLiteral("No answer.")}))
        << "retry changes nothing itself";

    // The command is part of the code help, so copying is refused until the help is open. The
    // count stays at the one retry from before.
    host.step.copyCommand();
    EXPECT_EQ(host.calls.size(), 1) << "no copy while the help is closed";
    host.step.toggleCodeHelp();
    EXPECT_TRUE(host.step.content().codeHelpShown);
    EXPECT_EQ(host.step.content().codeHelpButton, QStringLiteral("Hide help"));
    host.step.copyCommand();
    ASSERT_EQ(host.calls.size(), 2);
    // Takes off the word that the recorder put in front, leaving the text as the host received it.
    const QString copied = host.calls[1].mid(QStringLiteral("copy ").size());
    EXPECT_EQ(copied, QStringLiteral("helvane-admin setup-code"));
    // 13 characters for the program, one space and 10 for its argument make 24, so no line break
    // or extra space goes to the clipboard with the command.
    EXPECT_EQ(copied.size(), 24);

    host.step.devSignIn();
    EXPECT_EQ(host.calls.last(), QStringLiteral("devSignIn"));

    // Connected hides the help; it comes back still open afterwards.
    host.holder.edit([](MacWelcomeModel& m) { m.account = Account::Connected{QStringLiteral("Ada"), {}}; });
    // The content hides the help because of the account, while the open state in the frame is left
    // alone.
    EXPECT_FALSE(host.step.content().codeHelpShown);
    host.step.retry();
    host.step.devSignIn();
    // The three calls are the retry, the copy and the developer sign-in from above. The sign-in is
    // still marked available in the model, so it is the connected state that holds it back.
    EXPECT_EQ(host.calls.size(), 3) << "neither is offered while connected";
    host.holder.edit([](MacWelcomeModel& m) { m.account = Account::SignedOut{}; });
    // Nobody toggled the help in between, so it shows again from the open state that was kept.
    EXPECT_TRUE(host.step.content().codeHelpShown);
}
