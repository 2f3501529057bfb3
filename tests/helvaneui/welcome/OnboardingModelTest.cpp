// The platform onboarding's model values and what its view model shows of
// them: the header, the progress, Back, the sign-in page and its status
// line, the pages' rows and buttons, and presses that only reach the
// host's callbacks.

#include "HelvaneUI/welcome/OnboardingViewModel.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "WelcomeSamples.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using helvaneui::OnboardingViewModel;
using OnStep = OnboardingState::Step;
using SignInStatus = OnboardingModel::SignInStatus;
using Pairing = OnboardingModel::Pairing;

// Only the step differs from a default model, so what a test sees beyond it comes from the
// defaults or from its own changes.
OnboardingModel onboardingOn(OnStep step) {
    OnboardingModel model;
    model.state.step = step;
    return model;
}

// Title and detail are built from the id, so a row can be traced back to its permission.
PermissionItem permission(const QString& id, PermissionStatus status) {
    return PermissionItem{id, id + QStringLiteral(" title"), id + QStringLiteral(" detail"), true, status};
}

// Plays the host: it hands a model to the view and writes down each callback without ever
// answering it. What the view shows after a press is therefore its own doing. The callbacks keep
// this object's address, so it has to stay where it was made.
struct OnboardingHost {
    OnboardingViewModel view;
    QStringList calls;

    explicit OnboardingHost(const OnboardingModel& model) {
        view.setModel(model);
        view.setCallbacks(OnboardingCallbacks(
            [this](SignInChoice choice) {
                // Records the choice by its wire text, which lets the tests compare plain strings
                // such as "signIn google".
                calls << QStringLiteral("signIn ") + WireEnum<SignInChoice>::rawValue(choice);
            },
            [this](ProviderKind kind) { calls << QStringLiteral("selectPrimary ") + kind.rawValue(); },
            [this](const QString& id) { calls << QStringLiteral("requestPermission ") + id; },
            [this] { calls << QStringLiteral("next"); }, [this] { calls << QStringLiteral("back"); },
            [this] { calls << QStringLiteral("skipPhone"); }, [this] { calls << QStringLiteral("finish"); }));
    }
};

// A page without rows gives an empty list and not an error, so callers check the size before they
// index.
QVariantList rowsOf(const QVariantMap& page) {
    return page.value(QStringLiteral("rows")).toList();
}

}  // namespace

TEST(OnboardingModel, ValuesCompareByCaseAndPayload) {
    // Failed and Unavailable carry the same text here, so only the case can tell them apart.
    EXPECT_NE(SignInStatus::Value(SignInStatus::Failed{QStringLiteral("No")}),
              SignInStatus::Value(SignInStatus::Unavailable{QStringLiteral("No")}));
    EXPECT_EQ(SignInStatus::Value(SignInStatus::Idle{}), SignInStatus::Value(SignInStatus::Idle{}));
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    // Payload and code are equal and the expiry is a minute later, which must be enough to make
    // the offers differ. If they counted as equal, the view would not report a renewed offer.
    EXPECT_NE(Pairing::Value(Pairing::Ready{QStringLiteral("c"), QStringLiteral("123"), at}),
              Pairing::Value(Pairing::Ready{QStringLiteral("c"), QStringLiteral("123"), at.addSecs(60)}));
    // The same moment written with an offset of two hours from UTC. QDateTime compares instants,
    // so these are one and the same offer.
    EXPECT_EQ(Pairing::Value(Pairing::Ready{QStringLiteral("c"), QStringLiteral("123"), at}),
              Pairing::Value(Pairing::Ready{QStringLiteral("c"), QStringLiteral("123"), at.toOffsetFromUtc(7200)}))
        << "the expiry by its instant";
    const OnboardingModel model;
    EXPECT_EQ(model.state, OnboardingState());
    // Pairing starts as unavailable with a text of its own, so the phone page has something to say
    // before a host sets anything.
    EXPECT_EQ(model.pairing,
              Pairing::Value(Pairing::Unavailable{QStringLiteral("Connect pairing is available after sign-in.")}));
    EXPECT_EQ(model.provenance, DataProvenance::fixture());
    EXPECT_TRUE(model.adapters.isEmpty() && model.permissions.isEmpty() && !model.adaptersLoading);
}

