// The provider card: what it shows in every state of the link, the plan's
// sign-in and the key test; its actions on the connect model and the
// sign-in; and the card and its paste field drawn in a window.

#include "ConnectFixture.h"
#include "FakeSignIn.h"
#include "SettingsScene.h"

#include "Cuewell/ai/Subscription.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/views/ConnectViewModel.h"
#include "Cuewell/settings/views/ProviderCardFace.h"
#include "Cuewell/settings/views/ProviderCardModel.h"
#include "Platform/app/Pasteboard.h"
#include "support/Artefacts.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Face = ProviderCardFace;
using Inputs = ProviderCardFace::Inputs;
using Kind = ProviderSignIn::Phase::Kind;
using testsupport::runUntil;

namespace {

const QString planFooter =
    QStringLiteral(" for you to sign in. Nothing extra to pay, and Tavro never sees your password.");

Inputs plan(Provider provider, Kind phase, bool app = false, std::optional<bool> signedIn = std::nullopt) {
    Inputs in;
    in.provider = provider;
    in.hasSignIn = provider != Provider::gemini;
    in.phase = {phase, {}};
    in.app = app;
    in.signedIn = signedIn;
    return in;
}

void click(QQuickWindow* window, QQuickItem* item) {
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

void key(QQuickWindow* window, int code, const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &event);
    }
}

}  // namespace

