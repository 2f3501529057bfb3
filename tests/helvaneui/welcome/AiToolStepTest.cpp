// The AI tool step: each adapter's row by its state, the check row's note,
// the install links, what a tap, "Sign in" and "Check again" write or call,
// and the one address the step opens itself.

#include "HelvaneUI/welcome/AiToolStepModel.h"

#include "WelcomeSamples.h"
#include "support/WarningGuard.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

namespace {

using Detection = AdapterDetection;

// The model sits on the ai step with no default chosen, so a mark starts out empty and a test has
// only the adapters and the checking flag to vary.
MacWelcomeModel onTools(QList<DetectedAdapter> adapters, bool checking = false) {
    MacWelcomeModel model;
    model.step = MacWelcomeModel::Step::ai;
    model.adapters = std::move(adapters);
    model.checkingAdapters = checking;
    return model;
}

// A row as "Name | state | tap sign-in mark", the marks "●" filled and "○"
// empty.
QString rowWords(const AiToolRow& row) {
    QString flags;
    // All three flags are written, with "-" for one that is absent, so each keeps its place: a row
    // that takes taps, has no button and shows an empty mark reads "tap - ○".
    flags += row.tappable ? QStringLiteral("tap") : QStringLiteral("-");
    flags += row.signInShown ? QStringLiteral(" sign-in") : QStringLiteral(" -");
    // chosen is read only when the row shows a mark. A chosen row without one, such as a tapped
    // gemini that needs sign-in, still ends in "-".
    flags +=
        row.markShown ? (row.chosen ? QStringLiteral(" \u25CF") : QStringLiteral(" \u25CB")) : QStringLiteral(" -");
    return row.name + QStringLiteral(" | ") + row.state + QStringLiteral(" | ") + flags;
}

// Wires the step as the app would: the holder keeps the model, the frame points to the holder and
// the step points to the frame. Members are destroyed in reverse order, so keep holder, frame and
// step declared in this order, or one of them would outlive what it points to. The callbacks
// capture this, so a ToolsHost has to stay where it was built.
struct ToolsHost {
    MacWelcomeModelHolder holder;
    MacWelcomeFrame frame;
    AiToolStepModel step;
    QStringList calls;