TEST(OnboardingModel, ADefaultModelShowsTheSignInPage) {
    OnboardingHost host{OnboardingModel()};
    EXPECT_EQ(host.view.step(), int(OnStep::signIn));
    EXPECT_EQ(host.view.counter(), QStringLiteral("1 / 4"));
    // The one test that looks at which segments are lit; the table of steps further down only
    // counts them.
    EXPECT_EQ(host.view.segments(), (QList<bool>{true, false, false, false}));
    EXPECT_FALSE(host.view.showsBack());
    EXPECT_EQ(host.view.provenance(), QStringLiteral("fixture"));
    EXPECT_EQ(host.view.signInPage().value(QStringLiteral("status")).toInt(), int(OnboardingViewModel::Status::None));
    // Only the step is set, so the message comes from the default pairing.
    host.view.setModel(onboardingOn(OnStep::phone));
    EXPECT_EQ(host.view.phonePage().value(QStringLiteral("text")).toString(),
              QStringLiteral("Connect pairing is available after sign-in."));
}

TEST(OnboardingFrame, CounterSegmentsAndBackByStep) {
    struct Case {
        OnStep step;
        QString counter;
        int lit;
        bool back;
    };
    // The last step has no number of its own: it reads "Home", keeps all four segments lit and
    // offers no way back, just like the first step.
    const Case cases[] = {
        {OnStep::signIn, QStringLiteral("1 / 4"), 1, false},     {OnStep::chooseAI, QStringLiteral("2 / 4"), 2, true},
        {OnStep::permissions, QStringLiteral("3 / 4"), 3, true}, {OnStep::phone, QStringLiteral("4 / 4"), 4, true},
        {OnStep::done, QStringLiteral("Home"), 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.step));
        OnboardingHost host(onboardingOn(c.step));
        EXPECT_EQ(host.view.counter(), c.counter);
        EXPECT_EQ(host.view.segments().count(true), c.lit);
        EXPECT_EQ(host.view.showsBack(), c.back);
        // Pressed on every step, also where Back is not shown: there the press must be dropped
        // before it reaches the host.
        host.view.back();
        EXPECT_EQ(host.calls, c.back ? QStringList{QStringLiteral("back")} : QStringList());
        EXPECT_EQ(host.view.step(), int(c.step)) << "the view never moves itself";
    }
}