TEST(ProviderCardFace, ThePlanSectionFollowsEveryPhaseOfTheSignIn) {
    struct Case {
        const char* what;
        Inputs in;
        QString progress;
        bool useCode = false;
        bool codeField = false;
        QString button;
        QString failure;
        QString note;
    };
    Inputs claudeWaiting = plan(Provider::claude, Kind::waiting);
    claudeWaiting.takesCode = true;
    Inputs claudeAsks = claudeWaiting;
    claudeAsks.asksCode = true;
    Inputs chatGPTWaiting = plan(Provider::openai, Kind::waiting);
    chatGPTWaiting.takesCode = false;
    Inputs failed = plan(Provider::openai, Kind::failed);
    failed.phase.failure = QStringLiteral("Codex didn't install. Try again in a moment.");
    const QString claudeLine = QStringLiteral("Sign in on Anthropic's page. This goes on by itself once you have.");
    const QString openAILine = QStringLiteral("Sign in on OpenAI's page. This goes on by itself once you have.");
    const Case cases[] = {
        {"idle without the app",
         plan(Provider::claude, Kind::idle),
         {},
         false,
         false,
         "Use my Claude subscription",
         {},
         "Gets Anthropic's own app, Claude Code, then opens their page" + planFooter},
        {"installing",
         plan(Provider::claude, Kind::installing),
         "Getting Claude Code from Anthropic. Usually under a minute.",
         false,
         false,
         {},
         {},
         {}},
        {"opening",
         plan(Provider::openai, Kind::opening),
         QStringLiteral("Opening the sign-in page\u2026"),
         false,
         false,
         {},
         {},
         {}},
        {"waiting, Claude offers a code", claudeWaiting, claudeLine, true, false, {}, {}, {}},
        {"waiting, Claude asked for a code", claudeAsks, claudeLine, false, true, {}, {}, {}},
        {"waiting, ChatGPT never offers a code", chatGPTWaiting, openAILine, false, false, {}, {}, {}},
        {"failed",
         failed,
         {},
         false,
         false,
         "Use my ChatGPT subscription",
         "Codex didn't install. Try again in a moment.",
         "Gets OpenAI's own app, Codex, then opens their page" + planFooter},
        {"signed out with the app",
         plan(Provider::claude, Kind::idle, true, false),
         {},
         false,
         false,
         "Use my Claude subscription",
         {},
         "Opens Anthropic's page" + planFooter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Face face = Face::of(c.in);
        EXPECT_EQ(face.progress, c.progress);
        EXPECT_EQ(face.pageLinks, c.in.phase.kind == Kind::waiting);
        EXPECT_EQ(face.useCodeLink, c.useCode);
        EXPECT_EQ(!face.codeInstruction.isEmpty(), c.codeField);
        EXPECT_EQ(face.signInButton, c.button);
        EXPECT_EQ(face.failure, c.failure);
        EXPECT_EQ(face.signInNote, c.note);
        EXPECT_TRUE(face.planNote.isEmpty());
        EXPECT_EQ(face.switchLink, "I have an API key instead");
    }
}

TEST(ProviderCardFace, TheHeaderBodyAndTestRowFollowTheLink) {
    // ChatGPT linked by its app and signed in.
    Inputs linked = plan(Provider::openai, Kind::idle, true, true);
    linked.link = LinkKind::app;
    Face face = Face::of(linked);
    EXPECT_EQ(face.title, "ChatGPT");
    EXPECT_EQ(face.status, "Your ChatGPT subscription");
    EXPECT_TRUE(face.pill);
    EXPECT_EQ(face.planNote,
              "Uses the ChatGPT subscription you already have, through Codex on this computer. Nothing extra to pay.");
    EXPECT_TRUE(face.testRow);

    // The same, failed while the app has not said whether it is signed in:
    // not connected, and the failure shows with the sign-in button.
    Inputs unknown = linked;
    unknown.signedIn = std::nullopt;
    unknown.phase = ProviderSignIn::Phase::failed(QStringLiteral("Try again."));
    face = Face::of(unknown);
    EXPECT_EQ(face.failure, "Try again.");
    EXPECT_EQ(face.signInButton, "Use my ChatGPT subscription");
    EXPECT_TRUE(face.planNote.isEmpty());
    EXPECT_FALSE(face.pill);
    EXPECT_EQ(face.status, "Use the ChatGPT subscription you already have");

    // Signed out: no pill, no test row.
    Inputs out = linked;
    out.signedIn = false;
    face = Face::of(out);
    EXPECT_EQ(face.status, "Sign in once to use your subscription");
    EXPECT_FALSE(face.pill);
    EXPECT_FALSE(face.testRow);

    // Nothing at all for Claude.
    face = Face::of(plan(Provider::claude, Kind::idle));
    EXPECT_EQ(face.status, "Use the Claude subscription you already have");
    EXPECT_FALSE(face.pill);
    EXPECT_FALSE(face.testRow);

    // A stored choice of a key without one, while the app works: the link is
    // the app, the body shows the key steps.
    Inputs chosenKey = plan(Provider::claude, Kind::idle, true, true);
    chosenKey.link = LinkKind::app;
    chosenKey.chosen = LinkKind::key;
    face = Face::of(chosenKey);
    EXPECT_EQ(face.status, "Your Claude subscription");
    EXPECT_TRUE(face.pill);
    EXPECT_EQ(face.steps.size(), 3);
    EXPECT_EQ(face.steps[0], (Face::Step{1, "Sign in, or make an account", "Open Claude Console"}));
    EXPECT_EQ(face.steps[1].text, "Press Create Key, then copy it");
    EXPECT_EQ(face.keyHint, "Your Claude key");
    EXPECT_EQ(face.keyNote, "You add credit on that page; a Claude subscription doesn't include it. The key stays in "
                            "this computer's keyring and goes only to Anthropic.");
    EXPECT_EQ(ProviderCardModel::keySavedText(), "Key saved in this computer's keyring");
    EXPECT_EQ(face.switchLink, "Use my Claude subscription instead");
    EXPECT_TRUE(face.testRow);

    // Gemini without Antigravity: the key section whatever is chosen, no switch.
    Inputs gemini = plan(Provider::gemini, Kind::idle);
    gemini.chosen = LinkKind::app;
    face = Face::of(gemini);
    EXPECT_EQ(face.status, "No subscription? Free with a Google account");
    EXPECT_EQ(face.keyHint, "Your Gemini key");
    EXPECT_TRUE(face.switchLink.isEmpty());
    gemini.keyStored = true;
    gemini.link = LinkKind::key;
    face = Face::of(gemini);
    EXPECT_EQ(face.status, QStringLiteral("Your API key \u00b7 Google"));
    EXPECT_TRUE(face.keySaved);
    EXPECT_TRUE(face.keyHint.isEmpty());
    EXPECT_TRUE(face.steps.isEmpty());
    gemini.app = true;
    gemini.chosen = std::nullopt;
    EXPECT_EQ(Face::of(gemini).switchLink, "Use Antigravity on this computer instead");
    gemini.chosen = LinkKind::app;
    gemini.link = LinkKind::app;
    EXPECT_EQ(Face::of(gemini).planNote, "Uses Antigravity's own sign-in on this computer. Nothing extra to pay.");
    EXPECT_EQ(Face::of(gemini).status, "Antigravity on this computer");
}

TEST(ProviderCardFace, TheTestRowShowsTheLatestTest) {
    Inputs in = plan(Provider::claude, Kind::idle, false);
    in.link = LinkKind::key;
    in.keyStored = true;
    struct Case {
        std::optional<ConnectModel::Check> check;
        Face::CheckShown shown;
        QString text;
        bool enabled;
    };
    const Case cases[] = {
        {std::nullopt, Face::CheckShown::nothing, {}, true},
        {ConnectModel::Check::idle(), Face::CheckShown::nothing, {}, true},
        {ConnectModel::Check::running(), Face::CheckShown::running, QStringLiteral("Asking Claude\u2026"), false},
        {ConnectModel::Check::ok("Works"), Face::CheckShown::ok, "Works", true},
        {ConnectModel::Check::failed("No."), Face::CheckShown::failed, "No.", true},
    };
    for (const Case& c : cases) {
        in.check = c.check;
        const Face face = Face::of(in);
        EXPECT_EQ(face.checkShown, c.shown);
        EXPECT_EQ(face.checkText, c.text);
        EXPECT_EQ(face.testEnabled, c.enabled);
        EXPECT_EQ(face.status, QStringLiteral("Your API key \u00b7 Anthropic"));
        EXPECT_EQ(face.statusAddress, QString());
    }
}

// A program on this computer stands in for the provider: the key's card
// says the key goes to it and that it is asked, while a plan's app is asked
// as ever.
TEST(ProviderCardFace, AStandInForTheProviderIsNamedWhereTheKeyGoes) {
    const QUrl program(QStringLiteral("http://127.0.0.1:8080"));
    Inputs key = plan(Provider::claude, Kind::idle, false);
    key.link = LinkKind::key;
    key.keyStored = true;
    key.standIn = program;
    key.check = ConnectModel::Check::running();
    EXPECT_EQ(Face::of(key).checkText, QStringLiteral("Asking the program at http://127.0.0.1:8080\u2026"));
    key.check = ConnectModel::Check::ok(QStringLiteral("Works"));
    // The header shows the address whole, apart from the words before it.
    EXPECT_EQ(Face::of(key).status, QStringLiteral("Your API key \u00b7 the program at"));
    EXPECT_EQ(Face::of(key).statusAddress, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_TRUE(Face::of(key).pill);
    key.check = ConnectModel::Check::running();
    key.keyStored = false;
    EXPECT_EQ(Face::of(key).keyNote, "You add credit on that page; a Claude subscription doesn't include it. The key "
                                     "stays in this computer's keyring and goes only to the program at "
                                     "http://127.0.0.1:8080.");

    Inputs app = plan(Provider::claude, Kind::idle, true, true);
    app.link = LinkKind::app;
    app.standIn = program;
    app.check = ConnectModel::Check::running();
    EXPECT_EQ(Face::of(app).checkText, QStringLiteral("Asking Claude\u2026"));
}

TEST(ProviderCardFace, ConnectedShowsOnlyOnceTheProviderTookTheKeyOrThePlanIsSignedIn) {
    // Signing in: whatever the app and the link, "Signing in…" and no pill.
    for (Kind phase : {Kind::installing, Kind::opening, Kind::waiting}) {
        Inputs in = plan(Provider::openai, phase, true, std::nullopt);
        in.link = LinkKind::app;
        const Face face = Face::of(in);
        EXPECT_EQ(face.status, QStringLiteral("Signing in\u2026"));
        EXPECT_FALSE(face.pill);
        EXPECT_FALSE(face.testRow);
    }
    // Waiting on the page: its address as text, to copy when no browser
    // opened.
    Inputs waiting = plan(Provider::claude, Kind::waiting, true);
    waiting.page = QUrl(QStringLiteral("https://claude.ai/oauth/authorize?code=true&state=x"));
    EXPECT_EQ(Face::of(waiting).address, "https://claude.ai/oauth/authorize?code=true&state=x");
    waiting.takesCode = true;
    waiting.asksCode = true;
    EXPECT_EQ(Face::of(waiting).codeInstruction,
              "Sign in on the page at this address. It gives you a code: paste it here.");
    EXPECT_TRUE(Face::of(plan(Provider::claude, Kind::waiting)).address.isEmpty());

    // A key being tried: stored, but neither connected nor saved yet.
    Inputs trying = plan(Provider::claude, Kind::idle);
    trying.link = LinkKind::key;
    trying.keyStored = true;
    trying.trying = true;
    trying.check = ConnectModel::Check::running();
    Face face = Face::of(trying);
    EXPECT_EQ(face.status, QStringLiteral("Trying the key\u2026"));
    EXPECT_FALSE(face.pill);
    EXPECT_FALSE(face.keySaved);
    EXPECT_EQ(face.keyHint, "Your Claude key");
    EXPECT_EQ(face.checkText, QStringLiteral("Asking Claude\u2026"));
    trying.trying = false;
    trying.check = ConnectModel::Check::ok("Works");
    face = Face::of(trying);
    EXPECT_TRUE(face.pill);
    EXPECT_TRUE(face.keySaved);
}

class ProviderCardTest : public ConnectFixture {
protected:
    void SetUp() override {
        ConnectFixture::SetUp();
        savedShow = Subscription::show;
        Subscription::show = [this](const QUrl& page) { opened.append(page); };
    }
    void TearDown() override {
        Subscription::show = savedShow;
        ConnectFixture::TearDown();
    }

    ConnectModel model;
    FakeSignIn claude;
    FakeSignIn openai;
    ConnectViewModel::SignIns signIns = [this](Provider p) -> ProviderSignIn* {
        return p == Provider::claude ? &claude : p == Provider::openai ? &openai : nullptr;
    };
    QList<QUrl> opened;
    std::function<void(const QUrl&)> savedShow;
};

// The OpenAI card switched from the plan ChatGPT offers first to a key,
// drawn in a window.
struct OpenAIKeyCard {
    OpenAIKeyCard(ConnectModel& model, const ConnectViewModel::SignIns& signIns)
        : view(model, Provider::openai, signIns),
          scene(R"(
        ProviderCard { objectName: "card"; width: 520; card: openaiCard }
    )",
                560, 700, {{"openaiCard", QVariant::fromValue(switched(view))}}) {}

    static ProviderCardModel* switched(ConnectViewModel& view) {
        view.card(Provider::openai)->switchKind();
        return view.card(Provider::openai);
    }

    ConnectViewModel view;
    SettingsScene scene;
};

TEST_F(ProviderCardTest, AFinishedSignInLinksTheAppBringsTheWindowForwardAndTests) {
    ConnectViewModel view(model, Provider::openai, signIns);
    EXPECT_FALSE(view.card(Provider::claude)->open());
    EXPECT_TRUE(view.card(Provider::openai)->open());
    EXPECT_FALSE(view.card(Provider::gemini)->open());

    ProviderCardModel* card = view.card(Provider::claude);
    QSignalSpy front(&view, &ConnectViewModel::frontWanted);
    card->signIn();
    EXPECT_EQ(claude.calls, QStringList{"signIn"});
    claude.finish();
    EXPECT_EQ(front.count(), 1);
    EXPECT_EQ(Connections::chosen(Provider::claude), LinkKind::app);
    EXPECT_EQ(model.revision(), 1);
    // No Claude Code here: the test says so in the app's own words.
    ASSERT_TRUE(runUntil([&] { return model.check(Provider::claude).kind == ConnectModel::Check::Kind::failed; }));
    EXPECT_TRUE(card->checkFailed());

    claude.setPage(QUrl("https://claude.ai/oauth"));
    card->openPageAgain();
    EXPECT_EQ(claude.shown, QList<QUrl>{QUrl("https://claude.ai/oauth")});
    card->openKeyPage();
    EXPECT_EQ(opened, QList<QUrl>{Provider(Provider::claude).keyPage()});
}

// A card wide enough for the status and a stand-in's address keeps both on
// one line, as one sentence; the settings window's narrower card begins a
// line for the address (SettingsWindowTest).
TEST_F(ProviderCardTest, AStandInsAddressStaysOnTheStatusLineWhenBothFit) {
    struct HostBack {
        QUrl saved = Connections::anthropicHost;
        ~HostBack() { Connections::anthropicHost = saved; }
    } hostBack;
    Connections::anthropicHost = QUrl(QStringLiteral("http://127.0.0.1:11434/v1"));
    ASSERT_TRUE(
        testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-0123456789abcdef"))).ok());
    ConnectViewModel view(model, Provider::claude, signIns);
    SettingsScene scene(R"(
        ProviderCard { objectName: "claudeCard"; width: 900; card: claudeCard }
    )",
                        940, 400, {{"claudeCard", QVariant::fromValue(view.card(Provider::claude))}});
    QQuickItem* status = scene.find("status");
    QQuickItem* address = scene.find("statusAddress");
    ASSERT_TRUE(status && address);
    EXPECT_EQ(address->property("text").toString(), "http://127.0.0.1:11434/v1");
    const QRectF said = scene.place(status);
    const QRectF at = scene.place(address);
    EXPECT_DOUBLE_EQ(at.top(), said.top());
    EXPECT_GT(at.left(), said.right());
    EXPECT_LE(at.right(), scene.place(scene.find("pill")).left());
    EXPECT_EQ(address->property("lineCount").toInt(), 1);
    EXPECT_FALSE(status->property("truncated").toBool());
}

TEST_F(ProviderCardTest, TheCodeFieldTakesTheCodeOnlyForClaude) {
    ConnectViewModel view(model, Provider::claude, signIns);
    claude.set({Kind::waiting, {}}, std::nullopt, true, false);
    openai.set({Kind::waiting, {}}, std::nullopt, false, false);
    SettingsScene scene(R"(
        Column {
            width: 520
            ProviderCard { objectName: "claudeCard"; width: 520; card: claudeCard }
        }
    )",
                        560, 700, {{"claudeCard", QVariant::fromValue(view.card(Provider::claude))}});
    EXPECT_EQ(claude.calls.first(), "look");
    QQuickItem* useCode = scene.find("useCode");
    ASSERT_TRUE(useCode);
    EXPECT_TRUE(useCode->isVisible());
    EXPECT_FALSE(scene.find("codeField")->isVisible());
    EXPECT_FALSE(view.card(Provider::openai)->useCodeLink());

    claude.set({Kind::waiting, {}}, std::nullopt, true, true);
    testsupport::drainEvents();
    EXPECT_FALSE(useCode->isVisible());
    QQuickItem* field = scene.find("codeField");
    ASSERT_TRUE(field->isVisible());
    QQuickItem* input = findItem(field, "input");
    input->forceActiveFocus();
    for (QChar c : QStringLiteral("a1b2")) {
        key(scene.window(), 0, QString(c));
    }
    key(scene.window(), Qt::Key_Return);
    EXPECT_EQ(claude.calls.last(), "give a1b2");
    EXPECT_EQ(input->property("text").toString(), QString());
}

