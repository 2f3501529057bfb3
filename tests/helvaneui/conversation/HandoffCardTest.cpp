// The hand-off card: what each kind shows and which buttons it offers, the
// typed code handed over exactly as typed and only once, the page shown
// inside the card, and how it draws offscreen in the four looks.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/HandoffCardModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace handoffcard {

using Scheme = platform::DesktopAppearance::ColorScheme;
using State = HandoffCardLook::State;
using Main = HandoffCardLook::Main;

// Each prompt built here carries the id "h1". The model tells hand-offs apart by id, so two
// prompts from this helper count as the same hand-off unless the test changes the id. Pass
// std::nullopt for url or app to get a prompt without a page address or a browser name; leaving
// them out gives the defaults. Tests that need systemAsk or problem assign them on the returned
// value.
HandoffPrompt prompt(const QString& kind, std::optional<QString> url = QStringLiteral("https://bank.example/login"),
                     std::optional<QString> app = QStringLiteral("Firefox")) {
    return HandoffPrompt{QStringLiteral("h1"),
                         kind,
                         QStringLiteral("bank.example"),
                         QStringLiteral("Type the code your bank sent you"),
                         std::move(url),
                         std::move(app),
                         QStringLiteral("Bank"),
                         std::nullopt,
                         std::nullopt};
}

// The look is worked out from a prompt and a state alone, with no model or window, so each row can
// set up a state directly instead of reaching it through clicks. A new kind or button rule belongs
// here as a row.
TEST(HandoffCardLook, EachKindHasItsSymbolFieldAndButtons) {
    const struct {
        const char* name;
        const char* kind;
        // Four flags in order, as the rows use them: something is typed, the page is shown in the
        // card, the page was already opened from the card, and there is a page to show. "code,
        // typed" sets the second and fourth and so expects "Hide"; "code, empty" sets only the
        // fourth and expects "Show here".
        State state;
        bool url;
        const char* symbol;
        // An empty string also means that the card has no field at all.
        const char* placeholder;
        const char* main;
        const char* mainSymbol;
        bool mainEnabled;
        const char* aside;
        // True only for login and consent, the two kinds where the AI may take the step itself.
        bool approve;
        // Empty when there is no page to show. A payment leaves it empty even with the fourth
        // state flag set.
        const char* here;
        bool open;
    } cases[] = {
        {"code, empty",
         "code",
         {false, false, false, true},
         true,
         "number.square",
         "Code from your bank",
         "Enter",
         "",
         false,
         "",
         false,
         "Show here",
         true},
        {"code, typed",
         "code",
         {true, true, false, true},
         true,
         "number.square",
         "Code from your bank",
         "Enter",
         "",
         true,
         "",
         false,
         "Hide",
         true},
        {"Code is not code",
         "Code",
         {true, false, false, false},
         true,
         "person.badge.key",
         "",
         "Done",
         "checkmark",
         true,
         "",
         false,
         "",
         true},
        {"login, empty",
         "login",
         {false, false, false, false},
         true,
         "person.badge.key",
         "Password",
         "Done",
         "checkmark",
         true,
         "",
         true,
         "",
         true},
        {"login, typed",
         "login",
         {true, false, false, false},
         false,
         "person.badge.key",
         "Password",
         "Sign in",
         "key.fill",
         true,
         "",
         true,
         "",
         false},
        {"payment with url",
         "payment",
         {false, false, false, true},
         true,
         "creditcard",
         "",
         "Go to bank.example",
         "arrow.up.forward.app",
         true,
         "I've paid",
         false,
         "",
         false},
        {"payment after Go to",
         "payment",
         {false, false, true, true},
         true,
         "creditcard",
         "",
         "I've paid",
         "checkmark",
         true,
         "",
         false,
         "",
         false},
        {"payment without url",
         "payment",
         {false, false, false, false},
         false,
         "creditcard",
         "",
         "I've paid",
         "checkmark",
         true,
         "",
         false,
         "",
         false},
        {"consent",
         "consent",
         {false, false, false, true},
         true,
         "person.badge.key",
         "",
         "Done",
         "checkmark",
         true,
         "",
         true,
         "Show here",
         true},
        {"bank approval",
         "bank_approval",
         {false, false, false, false},
         true,
         "building.columns",
         "",
         "Done",
         "checkmark",
         true,
         "",
         false,
         "",
         true},
        {"captcha",
         "captcha",
         {false, false, false, false},
         false,
         "checkmark.shield",
         "",
         "Done",
         "checkmark",
         true,
         "",
         false,
         "",
         false},
        {"another kind",
         "fax",
         {false, false, false, false},
         true,
         "person.badge.key",
         "",
         "Done",
         "checkmark",
         true,
         "",
         false,
         "",
         true},
    };
    for (const auto& c : cases) {
        // Wrapping the literal in std::optional gives both branches of the conditional a common
        // type; a bare QString and std::nullopt have none and would not compile. The address is
        // passed explicitly in both cases because the helper's default would otherwise supply one.
        const HandoffPrompt shown = prompt(
            QString::fromLatin1(c.kind), c.url ? std::optional(QStringLiteral("https://bank.example")) : std::nullopt);
        const HandoffCardLook look = HandoffCardLook::of(shown, c.state);
        EXPECT_EQ(look.symbol, QString::fromLatin1(c.symbol)) << c.name;
        // The field's presence is derived from the placeholder column: "Code from your bank"
        // expects a field, "" expects none.
        EXPECT_EQ(look.field, *c.placeholder != '\0') << c.name;
        EXPECT_EQ(look.placeholder, QString::fromLatin1(c.placeholder)) << c.name;
        EXPECT_EQ(look.mainTitle, QString::fromUtf8(c.main)) << c.name;
        EXPECT_EQ(look.mainSymbol, QString::fromLatin1(c.mainSymbol)) << c.name;
        EXPECT_EQ(look.mainEnabled, c.mainEnabled) << c.name;
        EXPECT_EQ(look.paidAside, QString::fromUtf8(c.aside)) << c.name;
        // Only the presence of the approve button is compared here, not its wording.
        EXPECT_EQ(!look.approveTitle.isEmpty(), c.approve) << c.name;
        EXPECT_EQ(look.hereTitle, QString::fromLatin1(c.here)) << c.name;
        // A null QString equals an empty one in Qt, so a missing title passes in either form.
        EXPECT_EQ(look.openTitle, c.open ? QStringLiteral("Open") : QString()) << c.name;
        // The cancel wording and the title do not depend on kind or state, so they are checked
        // against one value for every row.
        EXPECT_EQ(look.cancelTitle, QStringLiteral("Can't now")) << c.name;
        EXPECT_EQ(look.title, QStringLiteral("Type the code your bank sent you")) << c.name;
    }
}