    explicit ToolsHost(const MacWelcomeModel& model) {
        holder.setModel(model);
        frame.setHolder(&holder);
        // Only the provider check and the provider sign-in write to calls; the other callbacks
        // stay as inert() made them. An empty list therefore means that neither of these two was
        // called.
        frame.setActions(MacWelcomeActions::inert()
                             .withProviderCheck([this] { calls << QStringLiteral("check"); })
                             .withProviderSignIn([this](ProviderKind provider) {
                                 calls << QStringLiteral("signIn ") + provider.rawValue();
                             }));
        // The step is given nothing but the frame and reaches both the model and the callbacks
        // through it, so the frame is set up first.
        step.setFrame(&frame);
    }
};

// Takes the https addresses the desktop would open.
class Browser : public QObject {
    Q_OBJECT

public:
    // Qt finds the slot by the name "open" when an address is opened, which is why the class needs
    // Q_OBJECT, a slot of exactly that name and the moc include at the end. The handler takes
    // https for the whole process, so no real browser starts while a Browser is alive.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Handlers are kept per scheme for the whole process, so this one is taken back with its
    // object and cannot answer in a later test.
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

// Each case builds a list of one adapter, so the row can depend only on that adapter's provider,
// status and version. Together the cases show that the status alone does not decide: a verified
// claude gets a tap and a mark, while a verified gemini reads as pending and gets neither.
TEST(AiToolStep, EachAdapterStateMakesItsRow) {
    struct Case {
        DetectedAdapter adapter;
        const char* row;
    };
    // Cases worth comparing: "2.1.4" is appended after a dot, and without it no dot is left
    // behind. With signInRequired, codex gets a sign-in button, while gemini can be tapped but has
    // neither button nor mark. The statuses detected, unknown and unsupported end in the same text
    // for the claude and codex rows here, yet a detected antigravity reads as pending.
    const std::vector<Case> cases = {
        {welcomesamples::detected(ProviderKind::claude, Detection::verifiedSignedIn),
         "Claude Code | Signed in on this computer | tap - \u25CB"},
        {welcomesamples::detected(ProviderKind::claude, Detection::verifiedSignedIn, QStringLiteral("2.1.4")),
         "Claude Code | Signed in on this computer \u00B7 2.1.4 | tap - \u25CB"},
        {welcomesamples::detected(ProviderKind::codex, Detection::signInRequired),
         "Codex | Sign-in required | tap sign-in -"},
        {welcomesamples::detected(ProviderKind::gemini, Detection::signInRequired),
         "Gemini CLI | Detected \u00B7 Helvane integration pending | tap - -"},
        {welcomesamples::detected(ProviderKind::codex, Detection::desktopOnly),
         "Codex | Desktop app found \u00B7 CLI required | - - -"},
        {welcomesamples::detected(ProviderKind::claude, Detection::detected),
         "Claude Code | Sign-in could not be verified | - - -"},
        {welcomesamples::detected(ProviderKind::codex, Detection::unknown),
         "Codex | Sign-in could not be verified | - - -"},
        {welcomesamples::detected(ProviderKind::claude, Detection::unsupported),
         "Claude Code | Sign-in could not be verified | - - -"},
        {welcomesamples::detected(ProviderKind::gemini, Detection::verifiedSignedIn),
         "Gemini CLI | Detected \u00B7 Helvane integration pending | - - -"},
        {welcomesamples::detected(ProviderKind::antigravity, Detection::detected),
         "Antigravity | Detected \u00B7 Helvane integration pending | - - -"},
    };
    for (const Case& c : cases) {
        const AiToolStepContent content = AiToolStepContent::of(onTools({c.adapter}), false);
        // An assertion rather than an expectation, because the lines below read rows[0] and must
        // not run on an empty list.
        ASSERT_EQ(content.rows.size(), 1);
        // The expected words are narrow literals, so the dot and the circle are UTF-8 bytes and
        // have to be decoded before they can equal a QString.
        EXPECT_EQ(rowWords(content.rows[0]), QString::fromUtf8(c.row));
        EXPECT_FALSE(content.rows[0].separator) << "a single row has no divider";
    }
    EXPECT_TRUE(
        AiToolStepContent::of(onTools({welcomesamples::detected(ProviderKind::claude, Detection::notInstalled)}), false)
            .rows.isEmpty())
        << "a tool that is not installed has no row";
}

// The content is worked out from two inputs, the model and a flag that says whether the install
// links have been opened, so these cases need neither a frame nor a host.
TEST(AiToolStep, TheEmptyListTheCheckRowAndTheInstallLinks) {
    const AiToolStepContent none = AiToolStepContent::of(onTools({}), false);
    EXPECT_TRUE(none.emptyCardShown);
    // The card is compared as one value: symbol, tint, title and text. The extra parentheses keep
    // the commas inside the braces from being read as further macro arguments.
    EXPECT_EQ(none.emptyCard, (WelcomeCard{QStringLiteral("sparkle"), MacWelcomeLooks::Tint::Secondary,
                                           QStringLiteral("No supported AI tools found"),
                                           QStringLiteral("Install a tool later, then check again in Settings.")}));
    EXPECT_TRUE(none.note.isEmpty());
    EXPECT_TRUE(none.checkEnabled);
    // An empty list names no tool that is missing, so there is nothing to offer. The install
    // section needs a claude or codex entry that lacks its command line tool.
    EXPECT_FALSE(none.installShown);

    // The same empty list during a check is not a result yet: the card that says nothing was found
    // is held back, the note takes its place and the check button is disabled.
    const AiToolStepContent checking = AiToolStepContent::of(onTools({}, true), false);
    EXPECT_FALSE(checking.emptyCardShown);
    EXPECT_TRUE(checking.rows.isEmpty());
    EXPECT_TRUE(checking.checking);
    EXPECT_EQ(checking.note, QStringLiteral("Checking sign-in\u2026"));
    EXPECT_FALSE(checking.checkEnabled);

    const AiToolStepContent claudeMissing =
        AiToolStepContent::of(onTools({welcomesamples::detected(ProviderKind::claude, Detection::notInstalled)}), true);
    // The card goes by the rows, not by the list. The list holds one adapter here, but a tool that
    // is not installed makes no row, so the card shows, now together with the install section.
    EXPECT_TRUE(claudeMissing.emptyCardShown);
    EXPECT_TRUE(claudeMissing.installShown);
    EXPECT_EQ(claudeMissing.installToggle, QStringLiteral("Hide installation links"));
    EXPECT_TRUE(claudeMissing.linksShown);
    EXPECT_TRUE(claudeMissing.claudeLinkShown);
    EXPECT_FALSE(claudeMissing.codexLinkShown) << "Install Claude Code only";

    const AiToolStepContent codexDesktop =
        AiToolStepContent::of(onTools({welcomesamples::detected(ProviderKind::codex, Detection::desktopOnly)}), false);
    // A desktop app alone has a row and still counts as something to install, because its row asks
    // for the CLI.
    EXPECT_TRUE(codexDesktop.installShown);
    EXPECT_EQ(codexDesktop.installToggle, QStringLiteral("Install an AI tool"));
    EXPECT_FALSE(codexDesktop.linksShown) << "closed until the toggle opens it";
    // This flag says that codex is on offer and is true even with the section closed; linksShown
    // carries the open or closed state. Whoever shows the link has to look at both.
    EXPECT_TRUE(codexDesktop.codexLinkShown);
    EXPECT_FALSE(
        AiToolStepContent::of(onTools({welcomesamples::detected(ProviderKind::gemini, Detection::notInstalled)}), true)
            .installShown)
        << "only tools the runner here supports are offered";

    const QList<DetectedAdapter> needsSignIn = {
        welcomesamples::detected(ProviderKind::codex, Detection::signInRequired)};
    // The sign-in note appears because the codex row offers its button; the empty list above had
    // no note.
    EXPECT_EQ(AiToolStepContent::of(onTools(needsSignIn), false).note,
              QStringLiteral("Sign in opens a terminal here and types the command; you only approve."));
    // A running check comes first: its note replaces the sign-in note, though the codex adapter
    // still needs a sign-in.
    const AiToolStepContent whileChecking = AiToolStepContent::of(onTools(needsSignIn, true), false);
    EXPECT_EQ(whileChecking.note, QStringLiteral("Checking sign-in\u2026"));
    EXPECT_EQ(rowWords(whileChecking.rows[0]), QStringLiteral("Codex | Sign-in required | - - -"))
        << "no sign-in button and no tap while checking";

    const AiToolStepContent three =
        AiToolStepContent::of(onTools({welcomesamples::detected(ProviderKind::claude, Detection::verifiedSignedIn),
                                       welcomesamples::detected(ProviderKind::codex, Detection::verifiedSignedIn),
                                       welcomesamples::detected(ProviderKind::gemini, Detection::detected)}),
                              false);
    ASSERT_EQ(three.rows.size(), 3);
    // A divider belongs to the row above it, so three rows have two and the last row has none.
    EXPECT_TRUE(three.rows[0].separator);
    EXPECT_TRUE(three.rows[1].separator);
    EXPECT_FALSE(three.rows[2].separator) << "dividers under the first two only";
}

// One model is carried through a run of taps, so each expectation builds on the ones before it.
// Rows follow the order of the adapters: claude is 0, codex 1, gemini 2 and antigravity 3.
TEST(AiToolStep, ATapChoosesTheDefaultAndSwitchesItOn) {
    ToolsHost host(onTools({welcomesamples::detected(ProviderKind::claude, Detection::verifiedSignedIn),
                            welcomesamples::detected(ProviderKind::codex, Detection::verifiedSignedIn),
                            welcomesamples::detected(ProviderKind::gemini, Detection::signInRequired),
                            welcomesamples::detected(ProviderKind::antigravity, Detection::detected)}));
    // The mark is the last character of the row's words, so right(1) compares it alone.
    EXPECT_EQ(rowWords(host.step.content().rows[0]).right(1), QStringLiteral("\u25CB"));
    EXPECT_EQ(rowWords(host.step.content().rows[1]).right(1), QStringLiteral("\u25CB"));

    host.step.choose(QStringLiteral("codex"));
    EXPECT_EQ(host.holder.model().primary, ProviderKind::codex);
    // A tap writes two fields: primary becomes the tapped tool, and the tool is added to enabled,
    // which was empty until now.
    EXPECT_EQ(host.holder.model().enabled, QSet<ProviderKind>{ProviderKind::codex});
    EXPECT_TRUE(host.step.content().rows[1].chosen);
    EXPECT_EQ(host.step.content().rows[1].mark, QStringLiteral("largecircle.fill.circle"));

    host.step.choose(QStringLiteral("claude"));
    EXPECT_EQ(host.holder.model().primary, ProviderKind::claude);
    // primary holds one tool and is replaced, while enabled is a set that grows, here from codex
    // to codex and claude.
    EXPECT_EQ(host.holder.model().enabled, (QSet<ProviderKind>{ProviderKind::codex, ProviderKind::claude}))
        << "nothing is removed from the enabled set";
    EXPECT_TRUE(host.step.content().rows[0].chosen);
    EXPECT_FALSE(host.step.content().rows[1].chosen) << "the filled mark moved";

    host.step.choose(QStringLiteral("gemini"));
    EXPECT_EQ(host.holder.model().primary, ProviderKind::gemini) << "a tool needing sign-in can be tapped";
    // Tapping and continuing follow different rules. choose takes a row that is tappable;
    // canContinue asks for a default that is usable, which gemini is not even when its sign-in is
    // verified.
    EXPECT_FALSE(host.holder.model().canContinue()) << "yet it cannot answer by default";
    EXPECT_FALSE(host.step.content().rows[0].chosen);

    host.step.choose(QStringLiteral("antigravity"));
    EXPECT_EQ(host.holder.model().primary, ProviderKind::gemini) << "a row that takes no taps changes nothing";

    // The flag is set through the holder, as the host would do it, so this also shows that the
    // step follows a change made behind it.
    host.holder.edit([](MacWelcomeModel& m) { m.checkingAdapters = true; });
    host.step.choose(QStringLiteral("claude"));
    EXPECT_EQ(host.holder.model().primary, ProviderKind::gemini) << "no row takes taps while the host checks";
    host.step.checkAgain();
    // The list has been empty since the start, so this also shows that none of the taps above
    // called the host.
    EXPECT_TRUE(host.calls.isEmpty()) << "Check again is disabled while checking";
}

// The two adapters are in opposite states: codex has a row with a button, while claude has no row
// and only an install link. The order and length of calls show which presses got through.
TEST(AiToolStep, SignInAndCheckAgainOnlyNameTheProviderToTheHost) {
    ToolsHost host(onTools({welcomesamples::detected(ProviderKind::codex, Detection::signInRequired),
                            welcomesamples::detected(ProviderKind::claude, Detection::notInstalled)}));
    host.step.signIn(QStringLiteral("codex"));
    EXPECT_FALSE(host.holder.model().primary.has_value()) << "the sign-in press does not choose the row";
    host.step.checkAgain();
    host.step.signIn(QStringLiteral("claude"));
    // Three presses leave two entries, because signIn looks for a row that shows the button and
    // claude has none.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("signIn codex"), QStringLiteral("check")}))
        << "a tool with no sign-in button is not signed in";

    // The link is refused while closed by the step itself, so a view that still showed it could
    // not start an install.
    host.step.installClaude();
    EXPECT_EQ(host.calls.size(), 2) << "the links are closed";
    host.step.toggleInstall();
    // The open state is kept on the frame, not in the step, and that is what lets it last below
    // while the section disappears.
    EXPECT_TRUE(host.frame.showAIInstall());
    host.step.installClaude();
    // Installing Claude goes to the host through the same callback as a sign-in, unlike the codex
    // link, which opens a web address.
    EXPECT_EQ(host.calls.last(), QStringLiteral("signIn claude"));

    // The links stay open while the section is gone, and show again with it.
    host.holder.edit([](MacWelcomeModel& m) { m.adapters.removeLast(); });
    // Only codex is left, and it needs a sign-in rather than an install, so nothing remains to be
    // offered.
    EXPECT_FALSE(host.step.content().installShown);
    host.holder.edit([](MacWelcomeModel& m) {
        m.adapters.append(welcomesamples::detected(ProviderKind::claude, Detection::notInstalled));
    });
    // The toggle was not pressed again: the frame still held the open state when the missing
    // claude came back.
    EXPECT_TRUE(host.step.content().linksShown);
}

TEST(AiToolStep, GetCodexCliOpensTheFixedAddressOnce) {
    Browser browser;
    ToolsHost host(onTools({welcomesamples::detected(ProviderKind::codex, Detection::notInstalled)}));
    // The first press comes before the toggle, to show that openCodexPage checks the open state
    // and does not merely count on the link being hidden.
    host.step.openCodexPage();
    EXPECT_TRUE(browser.opened.isEmpty()) << "the link shows only with the links open";
    host.step.toggleInstall();
    ASSERT_TRUE(host.step.content().codexLinkShown);
    host.step.openCodexPage();
    // Comparing the whole list checks the address and the number of opens together, since the
    // refused press above would have left a second entry.
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://developers.openai.com/codex/cli"))});
    EXPECT_EQ(browser.opened[0].path(), QStringLiteral("/codex/cli"));
    EXPECT_TRUE(host.calls.isEmpty()) << "the host is not called for it";
    EXPECT_TRUE(host.step.notOpenedText().isEmpty());
}

// A handler without the method it names cannot take the address, as a
// desktop with no browser cannot: the step says so and gives the address
// to copy, and a later open that works clears it.
class NoBrowser : public QObject {
    Q_OBJECT

public:
    // Registering under a name that does not exist raises no complaint here. Qt looks the method
    // up only when an address is opened; it then prints a warning and reports that the open
    // failed, and this is the failure the step reacts to.
    NoBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "refuse"); }
    ~NoBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
};

TEST(AiToolStep, GetCodexCliSaysSoWhenNoBrowserTookTheAddress) {
    ToolsHost host(onTools({welcomesamples::detected(ProviderKind::codex, Detection::notInstalled)}));
    host.step.toggleInstall();
    {
        // The inner scope makes this handler give https back before the Browser further down takes
        // it.
        NoBrowser none;
        // It has to exist before the press, so that it catches the warning Qt prints during the
        // open. seen() must then be exactly 1: one press, one attempt.
        const testsupport::ExpectWarning refused(QStringLiteral("No such method NoBrowser::refuse"));
        host.step.openCodexPage();
        EXPECT_EQ(refused.seen(), 1);
    }
    // Read after the refusing handler is gone: the step keeps the text until another open works.
    EXPECT_EQ(host.step.notOpenedText(),
              QStringLiteral("No browser opened. Open this address in one: https://developers.openai.com/codex/cli"));
    Browser browser;
    host.step.openCodexPage();
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(host.step.notOpenedText().isEmpty());
}

#include "AiToolStepTest.moc"