TEST_F(ProviderCardTest, PasteTakesTheClipboardWithoutShowingItAndSaveRefusesWhatIsNoKey) {
    OpenAIKeyCard card(model, signIns);
    ConnectViewModel& view = card.view;
    SettingsScene& scene = card.scene;
    QQuickItem* field = scene.find("keyField");
    ASSERT_TRUE(field && field->isVisible());
    QQuickItem* input = findItem(field, "input");
    QQuickItem* button = findItem(field, "pasteButton");
    EXPECT_EQ(input->property("echoMode").toInt(), 2) << "a secret field";
    EXPECT_EQ(button->property("text").toString(), "Paste");

    // Return in an empty field, and Paste with nothing but blanks, store
    // nothing and say what is needed.
    input->forceActiveFocus();
    key(scene.window(), Qt::Key_Return);
    QQuickItem* note = findItem(field, "pasteNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("text").toString(), "Paste your OpenAI key here first.");
    platform::Pasteboard::setText(QStringLiteral(" \n "));
    click(scene.window(), button);
    EXPECT_EQ(note->property("text").toString(),
              "The clipboard holds no text: copy your OpenAI key first, then press Paste.");
    EXPECT_EQ(model.trouble(Provider::openai), std::nullopt);
    EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);

    // A web address on the clipboard is refused with the key site's name.
    platform::Pasteboard::setText(QStringLiteral("https://platform.openai.com/api-keys"));
    click(scene.window(), button);
    EXPECT_EQ(scene.find("trouble")->property("text").toString(),
              "That isn't a key. On OpenAI Platform, press the copy button next to the new key, then paste here.");

    // A key with blanks around it is stored trimmed and never shown.
    const QString pasted = keyOf(36, u'p');
    answerOpenAI(200);
    platform::Pasteboard::setText("  " + pasted + "\n");
    click(scene.window(), button);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(input->property("text").toString(), QString());
    ASSERT_TRUE(runUntil([&] { return model.check(Provider::openai).kind == ConnectModel::Check::Kind::ok; }));
    EXPECT_EQ(Connections::key(Provider::openai), pasted);
    EXPECT_TRUE(scene.find("keySaved")->isVisible());
    EXPECT_FALSE(scene.find("keyField")->isVisible());
    EXPECT_TRUE(scene.find("pill")->isVisible());
    EXPECT_EQ(scene.find("status")->property("text").toString(), QStringLiteral("Your API key \u00b7 the program at"));
    EXPECT_EQ(scene.find("statusAddress")->property("text").toString(),
              QStringLiteral("http://127.0.0.1:%1").arg(server.url().port()));
    EXPECT_EQ(scene.find("checkText")->property("text").toString(),
              QStringLiteral("Works \u2014 the program at http://127.0.0.1:%1 took the key and answered in 0.0 s")
                  .arg(server.url().port()));
    EXPECT_TRUE(scene.find("checkText")->isVisible());
    testsupport::drainEvents();
    scene.grab().save(testsupport::artefactPath("provider-card", "key-taken-by-a-program-on-this-computer"));

    // Typing shows the caller's title on the button.
    view.card(Provider::openai)->remove();
    ASSERT_TRUE(runUntil([&] { return scene.find("keyField")->isVisible(); }));
    input->forceActiveFocus();
    key(scene.window(), 0, QStringLiteral("s"));
    EXPECT_EQ(button->property("text").toString(), "Save");
    EXPECT_EQ(model.draft(Provider::openai), "s");
}

