// The widget dispatcher: which widget a name stands for (exact names only),
// what it is created with, the card and the bare block, and timers on two
// blocks sharing their length.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/TimerModel.h"
#include "HelvaneUI/widgets/WidgetBlocks.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks the dispatcher first through its static lookups, then through blocks built from QML in an
// offscreen window. The lookups turn a name into a view and an argument map; the drawn cases find
// each block by its object name and read the loaded widget from the item property of its
// widgetBlockContent child. Events are drained after a scene is built and before it is read. The
// timer case also goes through the stored defaults, so it removes the minutes key before it starts
// and again at its end.
TEST(WidgetBlock, ExactNamesChooseTheWidgets) {
    const struct {
        const char* name;
        const char* view;
    } names[] = {{"now_playing", "NowPlayingWidget"},
                 {"today", "TodayWidget"},
                 {"clock", "ClockWidget"},
                 {"battery", "BatteryWidget"},
                 {"notes", "NotesWidget"},
                 {"lyrics", "NowPlayingWidget"},
                 {"timer", "TimerWidget"},
                 {"shelf", "ShelfWidget"},
                 {"Shelf", ""},
                 {"Clock", ""},
                 {" clock", ""},
                 {"clock ", ""},
                 {"", ""},
                 {"radio", ""}};
    for (const auto& each : names) {
        EXPECT_EQ(WidgetBlocks::viewOf(QString::fromLatin1(each.name)), QString::fromLatin1(each.view)) << each.name;
    }
    // Lyrics and now_playing give the same view, so this argument is what tells the two apart.
    // Without it a lyrics block would be created just like a now_playing one.
    EXPECT_EQ(WidgetBlocks::argumentsOf(u"lyrics"_s, {}).value(u"lyricsFirst"_s), true);
    EXPECT_FALSE(WidgetBlocks::argumentsOf(u"now_playing"_s, {}).contains(u"lyricsFirst"_s));
    EXPECT_TRUE(WidgetBlocks::argumentsOf(u"notes"_s, {}).contains(u"context"_s));
    EXPECT_TRUE(WidgetBlocks::argumentsOf(u"shelf"_s, {}).contains(u"context"_s));
    EXPECT_FALSE(WidgetBlocks::argumentsOf(u"clock"_s, {}).contains(u"context"_s));
    // An unknown name gives an empty map, matching the empty view it gets above.
    EXPECT_TRUE(WidgetBlocks::argumentsOf(u"radio"_s, {}).isEmpty());
}

// Both blocks are 240 wide. The card puts 12 on each side, so its content is 240 - 12 - 12 = 216
// wide and starts at (12, 12); the bare block gives its widget the full 240 from (0, 0).
TEST(WidgetBlock, ACardInsetsTheWidgetAndABareBlockDoesNot) {
    testsupport::FakeClock clock;
    OffscreenWindow scene("Column { spacing: 10\n"
                          "  WidgetBlock { objectName: \"card\"; name: \"clock\"; width: 240 }\n"
                          "  WidgetBlock { objectName: \"bare\"; name: \"clock\"; bare: true; width: 240 }\n"
                          "  WidgetBlock { objectName: \"lyrics\"; name: \"lyrics\"; width: 240 }\n"
                          "  WidgetBlock { objectName: \"none\"; name: \"Clock\"; width: 240 } }",
                          260, 400, {});
    testsupport::drainEvents();
    const auto content = [&](const char* name) {
        return scene.find(name)->findChild<QQuickItem*>(u"widgetBlockContent"_s);
    };
    // The card is taken as the first child item of the block, so an item placed before it in the
    // block would make these checks read the wrong one.
    const auto card = [&](const char* name) {
        return qobject_cast<QQuickItem*>(scene.find(name))->childItems().first();
    };
    EXPECT_EQ(content("card")->position(), QPointF(12, 12));
    EXPECT_EQ(content("card")->width(), 216);
    EXPECT_EQ(card("card")->property("radius").toDouble(), 16);
    EXPECT_TRUE(nearColour(card("card")->property("color").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.05f), 1));
    auto* widget = content("card")->property("item").value<QQuickItem*>();
    ASSERT_TRUE(widget);
    // The block takes its height from the loaded widget plus 12 above and 12 below, so the test
    // needs no fixed height for the clock.
    EXPECT_EQ(qobject_cast<QQuickItem*>(scene.find("card"))->height(), widget->height() + 24);
    EXPECT_EQ(content("bare")->position(), QPointF(0, 0));
    EXPECT_EQ(content("bare")->width(), 240);
    // The bare block still has its card item, but with a fully transparent colour.
    EXPECT_EQ(card("bare")->property("color").value<QColor>().alpha(), 0);
    EXPECT_TRUE(content("lyrics")->property("item").value<QObject*>()->property("lyricsFirst").toBool());
    EXPECT_EQ(content("none")->property("item").value<QObject*>(), nullptr);
    // With no widget loaded the block collapses to nothing; a card's padding alone would have left
    // 24.
    EXPECT_EQ(qobject_cast<QQuickItem*>(scene.find("none"))->height(), 0);
}

TEST(WidgetBlock, TimersOnTwoBlocksShareTheirLength) {
    testsupport::FakeClock clock;
    // A length left in the store by an earlier run would replace the default of 25 expected below.
    platform::Defaults::standard().remove(TimerModel::minutesKey);
    OffscreenWindow scene("Column {\n"
                          "  WidgetBlock { objectName: \"one\"; name: \"timer\"; width: 240 }\n"
                          "  WidgetBlock { objectName: \"two\"; name: \"timer\"; bare: true; width: 240 } }",
                          260, 300, {});
    testsupport::drainEvents();
    const auto timer = [&](const char* name) {
        return scene.find(name)
            ->findChild<QQuickItem*>(u"widgetBlockContent"_s)
            ->property("item")
            .value<QObject*>()
            ->property("model")
            .value<TimerModel*>();
    };
    ASSERT_TRUE(timer("one") && timer("two"));
    EXPECT_EQ(timer("two")->minutes(), 25);
    // The steps are taken on the first block alone, yet the second block's model must read 10
    // afterwards, and so must the store.
    for (int step = 0; step < 15; ++step) {
        timer("one")->minus();
    }
    EXPECT_EQ(timer("two")->minutes(), 10);
    EXPECT_EQ(platform::Defaults::standard().integer(TimerModel::minutesKey), 10);
    platform::Defaults::standard().remove(TimerModel::minutesKey);
}
