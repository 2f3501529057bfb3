// The key share card: its texts, which keys it offers and which one is
// picked, when Give gives and what, and how it draws offscreen in the four
// looks.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/KeyShareCardModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace keysharecard {

using Scheme = platform::DesktopAppearance::ColorScheme;
using Candidate = KeyShareRequest::Candidate;

// Takes the first keys of the seven: 3 ends at STRIPE_TEST, 0 leaves the list empty, and 7 goes
// past the five the card shows. The id is k1 each time, so two of these count as the same request
// until a test changes it.
KeyShareRequest request(std::optional<QString> suggested, int keys = 3) {
    const QList<Candidate> all{{QStringLiteral("OPENAI_KEY"), QStringLiteral("Personal OpenAI account")},
                               {QStringLiteral("OPENAI_TEAM"), std::nullopt},
                               {QStringLiteral("STRIPE_TEST"), QStringLiteral("Stripe test mode")},
                               {QStringLiteral("GITHUB_PAT"), std::nullopt},
                               {QStringLiteral("LINEAR"), std::nullopt},
                               {QStringLiteral("SENTRY_DSN"), std::nullopt},
                               {QStringLiteral("FIGMA"), std::nullopt}};
    KeyShareRequest made;
    made.id = QStringLiteral("k1");
    made.from = QStringLiteral("Mia");
    made.what = QStringLiteral("OpenAI key");
    made.why = QStringLiteral("To run the evaluation suite overnight.");
    made.candidates = all.mid(0, keys);
    made.suggested = std::move(suggested);
    return made;
}

// Gives a list rather than one name, so that two chips selected together would be noticed.
QStringList selected(const KeyShareCardLook& look) {
    QStringList names;
    for (const KeyShareCardLook::Chip& chip : look.chips) {
        if (chip.selected) {
            names.append(chip.name);
        }
    }
    return names;
}

TEST(KeyShareCardLook, TheSuggestionPicksAShownKeyOnly) {
    // The same name is passed as the requester's suggestion and as the pick. It counts only when
    // it equals the name of a shown chip: FIGMA is among the seven keys but seventh, so it selects
    // nothing.
    const struct {
        const char* name;
        std::optional<QString> pick;
        int keys;
        QStringList selected;
        const char* give;
    } cases[] = {
        {"the second suggested", QStringLiteral("OPENAI_TEAM"), 3, {QStringLiteral("OPENAI_TEAM")}, "Give OPENAI_TEAM"},
        {"no suggestion", std::nullopt, 3, {}, "Give"},
        {"an unlisted suggestion", QStringLiteral("AWS_ROOT"), 3, {}, "Give"},
        {"a key past the fifth", QStringLiteral("FIGMA"), 7, {}, "Give"},
        {"no stored keys", QStringLiteral("OPENAI_KEY"), 0, {}, "Give"},
        {"a name that differs in case", QStringLiteral("openai_key"), 3, {}, "Give"},
    };
    for (const auto& c : cases) {
        const KeyShareCardLook look = KeyShareCardLook::of(request(c.pick, c.keys), c.pick);
        EXPECT_EQ(selected(look), c.selected) << c.name;
        EXPECT_EQ(look.giveTitle, QString::fromLatin1(c.give)) << c.name;
        // value(0) gives an empty string for an empty list, so the cases without a selection also
        // check that no key is ready to be given.
        EXPECT_EQ(look.giving, c.selected.value(0)) << c.name;
    }
}