TEST(HandoffCardLook, NotesWhereAndTooltips) {
    HandoffCardLook look = HandoffCardLook::of(prompt(QStringLiteral("code")), {});
    EXPECT_TRUE(look.monoField);
    EXPECT_EQ(look.fieldNote, QStringLiteral("Helvane types it into the page for you. Your AI never sees it."));
    EXPECT_EQ(look.subtitle, QStringLiteral("bank.example · in Firefox · waiting for you"));
    EXPECT_EQ(look.openTooltip, QStringLiteral("Bring that tab forward in Firefox"));
    EXPECT_TRUE(look.paymentNote.isEmpty());
    EXPECT_TRUE(look.systemAsk.isEmpty());

    // With no app name the subtitle drops its "in Firefox" part, leaving no stray separator, and
    // the tooltip falls back to "the browser".
    HandoffPrompt asked = prompt(QStringLiteral("login"), QStringLiteral("https://bank.example"), std::nullopt);
    asked.systemAsk = QStringLiteral("Touch the fingerprint reader");
    asked.problem = QStringLiteral("The page did not take the password.");
    look = HandoffCardLook::of(asked, {false, false, false, true});
    EXPECT_FALSE(look.monoField);
    EXPECT_EQ(look.fieldNote, QStringLiteral("Or type it here: Helvane puts it in the page's password box and signs "
                                             "in. Your AI never sees it and can't read the page meanwhile."));
    EXPECT_EQ(look.subtitle, QStringLiteral("bank.example · waiting for you"));
    EXPECT_EQ(look.openTooltip, QStringLiteral("Bring that tab forward in the browser"));
    EXPECT_EQ(look.systemAsk, QStringLiteral("Touch the fingerprint reader"));
    EXPECT_EQ(look.systemAskSymbol, QStringLiteral("touchid"));
    EXPECT_EQ(look.problem, QStringLiteral("The page did not take the password."));
    EXPECT_EQ(look.approveTooltip, QStringLiteral("Your AI takes this step itself (Allow, Continue with Google, your "
                                                  "account). It never types your password."));
    EXPECT_EQ(look.hereTooltip, QStringLiteral("The page appears here in the panel; your clicks go to it"));

    // The state asks for the page to be shown and says there is one, yet the look must refuse it
    // for a payment. The kind overrules the flags, which is what showsMirror checks below.
    look = HandoffCardLook::of(prompt(QStringLiteral("payment")), {false, true, false, true});
    EXPECT_EQ(look.paymentNote, QStringLiteral("Pay in the page with your saved card or Link. Your AI stopped before "
                                               "the card and never sees it."));
    EXPECT_FALSE(look.showsMirror);
}

