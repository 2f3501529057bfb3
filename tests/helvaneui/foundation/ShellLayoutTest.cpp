// The notch shell's pages and the dock order of its stored layout.

#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/foundation/ShellRoute.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"

#include <gtest/gtest.h>

namespace {

using R = ShellRoute;

// The set of retired pages is process-wide; every test leaves it empty.
class RetiredPages : public ::testing::Test {
protected:
    // Runs even when an assertion in the test has failed, so a page retired by one test cannot go
    // missing from the default dock checked in another.
    void TearDown() override { ShellLayout::retired().clear(); }
};

}  // namespace

TEST(ShellRoute, FifteenPagesInDeclaredOrderNamedByTheirRawValues) {
    const QStringList expected{"home",  "chat",    "activity",    "map",       "results",
                               "todo",  "usage",   "calendar",    "customize", "projects",
                               "files", "browser", "connections", "widgets",   "history"};
    // An assertion that stops the test, because the loop below indexes up to 14 and a shorter list
    // would be read past its end.
    ASSERT_EQ(shellroute::allCases().size(), 15);
    for (int i = 0; i < 15; ++i) {
        const ShellRoute route = shellroute::allCases()[i];
        EXPECT_EQ(shellroute::rawValue(route), expected[i]);
        EXPECT_EQ(shellroute::fromRawValue(expected[i]), route);
        EXPECT_TRUE(SymbolRegistry::shared().hasIcon(shellroute::symbol(route))) << qPrintable(expected[i]);
    }
    // The lookup is exact: a capital letter or a trailing space gives no page at all, not the
    // nearest match.
    EXPECT_EQ(shellroute::fromRawValue("Home"), std::nullopt);
    EXPECT_EQ(shellroute::fromRawValue("home "), std::nullopt);
    EXPECT_EQ(shellroute::title(R::map), "Mind map");
    EXPECT_EQ(shellroute::title(R::todo), "Quick To-Do");
    EXPECT_EQ(shellroute::symbol(R::history), "clock.arrow.circlepath");
}

TEST(ShellRoute, CorePagesAndPagesThatGrowWithTheirContent) {
    QList<ShellRoute> core;
    for (ShellRoute route : shellroute::allCases()) {
        if (shellroute::isCore(route)) {
            core << route;
        }
    }
    // Lists compare in order, so this also holds the core pages to their declared order; the set
    // on the next line has none.
    EXPECT_EQ(core, (QList<ShellRoute>{R::home, R::chat, R::activity, R::map, R::results, R::projects}));
    EXPECT_EQ(shellroute::growsWithContent(), (QSet<ShellRoute>{R::home, R::results, R::widgets}));
}

TEST_F(RetiredPages, TheDefaultDockIsEveryPageButCustomize) {
    const ShellLayout layout;
    // The dock has an order of its own: projects is tenth among the declared pages but third here.
    EXPECT_EQ(layout.dock(),
              (QList<ShellRoute>{R::home, R::chat, R::projects, R::files, R::activity, R::connections, R::map,
                                 R::results, R::history, R::browser, R::todo, R::usage, R::calendar, R::widgets}));
}

TEST_F(RetiredPages, HiddenAndRetiredPagesLeaveTheDockWhileDuplicatesStay) {
    ShellLayout layout;
    layout.order = {R::chat, R::usage, R::home, R::chat, R::files};
    layout.hidden = {R::home};
    // The dock reads the retired set when asked, so retiring a page after the layout was filled
    // still counts. From chat, usage, home, chat, files, usage goes as retired and home as hidden,
    // which leaves chat, chat, files.
    ShellLayout::retired() = {R::usage};
    EXPECT_EQ(layout.dock(), (QList<ShellRoute>{R::chat, R::chat, R::files}));
    EXPECT_EQ(layout.order.size(), 5) << "reading the dock changes nothing";
}
