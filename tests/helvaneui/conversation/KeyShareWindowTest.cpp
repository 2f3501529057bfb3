// The key share card as the app shows it, in a real window under openbox
// drawn by OpenGL and clicked through XTest: its texts, chips and buttons lie
// on the screen, a clicked chip is picked, and Give and Decline reach the
// host once per click.

#include "ViewWindow.h"

#include "HelvaneUI/conversation/KeyShareCardModel.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace keysharewindow {

using namespace std::chrono_literals;

KeyShareRequest request() {
    KeyShareRequest made;
    made.id = QStringLiteral("k1");
    made.from = QStringLiteral("Mia");
    made.what = QStringLiteral("OpenAI key");
    made.why = QStringLiteral("To run the evaluation suite overnight.");
    made.project = QStringLiteral("Evals");
    made.candidates = {{QStringLiteral("OPENAI_KEY"), QStringLiteral("Personal OpenAI account")},
                       {QStringLiteral("OPENAI_TEAM"), std::nullopt},
                       {QStringLiteral("STRIPE_TEST"), QStringLiteral("Stripe test mode")}};
    return made;
}

class KeyShareWindow : public ViewWindow {
protected:
    void SetUp() override {
        QObject::connect(&model, &KeyShareCardModel::lookChanged, &model, [this] { ++changes; });
        QObject::connect(&model, &KeyShareCardModel::given, &model, [this](const QString& name) { given << name; });
        QObject::connect(&model, &KeyShareCardModel::declined, &model, [this] { ++declined; });
        model.setRequest(request());
        changes = 0;
        open(QStringLiteral("Key share card"), QSize(420, 260),
             "KeyShareCard { x: 20; y: 12; width: 380; model: keyShare }", {{QStringLiteral("keyShare"), &model}});
    }

    int changes = 0;
    KeyShareCardModel model;
    QStringList given;
    int declined = 0;
};

TEST_F(KeyShareWindow, AClickedChipIsPickedAndGiveGivesItOnce) {
    expectShown(
        {"keyShareTitle", "keyShareReason", "keyShareKeys", "keyShareFootnote", "keyShareDecline", "keyShareGive"},
        QStringLiteral("key-share-window"), QStringLiteral("01-no-pick"));
    const QList<QQuickItem*> chips = every(QStringLiteral("keyChip"));
    ASSERT_EQ(chips.size(), 3);
    // Each chip takes clicks over the whole capsule it draws, not only its
    // label: a button of the templates has no size of its own.
    for (QQuickItem* chip : chips) {
        EXPECT_GT(onScreen(chip).intersected(windowRect()).width(), 4);
        EXPECT_GT(onScreen(chip).intersected(windowRect()).height(), 4);
    }
    EXPECT_FALSE(model.canGive());
    // Give does nothing while no key is picked.
    click("keyShareGive");
    runFor(300ms);
    EXPECT_TRUE(given.isEmpty());

    conversationdesktop::desktop().click(onScreen(chips.at(1)).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return model.selectedChip() == 1; }));
    EXPECT_EQ(changes, 1);
    expectShown({"keyShareGive"}, QStringLiteral("key-share-window"), QStringLiteral("02-picked"));
    EXPECT_EQ(one("keyShareGive")->property("text").toString(), QStringLiteral("Give OPENAI_TEAM"));
    click("keyShareGive");
    ASSERT_TRUE(testsupport::runUntil([&] { return !given.isEmpty(); }));
    click("keyShareDecline");
    ASSERT_TRUE(testsupport::runUntil([&] { return declined > 0; }));
    runFor(300ms);
    EXPECT_EQ(given, QStringList{QStringLiteral("OPENAI_TEAM")});
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(KeyShareWindow, TheEntranceSettlesAndThenNothingIsDrawn) {
    ASSERT_TRUE(testsupport::runUntil([&] { return one("keyShareCard") && one("keyShareCard")->opacity() == 1; }));
    settled();
    EXPECT_EQ(framesDuring(2000ms), 0);
}

}  // namespace keysharewindow
