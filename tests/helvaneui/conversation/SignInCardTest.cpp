// The sign-in card: what each phase shows, which buttons it offers and what
// they call, the hint that names the service, and how it draws offscreen in
// the four looks.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/SignInCardModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace signincard {

using Case = SignInPrompt::Phase::Case;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Builds a prompt with the fixed id "s1", so successive prompts differ only in what the caller
// passes. The text is the code to type in the code phase and the sentence to read in the others.
SignInPrompt prompt(Case phase, const QString& text, std::optional<QString> action = std::nullopt,
                    const QString& service = QStringLiteral("GitHub")) {
    return SignInPrompt{QStringLiteral("s1"), service, SignInPrompt::Phase{phase, text}, std::move(action)};
}

TEST(SignInCardLook, EachPhaseHasItsSymbolTintTitleAndButtons) {
    const QColor amber(255, 179, 64);
    // What each phase should give for one and the same text and action, so that any difference in
    // the look comes from the phase alone.
    const struct {
        Case phase;
        const char* symbol;
        QColor tint;
        const char* title;
        // True while the sign-in can still go on. It decides the close button's title and whether
        // the action is offered.
        bool running;
    } cases[] = {
        {Case::preparing, "person.badge.key.fill", amber, "Connecting GitHub…", true},
        {Case::code, "person.badge.key.fill", amber, "Sign in to GitHub with this code", true},
        {Case::waiting, "person.badge.key.fill", amber, "Waiting for GitHub…", true},
        {Case::done, "checkmark.circle.fill", QColor(48, 209, 88), "GitHub connected", false},
        {Case::failed, "exclamationmark.triangle.fill", QColor(255, 105, 97), "GitHub didn't connect", false},
    };
    for (const auto& c : cases) {
        const SignInCardLook look =
            SignInCardLook::of(prompt(c.phase, QStringLiteral("ABCD-1234"), QStringLiteral("Open GitHub")));
        EXPECT_EQ(look.symbol, QString::fromLatin1(c.symbol)) << c.title;
        EXPECT_EQ(look.tint, c.tint) << c.title;
        // Read as UTF-8 because of the "…", which Latin-1 would turn into three wrong characters.
        EXPECT_EQ(look.title, QString::fromUtf8(c.title));
        EXPECT_EQ(look.running, c.running) << c.title;
        EXPECT_EQ(look.closeTitle, c.running ? QStringLiteral("Cancel") : QStringLiteral("OK")) << c.title;
        // The action shows only while the sign-in runs.
        EXPECT_EQ(look.action, c.running ? QStringLiteral("Open GitHub") : QString()) << c.title;
        // The text lands in exactly one of two places: "ABCD-1234" is the code in the code phase
        // with an empty sentence, and the sentence in the other four with an empty code.
        const bool isCode = c.phase == Case::code;
        EXPECT_EQ(look.code, isCode ? QStringLiteral("ABCD-1234") : QString()) << c.title;
        EXPECT_EQ(look.sentence, isCode ? QString() : QStringLiteral("ABCD-1234")) << c.title;
    }
    // A running phase offers no action either when the prompt carries none.
    EXPECT_TRUE(SignInCardLook::of(prompt(Case::waiting, QStringLiteral("x"))).action.isEmpty());
}

// The closing words about git and the AIs belong to GitHub's hint alone; for Linear the hint ends
// after "this computer."
TEST(SignInCardLook, TheHintNamesTheService) {
    EXPECT_EQ(
        SignInCardLook::of(prompt(Case::code, QStringLiteral("X"))).hint,
        QStringLiteral("Paste it on GitHub's page and approve. Your sign-in stays on this computer; git and every "
                       "AI here use it."));
    EXPECT_EQ(SignInCardLook::of(prompt(Case::code, QStringLiteral("X"), std::nullopt, QStringLiteral("Linear"))).hint,
              QStringLiteral("Paste it on Linear's page and approve. Your sign-in stays on this computer."));
}