// Records what the model tells its host. googletest builds a new fixture for each test, so the
// counts start from zero. The model and the lambdas live on one thread, so signals arrive during
// the call that raises them and tests can read the counts straight after it, without running an
// event loop.
class HandoffCardAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&model, &HandoffCardModel::codeSubmitted, &model,
                         [this](const QString& code) { submitted << code; });
        QObject::connect(&model, &HandoffCardModel::fieldCleared, &model, [this] { ++cleared; });
        QObject::connect(&model, &HandoffCardModel::openRequested, &model, [this] { ++opened; });
        QObject::connect(&model, &HandoffCardModel::doneReported, &model, [this] { ++done; });
    }
    HandoffCardModel model;
    // Keeps the texts and not just a count, so a test can prove that a code arrived unchanged.
    QStringList submitted;
    int cleared = 0;
    int opened = 0;
    int done = 0;
};

TEST_F(HandoffCardAnswers, ACodeGoesOverAsTypedAndAnEmptyOneNever) {
    model.setPrompt(prompt(QStringLiteral("code")));
    EXPECT_FALSE(model.mainEnabled());
    // The model is told only that something is typed, not what. The text reaches it later, as the
    // argument of mainAction or send.
    model.setTyped(true);
    EXPECT_TRUE(model.mainEnabled());
    // Three spaces count as a code: they are neither trimmed nor refused, since the page and not
    // the card decides what is valid.
    model.mainAction(QStringLiteral("   "));
    EXPECT_EQ(submitted, QStringList{QStringLiteral("   ")});
    EXPECT_EQ(cleared, 1);
    // An empty code is dropped whole: nothing is submitted and the field is not cleared a second
    // time, so both counts stay at 1.
    model.send(QString());
    EXPECT_EQ(submitted.size(), 1);
    EXPECT_EQ(cleared, 1);
    // A kind without a field takes no code.
    model.setPrompt(prompt(QStringLiteral("consent")));
    model.send(QStringLiteral("1234"));
    EXPECT_EQ(submitted.size(), 1);
    // The refused send must not turn into a report that the step is done; only the main button
    // gives that, as the next call shows.
    EXPECT_EQ(done, 0);
    model.mainAction(QString());
    EXPECT_EQ(done, 1);
}

TEST_F(HandoffCardAnswers, GoToOpensThePageOnceAndTurnsIntoIvePaid) {
    model.setPrompt(prompt(QStringLiteral("payment")));
    EXPECT_EQ(model.mainTitle(), QStringLiteral("Go to bank.example"));
    // The first press opens the page and changes the state, so the same button now means something
    // else: opened goes to 1 while done stays 0. The second press leaves opened at 1 and raises
    // done to 1.
    model.mainAction(QString());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model.mainTitle(), QStringLiteral("I've paid"));
    EXPECT_TRUE(model.paidAside().isEmpty());
    model.mainAction(QString());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(HandoffCardAnswers, AnotherHandOffInTheSameCardStartsAfresh) {
    HandoffPrompt first = prompt(QStringLiteral("payment"));
    model.setPrompt(first);
    model.mainAction(QString());
    ASSERT_EQ(model.mainTitle(), QStringLiteral("I've paid"));
    // Only the wording changes and the id stays "h1", so the model must keep the fact that the
    // page was opened. Resetting here would send the user to pay again.
    first.instruction = QStringLiteral("Pay the deposit");
    model.setPrompt(first);
    EXPECT_EQ(model.mainTitle(), QStringLiteral("I've paid")) << "the same hand-off, reworded, keeps its state";
    EXPECT_EQ(cleared, 0);

    HandoffPrompt next = first;
    // A new id, "h1-next", makes it another hand-off although every other part is equal. The
    // opened state is dropped and the field is cleared, so nothing typed for the first can go to
    // the second.
    next.id = first.id + QStringLiteral("-next");
    model.setPrompt(next);
    EXPECT_EQ(model.mainTitle(), QStringLiteral("Go to bank.example")) << "not opened yet";
    EXPECT_EQ(cleared, 1) << "the field is emptied";
}