TEST(OnboardingFrame, SignInStatusLines) {
    // The view is given no palette in this test, so the expected colours hold only while dark is
    // its default.
    Palette palette = Palette::dark();
    struct Case {
        const char* name;
        SignInStatus::Value status;
        OnboardingViewModel::Status shown;
        QString text;
        QColor colour;
        bool accounts;
    };
    // The last column is whether the account choices can be pressed. Only a sign-in in progress
    // blocks them; after a cancelled, failed or unavailable one the user can try again.
    const Case cases[] = {
        {"idle", SignInStatus::Idle{}, OnboardingViewModel::Status::None, {}, palette.secondary, true},
        {"in progress", SignInStatus::InProgress{}, OnboardingViewModel::Status::Waiting,
         QStringLiteral("Waiting for the system browser\u2026"), palette.secondary, false},
        {"cancelled", SignInStatus::Cancelled{}, OnboardingViewModel::Status::Line,
         QStringLiteral("Sign-in cancelled. You can try again."), palette.secondary, true},
        {"failed", SignInStatus::Failed{QStringLiteral("Denied")}, OnboardingViewModel::Status::Line,
         QStringLiteral("Denied"), palette.error, true},
        {"unavailable", SignInStatus::Unavailable{QStringLiteral("Offline")}, OnboardingViewModel::Status::Line,
         QStringLiteral("Offline"), palette.warning, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingModel model;
        model.signInStatus = c.status;
        OnboardingHost host(model);
        const QVariantMap page = host.view.signInPage();
        EXPECT_EQ(page.value(QStringLiteral("status")).toInt(), int(c.shown));
        // With nothing to show, text and colour have no meaning, so the idle case does not pin
        // them down.
        if (c.shown != OnboardingViewModel::Status::None) {
            EXPECT_EQ(page.value(QStringLiteral("statusText")).toString(), c.text);
            EXPECT_EQ(page.value(QStringLiteral("statusColour")).value<QColor>(), c.colour);
        }
        EXPECT_EQ(page.value(QStringLiteral("accountsEnabled")).toBool(), c.accounts);
        // The numbers follow the order of the choices: 0 is apple, 1 is google and 2 is local. All
        // three are pressed in each status, so the list shows which of them the view let through.
        host.view.signIn(0);
        host.view.signIn(1);
        host.view.signIn(2);
        EXPECT_EQ(host.calls, c.accounts ? (QStringList{QStringLiteral("signIn apple"), QStringLiteral("signIn google"),
                                                        QStringLiteral("signIn local")})
                                         : QStringList{QStringLiteral("signIn local")})
            << "the local choice stays open while the browser runs";
    }
}

TEST(OnboardingFrame, TheTransitionFadesAndRisesOnlyWhenTheHostAnimates) {
    OnboardingViewModel view;
    // The second argument asks for an animated change. The later call leaves it out and gets an
    // unanimated one, so a host has to ask each time.
    view.setModel(onboardingOn(OnStep::chooseAI), true);
    EXPECT_TRUE(view.pageMotion().animated);
    EXPECT_EQ(view.pageRise(), 6);
    // Takes away the rise of 6 without a new model being set.
    view.setReduceMotion(true);
    EXPECT_EQ(view.pageRise(), 0) << "a plain fade";
    view.setModel(onboardingOn(OnStep::permissions));
    EXPECT_FALSE(view.pageMotion().animated) << "swapped at once";
    // A provenance that carries an address is still shown by its kind alone.
    OnboardingModel connected;
    connected.provenance = DataProvenance::connect(QStringLiteral("https://connect.example"));
    view.setModel(connected);
    EXPECT_EQ(view.provenance(), QStringLiteral("connect"));
}

TEST(OnboardingChooseAI, RowsNotesAndTheContinueButton) {
    OnboardingModel model = onboardingOn(OnStep::chooseAI);
    // Neither a sign-in nor a primary is set. The subtitle then has nothing before its separator,
    // the button ends in an ellipsis, and it is disabled because there is no tool to continue
    // with.
    OnboardingHost empty(model);
    QVariantMap page = empty.view.choosePage();
    EXPECT_EQ(page.value(QStringLiteral("subtitle")).toString(), QStringLiteral(" \u00B7 Detected tools"));
    EXPECT_EQ(page.value(QStringLiteral("emptyText")).toString(),
              QStringLiteral("No supported AI tool was found. You can install one later or continue with the labeled "
                             "fake adapter."));
    EXPECT_EQ(page.value(QStringLiteral("continueTitle")).toString(), QStringLiteral("Continue with \u2026"));
    EXPECT_FALSE(page.value(QStringLiteral("continueEnabled")).toBool());
    EXPECT_EQ(page.value(QStringLiteral("note")).toString(),
              QStringLiteral("Choosing a provider does not authorize paid usage."));

    model.state.signIn = SignInChoice::google;
    // Set together with a filled list, to show that searching for tools does not hide those
    // already found.
    model.adaptersLoading = true;
    // Four statuses, one to a row, and a version on the first row only, so that the detail is seen
    // with and without one.
    model.adapters = {
        welcomesamples::detected(ProviderKind::claude, AdapterDetection::verifiedSignedIn, QStringLiteral("2.1.0")),
        welcomesamples::detected(ProviderKind::codex, AdapterDetection::signInRequired),
        welcomesamples::detected(ProviderKind::gemini, AdapterDetection::unsupported),
        welcomesamples::detected(ProviderKind::antigravity, AdapterDetection::notInstalled)};
    model.state.primary = ProviderKind::claude;
    OnboardingHost host(model);
    page = host.view.choosePage();
    EXPECT_EQ(page.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Connected \u00B7 Detected tools"));
    EXPECT_TRUE(page.value(QStringLiteral("loading")).toBool()) << "the spinner with the rows";
    EXPECT_TRUE(page.value(QStringLiteral("emptyText")).toString().isEmpty());
    const QVariantList rows = rowsOf(page);
    ASSERT_EQ(rows.size(), 4);
    const QVariantMap claude = rows[0].toMap();
    EXPECT_EQ(claude.value(QStringLiteral("name")).toString(), QStringLiteral("Claude Code"));
    // Status and version are joined by the separator. The next row has no version and so shows its
    // status alone.
    EXPECT_EQ(claude.value(QStringLiteral("detail")).toString(), QStringLiteral("Signed in (verified) \u00B7 2.1.0"));
    EXPECT_TRUE(claude.value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(claude.value(QStringLiteral("fill")).value<QColor>(), QColor(27, 27, 29));
    EXPECT_EQ(claude.value(QStringLiteral("outline")).value<QColor>(), QColor(119, 119, 124));
    // The spoken name gives the tool and its status but leaves out the version that the detail
    // shows.
    EXPECT_EQ(claude.value(QStringLiteral("accessibleName")).toString(),
              QStringLiteral("Claude Code, Signed in (verified)"));
    // fromRgb ignores the alpha bits of the value and makes an opaque colour, so a plain six-digit
    // hex colour does not come out transparent.
    EXPECT_EQ(claude.value(QStringLiteral("accent")).value<QColor>(),
              QColor::fromRgb(QRgb(ProviderKind(ProviderKind::claude).accentHex())));
    const QVariantMap codex = rows[1].toMap();
    EXPECT_EQ(codex.value(QStringLiteral("detail")).toString(), QStringLiteral("Sign-in required")) << "no separator";
    EXPECT_FALSE(codex.value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(codex.value(QStringLiteral("outline")).value<QColor>(), QColor(34, 34, 36));
    EXPECT_FALSE(rows[2].toMap().value(QStringLiteral("enabled")).toBool()) << "unsupported cannot be tapped";
    // A tool that is not installed can still be chosen; only the unsupported one is closed.
    EXPECT_TRUE(rows[3].toMap().value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(page.value(QStringLiteral("continueTitle")).toString(), QStringLiteral("Continue with Claude Code"));

    host.view.selectPrimary(QStringLiteral("codex"));
    // This row is disabled, and the view checks that itself when asked to select it, so the call
    // is missing from the list below.
    host.view.selectPrimary(QStringLiteral("gemini"));
    host.view.selectPrimary(QStringLiteral("antigravity"));
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("selectPrimary codex"), QStringLiteral("selectPrimary antigravity")}));
    // The host recorded the presses but set no new model, so the first tool is still the selected
    // one.
    EXPECT_TRUE(rowsOf(host.view.choosePage())[0].toMap().value(QStringLiteral("selected")).toBool())
        << "the page marks nothing itself";

    // A primary that is not among the four detected tools: no row is selected, yet the button
    // names it and can be pressed. What counts for the button is that a primary is set, not that
    // it has a row.
    model.state.primary = ProviderKind::bedrock;
    host.view.setModel(model);
    page = host.view.choosePage();
    for (const QVariant& row : rowsOf(page)) {
        EXPECT_FALSE(row.toMap().value(QStringLiteral("selected")).toBool());
    }
    EXPECT_EQ(page.value(QStringLiteral("continueTitle")).toString(), QStringLiteral("Continue with AWS Bedrock"));
    EXPECT_TRUE(page.value(QStringLiteral("continueEnabled")).toBool());
    // Only the local choice changes the first part of the subtitle from "Connected" to "Local
    // edition".
    model.state.signIn = SignInChoice::local;
    host.view.setModel(model);
    EXPECT_EQ(host.view.choosePage().value(QStringLiteral("subtitle")).toString(),
              QStringLiteral("Local edition \u00B7 Detected tools"));
}

TEST(OnboardingCapabilities, EachStatusAndItsControl) {
    OnboardingModel model = onboardingOn(OnStep::permissions);
    // One permission for each status. The ids of the first and third, screen and denied, are the
    // ones that come back in the calls below.
    model.permissions = {permission(QStringLiteral("screen"), PermissionStatus::notDetermined),
                         permission(QStringLiteral("granted"), PermissionStatus::granted),
                         permission(QStringLiteral("denied"), PermissionStatus::denied),
                         permission(QStringLiteral("relaunch"), PermissionStatus::requiresRelaunch),
                         permission(QStringLiteral("none"), PermissionStatus::unavailable),
                         permission(QStringLiteral("unknown"), PermissionStatus::unknown)};
    OnboardingHost host(model);
    const Palette palette = Palette::dark();
    const QVariantList rows = rowsOf(host.view.capabilitiesPage());
    ASSERT_EQ(rows.size(), 6);
    // One row's expected control: either a button with a title or a plain text with a colour. The
    // colour is not compared for buttons.
    struct Expected {
        bool button;
        QString control;
        QColor colour;
    };
    const Expected expected[] = {
        {true, QStringLiteral("Enable"), palette.muted},
        {false, QStringLiteral("\u2713 Enabled"), palette.success},
        {true, QStringLiteral("Open Settings"), palette.muted},
        {false, QStringLiteral("Relaunch required"), palette.warning},
        {false, QStringLiteral("Unavailable here"), palette.muted},
        {false, QStringLiteral("Unknown"), palette.muted},
    };
    // Goes by position, so expected has to stay in the order of the permissions above.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap row = rows[i].toMap();
        EXPECT_EQ(row.value(QStringLiteral("button")).toBool(), expected[i].button);
        EXPECT_EQ(row.value(QStringLiteral("control")).toString(), expected[i].control);
        if (!expected[i].button) {
            EXPECT_EQ(row.value(QStringLiteral("controlColour")).value<QColor>(), expected[i].colour);
        }
        // Asked for every row, whether it has a button or not. The view has to drop the request
        // for a permission that is granted, waiting for a relaunch, unavailable or unknown, which
        // leaves two calls out of six.
        host.view.requestPermission(row.value(QStringLiteral("id")).toString());
    }
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("requestPermission screen"), QStringLiteral("requestPermission denied")}));

    OnboardingHost none(onboardingOn(OnStep::permissions));
    EXPECT_TRUE(rowsOf(none.view.capabilitiesPage()).isEmpty());
    // An empty list does not hold up the step. The second press shows that the view passes on each
    // one and does not count itself as already moved.
    none.view.next();
    none.view.next();
    EXPECT_EQ(none.calls, (QStringList{QStringLiteral("next"), QStringLiteral("next")}));
}