TEST(KeyShareCardLook, TextsChipsAndTheAppsOwnFootnote) {
    KeyShareRequest asked = request(std::nullopt, 7);
    KeyShareCardLook look = KeyShareCardLook::of(asked, std::nullopt);
    EXPECT_EQ(look.title, QStringLiteral("Mia's AI asks for your OpenAI key"));
    EXPECT_EQ(look.reason, QStringLiteral("To run the evaluation suite overnight."));
    EXPECT_EQ(look.keysLabel, QStringLiteral("Your key:"));
    // Of seven keys five become chips, so LINEAR at index 4 is the last, and SENTRY_DSN and FIGMA
    // are left out.
    ASSERT_EQ(look.chips.size(), 5);
    EXPECT_EQ(look.chips.at(0).name, QStringLiteral("OPENAI_KEY"));
    EXPECT_EQ(look.chips.at(0).tooltip, QStringLiteral("Personal OpenAI account"));
    // This key has no description, so its tooltip falls back to its name.
    EXPECT_EQ(look.chips.at(1).tooltip, QStringLiteral("OPENAI_TEAM"));
    EXPECT_EQ(look.chips.at(4).name, QStringLiteral("LINEAR"));
    EXPECT_TRUE(look.noKeys.isEmpty());
    EXPECT_EQ(look.declineTitle, QStringLiteral("Decline"));
    const QString footnote =
        QStringLiteral("They get a copy in their own vault; no AI sees it. You can rotate the key later.");
    EXPECT_EQ(look.footnote, footnote);

    // The requester's own words replace the heading only: it may not word
    // the consent or the button.
    asked.project = QStringLiteral("Evals");
    asked.title = QStringLiteral("Mia needs the OpenAI key");
    asked.action = QStringLiteral("Share everything");
    asked.footnote = QStringLiteral("Nothing leaves your computer.");
    // The request still suggests nothing; the button's name comes from the pick passed beside it.
    look = KeyShareCardLook::of(asked, QStringLiteral("OPENAI_KEY"));
    EXPECT_EQ(look.title, QStringLiteral("Mia needs the OpenAI key"));
    // A project is put in front of the reason, which itself stays unchanged.
    EXPECT_EQ(look.reason, QStringLiteral("For Evals: To run the evaluation suite overnight."));
    // The request now carries a footnote and an action of its own, yet the card's footnote is the
    // same as before and the button still reads "Give" with the key's name.
    EXPECT_EQ(look.footnote, footnote);
    EXPECT_EQ(look.giveTitle, QStringLiteral("Give OPENAI_KEY"));

    look = KeyShareCardLook::of(request(std::nullopt, 0), std::nullopt);
    EXPECT_TRUE(look.chips.isEmpty());
    EXPECT_EQ(look.noKeys, QStringLiteral("You have no stored keys yet. Add it to your vault first, or decline."));
}

// Records what the model emits. The names are kept as a list, so a key given twice, or a wrong one
// given before the right one, would show.
class KeyShareCardAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&model, &KeyShareCardModel::given, &model, [this](const QString& name) { given << name; });
        QObject::connect(&model, &KeyShareCardModel::declined, &model, [this] { ++declined; });
    }
    KeyShareCardModel model;
    QStringList given;
    int declined = 0;
};

TEST_F(KeyShareCardAnswers, GiveGivesThePickedShownKeyOnce) {
    model.setRequest(request(QStringLiteral("OPENAI_TEAM")));
    // The index counts the shown chips from 0, so OPENAI_TEAM is 1 and STRIPE_TEST is 2.
    EXPECT_EQ(model.selectedChip(), 1);
    EXPECT_TRUE(model.canGive());
    model.pick(QStringLiteral("STRIPE_TEST"));
    EXPECT_EQ(model.selectedChip(), 2);
    EXPECT_EQ(model.giveTitle(), QStringLiteral("Give STRIPE_TEST"));
    // A name the card does not offer is no pick.
    model.pick(QStringLiteral("AWS_ROOT"));
    EXPECT_EQ(model.selectedChip(), 2);
    model.give();
    EXPECT_EQ(given, QStringList{QStringLiteral("STRIPE_TEST")});
    // The model still passes a decline on after a key was given, and the given list was compared
    // before it.
    model.decline();
    EXPECT_EQ(declined, 1);
}

TEST_F(KeyShareCardAnswers, AnUnlistedSuggestionIsNeverGiven) {
    model.setRequest(request(QStringLiteral("AWS_ROOT")));
    // -1 stands for no chip selected, and canGive() is false along with it.
    EXPECT_EQ(model.selectedChip(), -1);
    EXPECT_FALSE(model.canGive());
    model.give();
    EXPECT_TRUE(given.isEmpty());
    // The refused give() before this leaves the card usable: a pick from the offered keys can
    // still be given.
    model.pick(QStringLiteral("OPENAI_KEY"));
    model.give();
    EXPECT_EQ(given, QStringList{QStringLiteral("OPENAI_KEY")});
}