// Follows one model through a sign-in. The counts add up over the whole test, so each expectation
// depends on the calls before it.
TEST(SignInCardModel, EveryPhaseChangeCountsAndTheButtonsCallOnce) {
    SignInCardModel model;
    int changes = 0;
    int acted = 0;
    int cancelled = 0;
    QObject::connect(&model, &SignInCardModel::lookChanged, &model, [&] { ++changes; });
    QObject::connect(&model, &SignInCardModel::acted, &model, [&] { ++acted; });
    QObject::connect(&model, &SignInCardModel::cancelled, &model, [&] { ++cancelled; });
    model.setPrompt(prompt(Case::waiting, QStringLiteral("Approve on GitHub")));
    EXPECT_EQ(model.phaseChanges(), 1);
    // Only the sentence changes: still a change of phase.
    model.setPrompt(prompt(Case::waiting, QStringLiteral("Still waiting")));
    EXPECT_EQ(model.phaseChanges(), 2);
    // The same prompt again is no change: no signal is sent and the count stays at 2.
    model.setPrompt(prompt(Case::waiting, QStringLiteral("Still waiting")));
    EXPECT_EQ(changes, 2);
    // Without an action, acting does nothing.
    model.act();
    EXPECT_EQ(acted, 0);
    // Only the action is new, while phase and sentence are the same, so the count of phase changes
    // stays at 2 although the button now works.
    model.setPrompt(prompt(Case::waiting, QStringLiteral("Still waiting"), QStringLiteral("Open GitHub")));
    EXPECT_EQ(model.phaseChanges(), 2);
    model.act();
    EXPECT_EQ(acted, 1);
    model.cancel();
    // The prompt still carries an action, but a finished sign-in doesn't offer it, so acting
    // leaves the count at 1.
    model.setPrompt(prompt(Case::done, QStringLiteral("All set"), QStringLiteral("Open GitHub")));
    model.act();
    EXPECT_EQ(acted, 1);
    // The close button reports the same signal whether it reads "Cancel" or "OK": once while
    // waiting and once when done makes 2.
    model.cancel();
    EXPECT_EQ(cancelled, 2);
}

struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// Only carries the variant; the model and the scene live in the test itself.
class SignInCardLooks : public ::testing::TestWithParam<Variant> {};

TEST_P(SignInCardLooks, EveryPhaseDrawsWithoutAWarning) {
    // Declared before the scene so that it outlives the QML bound to it.
    SignInCardModel model;
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        SignInCard { objectName: "card"; x: 10; width: 320; model: signIn }
    )",
                          340, 200, {true, GetParam().scheme, GetParam().isStatic, false},
                          [&](QQmlContext& context) { context.setContextProperty(QStringLiteral("signIn"), &model); });
    const struct {
        Case phase;
        const char* text;
        const char* name;
    } phases[] = {{Case::preparing, "Asking GitHub for a code", "preparing"},
                  {Case::code, "WDJB-MJHT", "code"},
                  {Case::waiting, "Approve the sign-in on GitHub's page", "waiting"},
                  {Case::done, "Your AIs can use GitHub now.", "done"},
                  {Case::failed, "The code expired before it was approved.", "failed"}};
    // The phases follow each other on one card in one scene, so each picture also shows that
    // nothing of the phase before is left.
    for (const auto& p : phases) {
        model.setPrompt(prompt(p.phase, QString::fromUtf8(p.text), QStringLiteral("Open GitHub")));
        // Lets the change of prompt reach the scene before the card is looked up.
        testsupport::drainEvents();
        // A live card settles in on its spring first.
        auto* card = qobject_cast<QQuickItem*>(scene.find("signInCard"));
        // Stops here when there is no card, as the wait below uses the pointer.
        ASSERT_TRUE(card);
        // The opacity that counts is that of the card's first child, not the card's own. value(0)
        // gives null while there are no children, so the wait goes on instead of reading past the
        // list.
        EXPECT_TRUE(testsupport::runUntil([&] {
            scene.grab();
            return card->childItems().value(0) && card->childItems().value(0)->opacity() == 1;
        }));
        // Drawn once more after the wait, so the picture kept is of the settled card.
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        // Phase and look are both in the name, as in "sign-in-code-darkLive", so the twenty
        // pictures don't overwrite each other.
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-conversation"),
            QStringLiteral("sign-in-%1-%2").arg(QString::fromLatin1(p.name), QString::fromLatin1(GetParam().name)))));
    }
}

// Runs all five phases once in each look; the variant's name becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Looks, SignInCardLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace signincard