TEST(OnboardingPhone, CardAndButtonByPairingAndSignIn) {
    // Three days ago, so the offer has expired before it is shown. The view does not judge that
    // and still shows the offer card.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    struct Case {
        const char* name;
        // Empty while nobody has signed in, which the page treats like an account and not like the
        // local edition.
        std::optional<SignInChoice> signIn;
        Pairing::Value pairing;
        OnboardingViewModel::Card card;
        QString button;
        QString call;
    };
    // A paired phone decides first: the button then opens the app and calls next, even in the
    // local edition. Otherwise it calls skipPhone, and only its title depends on the sign-in,
    // "Continue locally" for local and "Skip for now" for the rest.
    const Case cases[] = {
        {"local, unavailable", SignInChoice::local, Pairing::Unavailable{QStringLiteral("Why")},
         OnboardingViewModel::Card::Message, QStringLiteral("Continue locally"), QStringLiteral("skipPhone")},
        {"apple, offer", SignInChoice::apple,
         Pairing::Ready{QStringLiteral("helvane://pair?v=2"), QStringLiteral("731"), past},
         OnboardingViewModel::Card::Offer, QStringLiteral("Skip for now"), QStringLiteral("skipPhone")},
        {"none, awaiting", std::nullopt,
         Pairing::AwaitingConfirmation{QStringLiteral("Ada's iPhone"), QStringLiteral("blue fox")},
         OnboardingViewModel::Card::Confirmation, QStringLiteral("Skip for now"), QStringLiteral("skipPhone")},
        {"local, paired", SignInChoice::local, Pairing::Paired{QStringLiteral("Ada's iPhone")},
         OnboardingViewModel::Card::Paired, QStringLiteral("Open Helvane"), QStringLiteral("next")},
        {"google, failed", SignInChoice::google, Pairing::Failed{QStringLiteral("Expired")},
         OnboardingViewModel::Card::Message, QStringLiteral("Skip for now"), QStringLiteral("skipPhone")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingModel model = onboardingOn(OnStep::phone);
        model.state.signIn = c.signIn;
        model.pairing = c.pairing;
        OnboardingHost host(model);
        const QVariantMap page = host.view.phonePage();
        // An empty sign-in is not equal to local, so that case expects the account text as well.
        EXPECT_EQ(
            page.value(QStringLiteral("subtitle")).toString(),
            c.signIn == SignInChoice::local
                ? QStringLiteral("Optional local network pairing.")
                : QStringLiteral("Pair a trusted iPhone with your Helvane account. No provider mobile app needed."));
        EXPECT_EQ(page.value(QStringLiteral("card")).toInt(), int(c.card));
        EXPECT_EQ(page.value(QStringLiteral("button")).toString(), c.button);
        // The same button leads to different callbacks, and comparing the whole list shows that it
        // made exactly one call.
        host.view.phoneButton();
        EXPECT_EQ(host.calls, QStringList{c.call});
    }

    OnboardingModel offer = onboardingOn(OnStep::phone);
    offer.pairing = Pairing::Ready{QStringLiteral("payload"), QStringLiteral("731"), past};
    // The host here is a temporary that is gone after this statement. The page is kept as a map of
    // its own, so it can be read afterwards.
    QVariantMap page = OnboardingHost(offer).view.phonePage();
    EXPECT_EQ(page.value(QStringLiteral("payload")).toString(), QStringLiteral("payload"));
    // The expected time is made with the same function and default locale, so the check does not
    // depend on the machine's time format.
    EXPECT_EQ(page.value(QStringLiteral("codeLine")).toString(),
              QStringLiteral("Code 731 \u00B7 expires ") + clockTime(past, QLocale()))
        << "an expired offer still shows its time";
    EXPECT_EQ(page.value(QStringLiteral("hint")).toString(),
              QStringLiteral("Scan with Helvane on iPhone after signing in."));
    offer.pairing = Pairing::AwaitingConfirmation{QStringLiteral("Ada's iPhone"), QStringLiteral("blue fox")};
    page = OnboardingHost(offer).view.phonePage();
    EXPECT_EQ(page.value(QStringLiteral("confirm")).toString(), QStringLiteral("Confirm Ada's iPhone"));
    EXPECT_EQ(page.value(QStringLiteral("phrase")).toString(), QStringLiteral("blue fox"));
    // The pairing is replaced outright each time, so nothing of the earlier offer or phrase
    // carries over to this card.
    offer.pairing = Pairing::Paired{QStringLiteral("Ada's iPhone")};
    page = OnboardingHost(offer).view.phonePage();
    EXPECT_EQ(page.value(QStringLiteral("text")).toString(), QStringLiteral("\u2713 Ada's iPhone connected"));
    EXPECT_EQ(page.value(QStringLiteral("textColour")).value<QColor>(), Palette::dark().success);
}

