// The one-time model migration and the choice of the first screen.

#include "Cuewell/shell/LaunchRules.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These tests run LaunchRules on a settings file in a temporary folder and on tables of inputs.
// claudeLinked builds the link lookup that migrateModel asks, answering with the given kind for
// Claude and with nothing for other providers. The Migration tests check which stored model
// changes and that a flag in the same settings keeps the change from happening twice; the last
// test checks firstScreen, which needs no settings.
LaunchRules::LinkOf claudeLinked(std::optional<LinkKind> kind) {
    return [kind](Provider provider) { return provider == Provider::claude ? kind : std::nullopt; };
}

class Migration : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after the folder because its path is built from it.
    platform::Defaults defaults{folder.filePath("Tavro.conf")};
};

}  // namespace

TEST_F(Migration, HaikuBecomesSonnetOnlyWhenClaudeIsLinkedThroughItsApp) {
    struct Case {
        std::optional<QString> stored;
        std::optional<LinkKind> claude;
        std::optional<QString> after;
    };
    const QList<Case> cases = {
        {"haiku", LinkKind::app, "sonnet"},
        {"haiku", LinkKind::key, "haiku"},
        {"haiku", std::nullopt, "haiku"},
        {"opus", LinkKind::app, "opus"},
        {std::nullopt, LinkKind::app, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored.value_or("none").toStdString());
        // Each row has to start without the flag and the model that the previous row left, or it
        // wouldn't count as a first launch.
        defaults.clear();
        if (test.stored) {
            defaults.set("prompter.model", *test.stored);
        }
        LaunchRules::migrateModel(defaults, claudeLinked(test.claude));
        // The flag is expected in every row, also where the model stays or none is stored: the one
        // chance is used up either way.
        EXPECT_TRUE(defaults.flag("cuewell.sonnetFirst"));
        EXPECT_EQ(defaults.contains("prompter.model"), test.after.has_value());
        if (test.after) {
            EXPECT_EQ(defaults.string("prompter.model"), *test.after);
        }
    }
}

TEST_F(Migration, ALaterChoiceOfHaikuSurvivesEveryFollowingLaunch) {
    defaults.set("prompter.model", "haiku");
    LaunchRules::migrateModel(defaults, claudeLinked(LinkKind::app));
    ASSERT_EQ(defaults.string("prompter.model"), "sonnet");
    // This second "haiku" stands for the user's own choice after the migration. The flag is set by
    // now, so two more launches with Claude still linked through its app must leave it.
    defaults.set("prompter.model", "haiku");
    LaunchRules::migrateModel(defaults, claudeLinked(LinkKind::app));
    LaunchRules::migrateModel(defaults, claudeLinked(LinkKind::app));
    EXPECT_EQ(defaults.string("prompter.model"), "haiku");
}

TEST_F(Migration, TheFlagIsSetBeforeTheLinkIsAsked) {
    defaults.set("prompter.model", "haiku");
    bool flaggedFirst = false;
    // The lookup records the flag at the moment it is asked. If it were never asked, flaggedFirst
    // would stay false and the test would fail too.
    LaunchRules::migrateModel(defaults, [&](Provider) {
        flaggedFirst = defaults.flag("cuewell.sonnetFirst");
        return std::optional<LinkKind>(LinkKind::app);
    });
    EXPECT_TRUE(flaggedFirst);
}

TEST(FirstScreen, ByUpdateSetupAndTour) {
    using Screen = LaunchRules::FirstScreen;
    struct Case {
        bool justUpdated;
        bool onboarded;
        bool tourUnseen;
        Screen screen;
    };
    // Update notes need both an update and finished onboarding, so {true, false, true} still gives
    // setup. The tour counts only for someone onboarded and not just updated.
    const QList<Case> cases = {
        {true, true, true, Screen::updateNotes}, {true, true, false, Screen::updateNotes},
        {true, false, true, Screen::setup},      {false, false, false, Screen::setup},
        {false, true, true, Screen::tour},       {false, true, false, Screen::prompter},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.justUpdated << test.onboarded << test.tourUnseen);
        EXPECT_EQ(LaunchRules::firstScreen(test.justUpdated, test.onboarded, test.tourUnseen), test.screen);
    }
}
