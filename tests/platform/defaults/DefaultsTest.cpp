#include "Platform/defaults/Defaults.h"
#include "Platform/places/Places.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using platform::Defaults;

TEST(Defaults, StandardFileLivesInTheProductConfigFolder) {
    EXPECT_EQ(Defaults::standard().filePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tavro/Tavro.conf"));
}

TEST(Defaults, DottedKeysRoundTripThroughTheFile) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("prompter.instant"), true);
    defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
    defaults.set(QStringLiteral("cuewell.setupStep"), 3);
    defaults.set(QStringLiteral("prompter.giveWay"), 0.35);
    defaults.set(QStringLiteral("prompter.files"), QStringList{QStringLiteral("/a b/c.pdf")});
    defaults.set(QStringLiteral("helvane.deck.hidden"), QStringList{QStringLiteral("x"), QStringLiteral("y")});

    // A second reader of the same file sees what the first wrote.
    Defaults reread(defaults.filePath());
    EXPECT_TRUE(reread.flag(QStringLiteral("prompter.instant")));
    EXPECT_EQ(reread.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
    EXPECT_EQ(reread.integer(QStringLiteral("cuewell.setupStep")), 3);
    EXPECT_DOUBLE_EQ(reread.number(QStringLiteral("prompter.giveWay")), 0.35);
    EXPECT_EQ(reread.strings(QStringLiteral("prompter.files")), QStringList{QStringLiteral("/a b/c.pdf")});
    EXPECT_EQ(reread.strings(QStringLiteral("helvane.deck.hidden")),
              (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(reread.keys().contains(QStringLiteral("prompter.instant")));
}

TEST(Defaults, MissingOrUnreadableValuesGiveTheFallback) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("cuewell.setupStep"), QStringLiteral("not a number"));
    EXPECT_EQ(defaults.integer(QStringLiteral("cuewell.setupStep"), 7), 7);
    EXPECT_EQ(defaults.number(QStringLiteral("prompter.absent"), 1.5), 1.5);
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.absent"), true));
    EXPECT_TRUE(defaults.strings(QStringLiteral("prompter.absent")).isEmpty());
}

TEST(Defaults, ChangedFiresOnlyOnRealChanges) {
    Defaults& defaults = Defaults::standard();
    QSignalSpy spy(&defaults, &Defaults::changed);
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("sonnet"));
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("sonnet"));
    defaults.remove(QStringLiteral("prompter.absent"));
    defaults.remove(QStringLiteral("prompter.model"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("prompter.model"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.model")));
}

TEST(Defaults, EachTestStartsFromEmptyDefaults) {
    // The value set by an earlier test is gone.
    EXPECT_FALSE(Defaults::standard().contains(QStringLiteral("prompter.instant")));
}