TEST(OnboardingReady, MarkAndSummary) {
    // With neither a primary nor a sign-in there is no mark and nothing to sum up, but the page
    // can still be finished.
    OnboardingHost bare(onboardingOn(OnStep::done));
    QVariantMap page = bare.view.readyPage();
    EXPECT_FALSE(page.value(QStringLiteral("hasMark")).toBool());
    EXPECT_EQ(page.value(QStringLiteral("title")).toString(), QStringLiteral("You're ready."));
    EXPECT_TRUE(page.value(QStringLiteral("summary")).toString().isEmpty());
    bare.view.finish();
    EXPECT_EQ(bare.calls, QStringList{QStringLiteral("finish")});

    OnboardingModel model = onboardingOn(OnStep::done);
    model.state.primary = ProviderKind::codex;
    model.state.signIn = SignInChoice::google;
    // Set against a failed pairing on purpose, so that the two sources disagree and the summary
    // shows which one it follows.
    model.state.phonePaired = true;
    model.pairing = Pairing::Failed{QStringLiteral("Later")};
    page = OnboardingHost(model).view.readyPage();
    EXPECT_TRUE(page.value(QStringLiteral("hasMark")).toBool());
    // The parts are the tool, the sign-in and the phone, in that order, joined by the separator.
    EXPECT_EQ(page.value(QStringLiteral("summary")).toString(),
              QStringLiteral("Codex \u00B7 Connected \u00B7 Google \u00B7 iPhone paired"))
        << "the phone by phonePaired, not by the pairing";
    model.state.signIn = SignInChoice::apple;
    // Without the flag the phone's part goes together with its separator.
    model.state.phonePaired = false;
    EXPECT_EQ(OnboardingHost(model).view.readyPage().value(QStringLiteral("summary")).toString(),
              QStringLiteral("Codex \u00B7 Connected \u00B7 Apple"));
    model.state.signIn = SignInChoice::local;
    // With the primary taken away and a local sign-in, a single part is left and no separator
    // stands before or after it.
    model.state.primary.reset();
    EXPECT_EQ(OnboardingHost(model).view.readyPage().value(QStringLiteral("summary")).toString(),
              QStringLiteral("Local edition"));
}

TEST(OnboardingModel, ChangesAreToldOnlyWhenTheModelDiffers) {
    OnboardingViewModel view;
    QSignalSpy changed(&view, &OnboardingViewModel::changed);
    // The view already holds a default model, so an equal one is no change and must not make the
    // pages read their values again.
    view.setModel(OnboardingModel());
    EXPECT_EQ(changed.count(), 0);
    OnboardingModel model;
    // A single differing field is enough for one signal, and for no more than one.
    model.adaptersLoading = true;
    view.setModel(model);
    EXPECT_EQ(changed.count(), 1);
}