TEST_F(HandoffCardAnswers, TheMirrorShowsOnAppearingExceptStillOrForAPayment) {
    const struct {
        const char* kind;
        bool mirror;
        bool isStatic;
        bool shows;
        const char* button;
    } cases[] = {{"code", true, false, true, "Hide"},
                 {"code", true, true, false, "Show here"},
                 {"code", false, false, false, ""},
                 {"payment", true, false, false, ""}};
    for (const auto& c : cases) {
        // A new model for each row, because every prompt here has the id "h1" and a shared model
        // could carry the shown state from one row to the next.
        HandoffCardModel fresh;
        fresh.setPrompt(prompt(QString::fromLatin1(c.kind)));
        fresh.setMirrorPresent(c.mirror);
        // The prompt and the page's presence are set first, since appearing is when the card
        // decides whether to start with the page shown. A static card starts without it but still
        // offers "Show here".
        fresh.appear(c.isStatic);
        EXPECT_EQ(fresh.showsMirror(), c.shows) << c.kind << c.isStatic;
        EXPECT_EQ(fresh.hereTitle(), QString::fromLatin1(c.button)) << c.kind << c.isStatic;
    }
    model.setPrompt(prompt(QStringLiteral("captcha")));
    model.setMirrorPresent(true);
    model.appear(false);
    // One toggle from shown gives hidden. Had appear left the page hidden, this call would have
    // shown it and the next check would fail, so the test covers both steps.
    model.toggleHere();
    EXPECT_FALSE(model.showsMirror());
    EXPECT_EQ(model.hereTitle(), QStringLiteral("Show here"));
}

// One way of drawing the card. The name ends up in the test's name and in the saved picture's
// name, so it must be unique and made of letters and digits, as googletest requires.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class HandoffCardLooks : public ::testing::TestWithParam<Variant> {};

TEST_P(HandoffCardLooks, EveryKindDrawsWithoutAWarningAndAsksForItsHeightAndMore) {
    HandoffCardModel model;
    // The model is declared before the scene and so is destroyed after it; the QML holds only a
    // pointer to it under the name "handoff".
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Rectangle { id: page; width: 300; height: 120; color: "steelblue"; objectName: "page" }
        HandoffCard { objectName: "card"; x: 10; width: 400; model: handoff; mirror: page }
    )",
                          420, 460, {true, GetParam().scheme, GetParam().isStatic, false},
                          [&](QQmlContext& context) { context.setContextProperty(QStringLiteral("handoff"), &model); });
    auto* card = qobject_cast<QQuickItem*>(scene.find("card"));
    auto* mirror = qobject_cast<QQuickItem*>(scene.find("handoffMirror"));
    ASSERT_TRUE(card && mirror);
    // The code card carries a system request and a problem as well, so its fullest form is drawn
    // too.
    HandoffPrompt asked = prompt(QStringLiteral("code"));
    asked.systemAsk = QStringLiteral("Touch the fingerprint reader");
    asked.problem = QStringLiteral("The first code was wrong.");
    const struct {
        HandoffPrompt shown;
        const char* name;
    } kinds[] = {
        {asked, "code"}, {prompt(QStringLiteral("login")), "login"}, {prompt(QStringLiteral("payment")), "payment"}};
    for (const auto& k : kinds) {
        // One card goes through all the kinds in turn, so changing from one to the next is tested
        // along with each drawing. In a live look the page stays up for code and login, then has
        // to go for payment.
        model.setPrompt(k.shown);
        // A live card shows the page as it comes up, and settles first.
        const double shown = !GetParam().isStatic && k.shown.kind != QLatin1String("payment") ? 1 : 0;
        // Each poll draws a frame before looking at the opacity, so a change that is still under
        // way can move on. The exact comparison holds because the wait ends only at the final
        // value, 0 or 1.
        EXPECT_TRUE(testsupport::runUntil([&] {
            scene.grab();
            return mirror->opacity() == shown;
        })) << k.name;
        // The height the card reports is its own plus 90: a card 200 high reports 290. Code that
        // lays the card out by this property depends on that sum.
        EXPECT_DOUBLE_EQ(card->property("reportedHeight").toDouble(), card->height() + 90) << k.name;
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        // Three kinds in four looks leave twelve pictures, such as "handoff-login-darkStatic", and
        // no run overwrites another's.
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-conversation"),
            QStringLiteral("handoff-%1-%2").arg(QString::fromLatin1(k.name), QString::fromLatin1(GetParam().name)))));
    }
}

// Both colour schemes, each live and static. The last argument names each run after its variant
// instead of its index, so a failure says which look broke.
INSTANTIATE_TEST_SUITE_P(Looks, HandoffCardLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace handoffcard
