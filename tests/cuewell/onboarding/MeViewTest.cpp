// The user's profile: the who-I-am text built from its three answers, the
// account's name on a first opening, every edit reaching the prompter and
// the user defaults, and the view drawn with its editor's placeholder.

#include "SetupFixture.h"
#include "SetupScene.h"

#include "Cuewell/onboarding/views/MeViewModel.h"
#include "support/EventLoop.h"

// Drives MeViewModel in three ways: its static text builder alone, the model over the fixture's
// prompter and defaults, and the model bound into a drawn MeView. A second model built over the
// same prompter and defaults plays a later opening, so what it knows of the first can only come
// from what was stored.
TEST(MeText, TheThreeAnswersBecomeOneTrimmedTextWithoutEmptyLines) {
    struct Case {
        const char* name;
        const char* work;
        const char* more;
        const char* text;
    };
    // Each answer is trimmed at its ends, and one that is then empty gives neither a label nor a
    // line. The third answer has no label, and line breaks inside it stay.
    const Case cases[] = {
        {"", "", "", ""},
        {"Ada", "", "", "Name: Ada"},
        {"  Ada \n", "\tEngineer ", "", "Name: Ada\nWhat they do: Engineer"},
        {"Ada", "", "Speaks slowly.", "Name: Ada\nSpeaks slowly."},
        {"   ", "", "\n  Two lines\nkept inside  \n", "Two lines\nkept inside"},
        {"", "Sales", "   ", "What they do: Sales"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MeViewModel::text(c.name, c.work, c.more), QString::fromUtf8(c.text));
    }
}

TEST_F(SetupFixture, AFirstOpeningTakesTheAccountsNameAndEveryEditReachesThePrompter) {
    MeViewModel me(prompter, defaults);
    me.appear("Ada Lovelace");
    EXPECT_EQ(me.name(), "Ada Lovelace");
    EXPECT_EQ(prompter.whoIAm(), "Name: Ada Lovelace");
    EXPECT_EQ(defaults.string("cuewell.me.name"), "Ada Lovelace");

    me.setWork("Writes the first programs");
    me.setMore("Prefers short answers.\nNever mention the engine's price.");
    EXPECT_EQ(prompter.whoIAm(), "Name: Ada Lovelace\nWhat they do: Writes the first programs\nPrefers short "
                                 "answers.\nNever mention the engine's price.");
    // The prompter's text is stored under a key of its own, beside the separate answers under
    // cuewell.me.
    EXPECT_EQ(defaults.string("prompter.whoIAm"), prompter.whoIAm());

    // Opened again, the stored answers stay, and leaving says them again.
    MeViewModel again(prompter, defaults);
    again.appear("Someone Else");
    EXPECT_EQ(again.name(), "Ada Lovelace");
    // Emptying the prompter directly leaves the model's answers alone. Without this the next check
    // would pass on the text already there, even if leave() did nothing.
    prompter.setWhoIAm(QString());
    again.leave();
    EXPECT_EQ(prompter.whoIAm(), MeViewModel::text(again.name(), again.work(), again.more()));

    again.setName("");
    again.setWork("");
    again.setMore("");
    EXPECT_EQ(prompter.whoIAm(), "");
}

TEST_F(SetupFixture, AFirstOpeningWithOnlyTheNotesStoredLeavesTheNameEmpty) {
    // One stored answer of the three is enough for the opening not to count as a first one, so the
    // account's name is not taken.
    defaults.set("cuewell.me.more", "Always in English.");
    MeViewModel me(prompter, defaults);
    me.appear("Ada Lovelace");
    EXPECT_EQ(me.name(), "");
}

TEST_F(SetupFixture, TheProfileDrawsItsFieldsAndTheEditorsPlaceholderHidesOnAnyCharacter) {
    defaults.set("cuewell.me.work", "Engineer");
    MeViewModel me(prompter, defaults);
    // The scene holds a plain pointer to the model, so the model is declared first and outlives
    // it.
    SetupScene scene(QByteArray("MeView { width: 480; me: profile }"), {{"profile", QVariant::fromValue(&me)}},
                     QSize(520, 400));
    EXPECT_EQ(findItem(scene.find("work"), "field")->property("text").toString(), "Engineer");
    EXPECT_EQ(findItem(scene.find("name"), "field")->property("placeholderText").toString(), "How people call you");
    QQuickItem* hint = scene.find("moreHint");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->property("text").toString(),
              "True whatever the call is about. Each company or project has its own place, above the brief.");
    EXPECT_EQ(me.kept(), "Kept on this computer. Only the AI you connected reads it.");
    // The typed text starts where the hint did.
    QQuickItem* more = scene.find("more");
    QRectF caret;
    ASSERT_TRUE(QMetaObject::invokeMethod(more, "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, 0)));
    // The caret and the hint are each in their own item's coordinates, so both are mapped to the
    // scene before they are compared.
    EXPECT_NEAR(more->mapToScene(caret.topLeft()).x(), hint->mapToScene(QPointF(0, 0)).x(), 0.5);
    // A lone space is trimmed away in the prompter's text but is still a character in the editor.
    // The hint must go by the raw text, or it would be drawn over what is typed.
    me.setMore(" ");
    testsupport::drainEvents();
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(more->property("text").toString(), " ");
    const QImage picture = scene.grab();
    SetupScene::keep(picture, QStringLiteral("profile"));
}