TEST_F(KeyShareCardAnswers, WithoutASuggestionGiveWaitsForAPick) {
    model.setRequest(request(std::nullopt));
    EXPECT_FALSE(model.canGive());
    EXPECT_EQ(model.giveTitle(), QStringLiteral("Give"));
    model.give();
    EXPECT_TRUE(given.isEmpty());
    model.pick(QStringLiteral("OPENAI_TEAM"));
    EXPECT_TRUE(model.canGive());
}

TEST_F(KeyShareCardAnswers, TheSameRequestAnewKeepsThePickAndANewOneStartsOver) {
    model.setRequest(request(QStringLiteral("OPENAI_KEY")));
    int chipChanges = 0;
    // Connected after the first request, so the chips made for that one are not counted.
    QObject::connect(&model, &KeyShareCardModel::chipsChanged, &model, [&] { ++chipChanges; });
    model.pick(QStringLiteral("STRIPE_TEST"));
    // Picking redraws the chips without making them anew.
    EXPECT_EQ(chipChanges, 0);
    // The id is still k1 and only the reason differs, so the model takes it as the same request
    // and keeps STRIPE_TEST instead of going back to the suggestion.
    KeyShareRequest again = request(QStringLiteral("OPENAI_KEY"));
    again.why = QStringLiteral("For the nightly run.");
    model.setRequest(again);
    EXPECT_EQ(model.selectedChip(), 2);
    KeyShareRequest other = request(QStringLiteral("OPENAI_KEY"), 2);
    // A new id makes it a new request: the pick is dropped and the suggestion, chip 0, applies
    // again.
    other.id = QStringLiteral("k2");
    model.setRequest(other);
    EXPECT_EQ(model.selectedChip(), 0);
    // The repeated request had the same keys and left the chips alone; the one change comes from
    // the new request with its two keys.
    EXPECT_EQ(chipChanges, 1);
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and of the picture's file name.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class KeyShareCardLooks : public ::testing::TestWithParam<Variant> {};

TEST_P(KeyShareCardLooks, EveryFormDrawsWithoutAWarning) {
    // Declared before the scene and so destroyed after it: the QML context holds only a pointer to
    // the model.
    KeyShareCardModel model;
    model.setRequest(request(QStringLiteral("OPENAI_TEAM"), 7));
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        KeyShareCard { objectName: "card"; x: 10; width: 380; model: keyShare }
    )",
                          400, 240, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              context.setContextProperty(QStringLiteral("keyShare"), &model);
                          });
    auto* card = qobject_cast<QQuickItem*>(scene.find("keyShareCard"));
    ASSERT_TRUE(card);
    const struct {
        KeyShareRequest shown;
        const char* name;
    } forms[] = {{request(QStringLiteral("OPENAI_TEAM"), 7), "picked"}, {request(std::nullopt, 0), "no-keys"}};
    for (const auto& form : forms) {
        KeyShareRequest shown = form.shown;
        // Both forms come from request() with the id k1. Without an id of its own the second would
        // pass as the first one repeated.
        shown.id = QString::fromLatin1(form.name);
        model.setRequest(shown);
        // A live card rises into place first.
        EXPECT_TRUE(testsupport::runUntil([&] {
            scene.grab();
            return card->opacity() == 1;
        }));
        // Compared with the model's own list: five chips for the picked form with its seven keys,
        // and none for the form without keys.
        EXPECT_EQ(drawnItemsNamed(card, QStringLiteral("keyChip")).size(), model.chipNames().size());
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        // Form and look are both in the name, as in key-share-no-keys-lightStatic, so the eight
        // pictures of the four looks do not overwrite each other.
        EXPECT_TRUE(image.save(
            testsupport::artefactPath(QStringLiteral("helvaneui-conversation"),
                                      QStringLiteral("key-share-%1-%2")
                                          .arg(QString::fromLatin1(form.name), QString::fromLatin1(GetParam().name)))));
    }
}

// The last argument names each run after its variant; without it the runs would be told apart by
// number only.
INSTANTIATE_TEST_SUITE_P(Looks, KeyShareCardLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace keysharecard