TEST_F(ProviderCardTest, AProvidersTroubleIsShownInOneSentenceWithoutTheKeyItEchoed) {
    OpenAIKeyCard card(model, signIns);
    SettingsScene& scene = card.scene;
    // The body of the 500 quotes the key, masked, and ends in its own full
    // stop after a second sentence.
    const QString pasted = keyOf(48, u'q');
    answerOpenAI(500);
    model.paste(pasted, Provider::openai);
    // A provider in trouble did not take the key: it is taken back, and the
    // sentence shows under the key field.
    ASSERT_TRUE(runUntil([&] { return model.trouble(Provider::openai).has_value(); }));
    EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);
    QQuickItem* shown = scene.find("trouble");
    ASSERT_TRUE(shown && shown->isVisible());
    const QString text = shown->property("text").toString();
    EXPECT_EQ(text, QStringLiteral("OpenAI is having trouble (500): Incorrect API key provided: [key]."));
    EXPECT_FALSE(text.contains("sk-proj")) << text.toStdString();
    EXPECT_FALSE(text.contains("abcd")) << text.toStdString();
    EXPECT_FALSE(text.contains("..")) << text.toStdString();
}

TEST_F(ProviderCardTest, ARefusedKeyStaysInItsFieldMaskedWithTheCursorAtItsEnd) {
    OpenAIKeyCard card(model, signIns);
    SettingsScene& scene = card.scene;
    QQuickItem* input = findItem(scene.find("keyField"), "input");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    const QString typed = QStringLiteral("sk-proj-mistyped0one1character2");
    for (QChar c : typed) {
        key(scene.window(), 0, QString(c));
    }
    answerOpenAI(401);
    key(scene.window(), Qt::Key_Return);
    ASSERT_TRUE(
        runUntil([&] { return model.trouble(Provider::openai).has_value() && !model.trying(Provider::openai); }));

    EXPECT_EQ(scene.find("trouble")->property("text").toString(),
              "OpenAI refused this key. Copy it again, or make a new one.");
    EXPECT_TRUE(scene.find("keyField")->isVisible());
    EXPECT_EQ(input->property("text").toString(), typed);
    EXPECT_EQ(input->property("echoMode").toInt(), 2) << "still masked";
    EXPECT_EQ(input->property("cursorPosition").toInt(), typed.size());
    EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);

    // The last character mended, the key goes again as it now reads.
    answerOpenAI(200);
    input->forceActiveFocus();
    key(scene.window(), Qt::Key_Backspace);
    key(scene.window(), 0, QStringLiteral("3"));
    key(scene.window(), Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return model.check(Provider::openai).kind == ConnectModel::Check::Kind::ok; }));
    EXPECT_EQ(Connections::key(Provider::openai), typed.chopped(1) + u'3');
    EXPECT_FALSE(scene.find("trouble")->isVisible());
}
