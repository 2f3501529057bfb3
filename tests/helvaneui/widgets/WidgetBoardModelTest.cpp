// The widget board's state: the arrangement loaded per tab and saved after
// each change, Arrange mode, the size controls' spans, hiding and showing
// again, drops, and the Show-hidden menu's titles.

#include "HelvaneUI/widgets/WidgetBoardModel.h"
#include "Platform/defaults/Defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each case starts from boards with nothing stored.
struct Boards {
    // Clearing on construction covers values left by a run that ended early; clearing on
    // destruction keeps this case's changes from the next one, even when an assertion returns
    // early.
    Boards() { clear(); }
    ~Boards() { clear(); }
    static void clear() {
        // These are the tab ids the cases here save under. A case that saves under another id
        // needs it added, or its arrangement would outlive the case.
        for (const QString& tab : {u"music"_s, u"work"_s}) {
            platform::Defaults::standard().remove(BoardLayout::keyOf(tab));
        }
    }
};

}  // namespace

TEST(WidgetBoardModel, ChangesAreSavedForTheTabAndReloadedWithIt) {
    const Boards boards;
    WidgetBoardModel board;
    board.setWidgets({u"clock"_s, u"today"_s, u"notes"_s});
    board.setTabId(u"music"_s);
    // An id is the widget's place in the list, a hyphen and its name. The place is part of the id,
    // so it stays with the tile after a move: today is still 1-today when it stands first.
    EXPECT_EQ(board.shownIds(), (QStringList{u"0-clock"_s, u"1-today"_s, u"2-notes"_s}));
    EXPECT_FALSE(platform::Defaults::standard().contains(BoardLayout::keyOf(u"music"_s))) << "nothing saved yet";

    board.setArranging(true);
    EXPECT_EQ(board.arrangeText(), u"Done");
    EXPECT_EQ(board.arrangeSymbol(), u"checkmark");
    EXPECT_FALSE(board.showsHiddenMenu()) << "nothing hidden";
    EXPECT_FALSE(platform::Defaults::standard().contains(BoardLayout::keyOf(u"music"_s)))
        << "Arrange mode is not stored";

    EXPECT_TRUE(board.drop(u"1-today"_s, u"0-clock"_s));
    board.setSpan(u"1-today"_s, 3);
    board.hide(u"2-notes"_s);
    // The three parts are the order, the chosen sizes and the hidden ids. A hidden tile keeps its
    // place in the order, which is what lets it return to that place later.
    EXPECT_EQ(BoardLayout::load(u"music"_s),
              (BoardLayout{{u"1-today"_s, u"0-clock"_s, u"2-notes"_s}, {{u"1-today"_s, 3}}, {u"2-notes"_s}}));
    EXPECT_TRUE(board.showsHiddenMenu());
    EXPECT_EQ(board.hiddenTiles().first().toMap().value(u"title"_s).toString(), u"Notes");
    board.setArranging(false);
    EXPECT_FALSE(board.showsHiddenMenu()) << "only in Arrange mode";
    EXPECT_EQ(board.arrangeText(), u"Arrange");
    EXPECT_EQ(board.arrangeSymbol(), u"rectangle.3.group");

    // Another tab has its own arrangement, and Arrange mode stays.
    board.setArranging(true);
    board.setTabId(u"work"_s);
    // Nothing is stored for work, so the order is that of the widget list again, and the tile
    // hidden under music is shown here.
    EXPECT_EQ(board.shownIds(), (QStringList{u"0-clock"_s, u"1-today"_s, u"2-notes"_s}));
    EXPECT_TRUE(board.arranging());
    board.setTabId(u"music"_s);
    EXPECT_EQ(board.shownIds(), (QStringList{u"1-today"_s, u"0-clock"_s}));
    board.showAgain(u"2-notes"_s);
    EXPECT_EQ(board.shownIds(), (QStringList{u"1-today"_s, u"0-clock"_s, u"2-notes"_s}));
    EXPECT_TRUE(BoardLayout::load(u"music"_s).hidden.isEmpty());
}

TEST(WidgetBoardModel, DropsSpansAndTheMenu) {
    const Boards boards;
    WidgetBoardModel board;
    board.setWidgets({u"clock"_s, u"today"_s});
    board.setTabId(u"music"_s);
    board.setBoardWidth(620);
    // The board's 620 holds three columns of 200 with two gaps of 10. A two-column tile takes 200
    // + 10 + 200 = 410, the width expected below.
    const QVariantMap today = board.tiles().at(1);
    EXPECT_EQ(today.value(u"span"_s), 2) << "the default span until one is chosen";
    EXPECT_EQ(today.value(u"tileWidth"_s), 410.0);
    EXPECT_EQ(board.tiles().at(0).value(u"span"_s), 1);

    // The spy starts after the setup, so its count covers just the three drops that follow. None
    // of them may signal or save, whatever drop returns.
    QSignalSpy changes(&board, &WidgetBoardModel::tilesChanged);
    EXPECT_FALSE(board.drop(u"0-clock"_s, u"0-clock"_s)) << "a tile dropped on itself";
    EXPECT_FALSE(board.drop({}, u"0-clock"_s));
    EXPECT_TRUE(board.drop(u"hello"_s, u"0-clock"_s)) << "taken, but no tile moves";
    EXPECT_EQ(changes.size(), 0);
    EXPECT_FALSE(platform::Defaults::standard().contains(BoardLayout::keyOf(u"music"_s)));

    // Choosing the span a tile already has by default still stores it, so a size in the layout
    // does not have to differ from the default.
    board.setSpan(u"1-today"_s, 2);
    EXPECT_EQ(BoardLayout::load(u"music"_s).sizes.value(u"1-today"_s), 2) << "the current span written all the same";
    board.hide(u"9-now_playing"_s);
    EXPECT_EQ(board.hiddenTiles().first().toMap().value(u"title"_s).toString(), u"Now Playing")
        << "a hidden id of no widget still lists";
    // Showing the unknown id again takes it off the hidden list but adds no tile, since no widget
    // on the board has that id.
    board.showAgain(u"9-now_playing"_s);
    EXPECT_EQ(board.shownIds(), (QStringList{u"0-clock"_s, u"1-today"_s}));

    board.carry(u"0-clock"_s);
    EXPECT_EQ(board.carried(), u"0-clock");
    board.endCarry();
    EXPECT_EQ(board.carried(), u"");

    const struct {
        const char* id;
        const char* title;
    } titles[] = {{"1-now_playing", "Now Playing"}, {"0-clock", "Clock"}, {"2-NOTES", "Notes"}, {"3-i_x", "I X"}};
    // The title comes from the id alone: the number and hyphen go, underscores become spaces, and
    // each word gets one capital with the rest in small letters. So 2-NOTES gives Notes and 3-i_x
    // gives I X.
    for (const auto& each : titles) {
        EXPECT_EQ(WidgetBoardModel::menuTitle(QString::fromLatin1(each.id)), QString::fromLatin1(each.title));
    }
}
