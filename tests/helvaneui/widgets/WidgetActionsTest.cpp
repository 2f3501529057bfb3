// What every control of the built-in widgets sends to the host and changes,
// pressed on a Widgets page: the widgets stand on a tab's board, chosen by
// their names, and reach a recording host through the page's canvas
// context, on the manual clock. Then the widget records' equality.

#include "OffscreenWindow.h"
#include "ScriptedPlayer.h"

#include "HelvaneUI/shell/WidgetTab.h"
#include "HelvaneUI/widgets/BoardLayout.h"
#include "HelvaneUI/widgets/LyricStrip.h"
#include "HelvaneUI/widgets/MediaCommand.h"
#include "HelvaneUI/widgets/NotesModel.h"
#include "HelvaneUI/widgets/NowPlayingModel.h"
#include "HelvaneUI/widgets/TimerModel.h"
#include "HelvaneUI/widgets/WidgetsRouteModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The host: the scripted player for the media, notes it hands out and
// records as saved, and the files of its shelf with those it opened.
struct RecordingHost {
    ScriptedPlayer player;
    QList<QuickNote> stored;
    // Counts the requests, which tells a list loaded once from one loaded again after each change.
    int notesAsked = 0;
    // One whole list for each save, in order: the size is the number of saves, and the last entry
    // is what the host would now keep.
    QList<QList<QuickNote>> saved;
    QStringList asked;
    QStringList shelved;
    QStringList opened;

    // Starts from the scripted player's provider and adds the notes, the shelf and the files. The
    // lambdas hold this host by pointer, so it must stay where it is and outlive every context
    // made from them.
    CanvasProvider provider() {
        CanvasProvider provider = player.provider();
        // Reads `stored` at the time of the call, so a test has to fill it before a notes widget
        // comes on screen. Saves are recorded apart and do not change what this hands out.
        provider.notes = [this]() -> platform::Result<QList<QuickNote>> {
            ++notesAsked;
            return stored;
        };
        provider.saveNotes = [this](const QList<QuickNote>& notes) { saved.append(notes); };
        provider.shelf = [this] { return shelved; };
        provider.openFile = [this](const QString& path) { opened.append(path); };
        return provider;
    }
};

// A page with one tab of the widgets named, on the host's context.
struct Page {
    // Declared first so that the clock is in place before the scene is built and goes after it.
    // The host too stands before the scene, whose context calls into it.
    testsupport::FakeClock clock;
    RecordingHost host;
    std::unique_ptr<OffscreenWindow> scene;
    // Taken from the page item in the scene and not owned here, so it is not to be used once the
    // scene is gone.
    WidgetsRouteModel* route = nullptr;

    explicit Page(std::vector<CanvasBlock> widgets) {
        // The board's layout and the timers' length live in the process-wide defaults. Both are
        // cleared first, so an earlier test cannot decide where tiles stand or what a timer shows.
        platform::Defaults::standard().remove(BoardLayout::keyOf(u"desk"_s));
        platform::Defaults::standard().remove(TimerModel::minutesKey);
        scene = std::make_unique<OffscreenWindow>("WidgetsRoute { objectName: \"route\"; anchors.fill: parent }", 640,
                                                  900, OffscreenWindow::Look{});
        QObject* page = scene->find("route");
        // The context is set before the tabs, so the widgets have their host as soon as they are
        // made.
        page->setProperty("context", QVariant::fromValue(CanvasContext(host.provider(), {}, {})));
        route = page->property("model").value<WidgetsRouteModel*>();
        // The requests for a new tab come through this callback and not through the provider.
        route->setAsk([this](const QString& text) { host.asked.append(text); });
        route->setTabs({WidgetTab{
            u"desk"_s,
            u"Desk"_s,
            {},
            CanvasView(u"desk"_s, std::nullopt, std::move(widgets), clock.now(), std::nullopt, {}, std::nullopt, 1)}});
        testsupport::drainEvents();
    }
    ~Page() {
        // The timers follow the stored length, so the scene goes first: removing the keys then
        // reaches no live widget.
        scene.reset();
        platform::Defaults::standard().remove(BoardLayout::keyOf(u"desk"_s));
        platform::Defaults::standard().remove(TimerModel::minutesKey);
    }

    // The widget on the tile of that id.
    QQuickItem* widget(const QString& tile) const {
        // A tile's id is the block's place and its name, so two timers on one board are "0-timer"
        // and "1-timer". With no such tile drawn, value(0) is null and the caller can assert on
        // it.
        QQuickItem* item = drawnItemsNamed(scene->find("route"), u"boardTile:"_s + tile).value(0);
        if (!item) {
            return nullptr;
        }
        // The content item holds the widget made for the block's name in its `item` property,
        // which is null if the name belongs to no widget.
        return item->findChild<QQuickItem*>(u"widgetBlockContent"_s)->property("item").value<QQuickItem*>();
    }
    // Lays the scene out, as a frame does, so that items stand where they
    // are drawn.
    void settle() const {
        testsupport::drainEvents();
        scene->grab();
    }
    // Takes the point in the item's own coordinates and sends the click to the window, so it finds
    // its target as a user's would. The layout has to be current before mapToScene, and the events
    // are run afterwards so that the test can read the effects at once.
    void click(QQuickItem* item, QPointF at) const {
        settle();
        QTest::mouseClick(scene->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
        testsupport::drainEvents();
    }
    void click(QQuickItem* item) const { click(item, {item->width() / 2, item->height() / 2}); }
};

// Searches under the given item alone, so two widgets of one kind on a page do not mix up their
// parts.
QQuickItem* widgetPart(QQuickItem* under, const char* name) {
    return under->findChild<QQuickItem*>(QString::fromLatin1(name));
}

}  // namespace

TEST(WidgetActions, TheNowPlayingControlsCommandThePlayerAndMoveWhatIsShown) {
    Page page({canvasblocks::Widget{u"now_playing"_s}});
    // Taken before the clock moves. The positions expected later are 30 s plus the time since this
    // moment.
    const QDateTime sampled = page.clock.now();
    page.host.player.lyricsAtOnce(QList<LyricLine>{{0, u"First line"_s}, {12, u"Second line"_s}});
    page.host.player.playAtOnce(
        NowPlaying{u"Music"_s, u"Song"_s, u"Band"_s, true, 30.0, 200.0, std::nullopt, sampled, 1});
    QQuickItem* widget = page.widget(u"0-now_playing"_s);
    ASSERT_TRUE(widget);
    auto* model = widget->property("model").value<NowPlayingModel*>();
    // The widget asks again after its rest.
    page.clock.advance(1s);
    // The lyric rows clicked further down exist once the lyrics have come, so both answers are
    // waited for.
    ASSERT_TRUE(testsupport::runUntil([&] { return model->present() && model->hasLyrics(); }));
    page.settle();

    page.click(widgetPart(widget, "previousButton"));
    page.click(widgetPart(widget, "nextButton"));
    EXPECT_EQ(page.host.player.commands(), (QStringList{u"previous"_s, u"next"_s}));
    EXPECT_TRUE(model->playing()) << "skipping changes nothing shown";

    // Play/pause freezes the position at the press and flips playing.
    page.host.player.holdAnswers();
    page.clock.advance(5s);
    page.click(widgetPart(widget, "playPauseButton"));
    EXPECT_EQ(page.host.player.commands().last(), u"playpause");
    EXPECT_FALSE(model->playing());
    // The sample's 30 s, the 1 s of rest and the 5 s before the press make 0:36. These 3 s come
    // after the press and must add nothing.
    page.clock.advance(3s);
    EXPECT_EQ(model->elapsedText(), u"0:36") << "held where it was pressed, 6 s after it was sampled";

    // A lyric line tapped seeks to its time.
    const QList<QQuickItem*> lines = drawnItemsNamed(widget, u"lyricRow"_s);
    // The row is found by the index in its data, so the test does not depend on the order in which
    // the drawn items are listed.
    QQuickItem* second = nullptr;
    for (QQuickItem* line : lines) {
        if (line->property("modelData").toMap().value(u"index"_s).toInt() == 1) {
            second = line;
        }
    }
    ASSERT_TRUE(second);
    // The line starts at 12 s. The shown position jumps there at once, although the player's
    // answer is still held.
    page.click(second);
    EXPECT_EQ(page.host.player.commands().last(), u"seek:12.0");
    EXPECT_EQ(model->elapsedText(), u"0:12");
    const qsizetype sent = page.host.player.commands().size();
    // Two lines have the indexes 0 and 1, so 2 is the first past the end and -1 the first before
    // the start.
    model->lyricStrip()->tap(2);
    model->lyricStrip()->tap(-1);
    EXPECT_EQ(page.host.player.commands().size(), sent) << "a line outside the lyrics does nothing";
    EXPECT_EQ(model->elapsedText(), u"0:12");

    // The end of a drag on the seek bar seeks to where it ended.
    QQuickItem* track = widgetPart(widget, "seekTrack");
    ASSERT_TRUE(track);
    const QPointF quarter(track->width() / 4, track->height() / 2);
    page.settle();
    // The mouse works in whole pixels. The point is rounded once here and serves for both press
    // and release, and the expected position is worked out from it too.
    const QPoint at = track->mapToScene(quarter).toPoint();
    QTest::mousePress(page.scene->window(), Qt::LeftButton, {}, at);
    testsupport::drainEvents();
    EXPECT_TRUE(model->dragging());
    EXPECT_EQ(page.host.player.commands().size(), sent) << "nothing is sent while the drag lasts";
    QTest::mouseRelease(page.scene->window(), Qt::LeftButton, {}, at);
    testsupport::drainEvents();
    // Nothing was sent up to this point, so the command comes from the release.
    ASSERT_GT(page.host.player.commands().size(), sent);
    const QString seek = page.host.player.commands().last();
    ASSERT_TRUE(seek.startsWith(u"seek:"));
    // Skips the five characters of "seek:". The number should be the pixel's share of the track's
    // width times the 200 s of the song: near 50 for a quarter, moved a little by the rounding.
    const double target = seek.mid(5).toDouble();
    EXPECT_NEAR(target, 200.0 * (at.x() - track->mapToScene({0, 0}).x()) / track->width(), 1e-9) << seek.toStdString();
    // Building the command again from the number read back has to give the same text, so both
    // sides write numbers alike.
    EXPECT_EQ(seek, mediacommand::seek(target));
    EXPECT_FALSE(model->dragging());
    // Lets the held answer go before the page is taken down.
    page.host.player.answer(std::nullopt);
    testsupport::drainEvents();
}

TEST(WidgetActions, TheNotesControlsHandTheWholeListToTheHost) {
    const QDateTime created = QDateTime::fromString(u"2026-12-20T05:00:00Z"_s, Qt::ISODate);
    // The page starts with another widget, because the host exists only once the page does. The
    // notes are put in place first, and then the second setTabs brings on the widget that asks for
    // them.
    Page page({canvasblocks::Widget{u"clock"_s}});
    // The last two notes are equal in every field, the id included. They show which controls act
    // on a single note and which on all notes of an id.
    page.host.stored = {QuickNote{u"a"_s, u"Call the dentist"_s, false, false, created},
                        QuickNote{u"b"_s, u"Water the plants"_s, false, false, created.addSecs(60)},
                        QuickNote{u"b"_s, u"Water the plants"_s, false, false, created.addSecs(60)}};
    page.route->setTabs({WidgetTab{u"desk"_s,
                                   u"Desk"_s,
                                   {},
                                   CanvasView(u"desk"_s, std::nullopt, {canvasblocks::Widget{u"notes"_s}},
                                              page.clock.now(), std::nullopt, {}, std::nullopt, 2)}});
    testsupport::drainEvents();
    QQuickItem* widget = page.widget(u"0-notes"_s);
    ASSERT_TRUE(widget);
    auto* model = widget->property("model").value<NotesModel*>();
    ASSERT_TRUE(testsupport::runUntil([&] { return drawnItemsNamed(widget, u"notesRow"_s).size() == 3; }));
    EXPECT_EQ(page.host.notesAsked, 1) << "once when the list comes on screen";
    EXPECT_TRUE(page.host.saved.isEmpty());

    // Looks the row up again at each use, since a change can reorder or rebuild the rows and leave
    // earlier items out of date.
    const auto rowOf = [&](int row, const char* mark) {
        return drawnItemsNamed(drawnItemsNamed(widget, u"notesRow"_s).value(row), QString::fromLatin1(mark)).value(0);
    };
    // The done mark flips the first note equal to its row's, then saves.
    qsizetype twin = 0;
    while (model->rows().at(twin).toMap().value(u"id"_s).toString() != u"b") {
        ++twin;
    }
    page.click(rowOf(int(twin), "notesTick"));
    ASSERT_EQ(page.host.saved.size(), 1);
    EXPECT_TRUE(page.host.saved.last()[1].done);
    EXPECT_FALSE(page.host.saved.last()[2].done) << "only the first equal note";
    // Read again after the tick, which may have moved the rows.
    const QString firstShown = model->rows().at(0).toMap().value(u"id"_s).toString();
    page.click(rowOf(0, "notesPin"));
    ASSERT_EQ(page.host.saved.size(), 2);
    const QList<QuickNote>& pinned = page.host.saved.last();
    EXPECT_EQ(std::count_if(pinned.cbegin(), pinned.cend(), [](const QuickNote& note) { return note.pinned; }), 1);
    EXPECT_TRUE(std::find_if(pinned.cbegin(), pinned.cend(), [](const QuickNote& note) { return note.pinned; })->id ==
                firstShown);
    // "xmark" removes every note of the row's id.
    const QString pinnedId = model->notes().first().id;
    qsizetype row = 0;
    while (model->rows().at(row).toMap().value(u"text"_s).toString() != u"Water the plants") {
        ++row;
    }
    // One click takes away both twins, the done one and the open one, because they share an id. Of
    // three notes the dentist's is left.
    page.click(rowOf(int(row), "notesDelete"));
    ASSERT_EQ(page.host.saved.size(), 3);
    EXPECT_EQ(page.host.saved.last().size(), 1);
    EXPECT_EQ(page.host.saved.last().first().id, pinnedId);

    // "+" adds the typed note and saves.
    model->setDraft(u"Buy bread"_s);
    testsupport::drainEvents();
    page.click(widgetPart(widget, "notesAdd"));
    ASSERT_EQ(page.host.saved.size(), 4);
    EXPECT_EQ(page.host.saved.last().size(), 2);
    // Looked up by its text, since the test fixes neither the new note's place nor its id.
    EXPECT_TRUE(std::any_of(page.host.saved.last().cbegin(), page.host.saved.last().cend(),
                            [](const QuickNote& note) { return note.text == u"Buy bread"; }));
    // After four saves the host has still been asked once: the model goes on from its own list and
    // does not load again.
    EXPECT_EQ(page.host.notesAsked, 1);
}

TEST(WidgetActions, TheTimerControlsRunItsCountdownAndKeepItsLength) {
    // Two timers on one board, to tell what they share, the length, from what each has for itself,
    // the countdown.
    Page page({canvasblocks::Widget{u"timer"_s}, canvasblocks::Widget{u"timer"_s}});
    QQuickItem* widget = page.widget(u"0-timer"_s);
    QQuickItem* other = page.widget(u"1-timer"_s);
    ASSERT_TRUE(widget && other);
    auto* model = widget->property("model").value<TimerModel*>();
    auto* otherModel = other->property("model").value<TimerModel*>();
    EXPECT_EQ(model->minutes(), 25);

    page.click(widgetPart(widget, "timerMinus"));
    EXPECT_EQ(model->minutes(), 24);
    EXPECT_EQ(otherModel->minutes(), 24) << "every timer shows the stored length";
    EXPECT_EQ(platform::Defaults::standard().integer(TimerModel::minutesKey), 24);
    page.click(widgetPart(widget, "timerPlus"));
    page.click(widgetPart(widget, "timerPlus"));
    EXPECT_EQ(model->minutes(), 26);

    page.click(widgetPart(widget, "timerStart"));
    EXPECT_TRUE(model->running());
    EXPECT_FALSE(otherModel->running()) << "each timer runs its own countdown";
    page.click(widgetPart(widget, "timerMinus"));
    page.click(widgetPart(widget, "timerPlus"));
    EXPECT_EQ(model->minutes(), 26) << "the length stays while it runs";
    page.clock.advance(60s);
    // 26:00 less the 60 s that ran is 25:00, which the pause keeps as the remainder.
    page.click(widgetPart(widget, "timerStart"));
    EXPECT_FALSE(model->running());
    EXPECT_EQ(model->label(), u"25:00") << "paused with what was left";
    // The length goes from 26 to 25 and the remainder is dropped. The full length now reads 25:00
    // as well.
    page.click(widgetPart(widget, "timerMinus"));
    EXPECT_EQ(model->label(), u"25:00") << "a new length drops the remainder";
    page.click(widgetPart(widget, "timerStart"));
    EXPECT_TRUE(model->running());
    // Two seconds bring the label to 24:58, so the reset has something to undo.
    page.clock.advance(2s);
    testsupport::drainEvents();
    ASSERT_TRUE(widgetPart(widget, "timerReset")->isVisible());
    page.click(widgetPart(widget, "timerReset"));
    EXPECT_FALSE(model->running());
    EXPECT_EQ(model->label(), u"25:00");
    EXPECT_TRUE(page.host.player.commands().isEmpty()) << "no timer control calls the host";
}

TEST(WidgetActions, AShelfFileClickedOpensThroughTheHostByItsFullPath) {
    // Two files share a name, one name has an accented letter and an ampersand, and one path is
    // relative. A path put together from the shown name, escaped or made absolute would not match.
    const QStringList shelved{u"/home/me/Desktop/Quarterly plan.pdf"_s, u"/home/me/Pictures/Caf\u00e9 & bar.png"_s,
                              u"/home/me/Quarterly plan.pdf"_s, u"relative/notes.txt"_s};
    // Again another widget first, so the shelf can be filled before the shelf widget is made and
    // reads it.
    Page page({canvasblocks::Widget{u"clock"_s}});
    page.host.shelved = shelved;
    page.route->setTabs({WidgetTab{u"desk"_s,
                                   u"Desk"_s,
                                   {},
                                   CanvasView(u"desk"_s, std::nullopt, {canvasblocks::Widget{u"shelf"_s}},
                                              page.clock.now(), std::nullopt, {}, std::nullopt, 2)}});
    testsupport::drainEvents();
    QQuickItem* widget = page.widget(u"0-shelf"_s);
    ASSERT_TRUE(widget);
    page.settle();
    const QList<QQuickItem*> files = drawnItemsNamed(widget, u"shelfFile"_s);
    ASSERT_EQ(files.size(), shelved.size());
    // Each click hands over the file it was on: the shelf path passed
    // exactly, a name shared by two folders telling them apart.
    for (int at : {1, 0, 2, 3}) {
        // The order 1, 0, 2, 3 is not the shelf's own, so the path has to come from the file
        // clicked and not from a running count.
        page.click(files.at(at));
        EXPECT_EQ(page.host.opened.last(), shelved.at(at)) << "the shelf path passed exactly";
    }
    EXPECT_EQ(page.host.opened.size(), 4);
    EXPECT_TRUE(page.host.player.commands().isEmpty());
    EXPECT_TRUE(page.host.saved.isEmpty());
}

TEST(WidgetActions, TheTabStripAndBothRequestsReachTheAsk) {
    Page page({canvasblocks::Widget{u"clock"_s}});
    QObject* route = page.scene->find("route");
    page.click(route->findChild<QQuickItem*>(u"newTab"_s));
    // With no tabs left the page shows the other request, "askForTab", which is clicked next.
    page.route->setTabs({});
    testsupport::drainEvents();
    page.click(route->findChild<QQuickItem*>(u"askForTab"_s));
    // The space at the end of each text is part of what is sent.
    EXPECT_EQ(page.host.asked, (QStringList{u"Build me a new tab on the Widgets page: "_s,
                                            u"Build me a tab on the Widgets page with "_s}));
    EXPECT_TRUE(page.host.player.commands().isEmpty());
    EXPECT_TRUE(page.host.saved.isEmpty());
}

TEST(WidgetActions, RecordsAreEqualFieldByField) {
    const QDateTime at = QDateTime::fromString(u"2026-12-20T05:00:00Z"_s, Qt::ISODate);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const NowPlaying track{u"Music"_s, u"Café"_s, u"Band"_s, true, 10.0, 200.0, std::nullopt, at, 1};
    NowPlaying decomposed = track;
    // "e" followed by the combining accent U+0301 is the same letter as the single "é". QString's
    // own == compares code units and finds them different, so the records need a comparison that
    // knows the two forms.
    decomposed.title = u"Cafe\u0301"_s;
    NowPlaying notANumber = track;
    // NaN is not equal to itself, so a record that holds one differs even from itself.
    notANumber.position = nan;
    NowPlaying faster = track;
    faster.rate = 2;
    NowPlaying unknown = track;
    // Two empty optionals are equal, and an empty one differs from any that holds a value. Unknown
    // is thus not taken for 0.
    unknown.position.reset();
    unknown.duration.reset();
    NowPlaying unknownToo = unknown;
    NowPlaying laterZone = track;
    // 05:00 in UTC reads 06:00 at an offset of 3600 s. QDateTime compares the instant and not the
    // reading, so the records stay equal.
    laterZone.sampledAt = at.toOffsetFromUtc(3600);
    // The comparisons are made while this table is built; the loop below checks the results and
    // names the case that fails.
    const struct {
        const char* name;
        bool equal;
        bool expected;
    } cases[] = {
        {"a composed and a decomposed title", track == decomposed, true},
        {"a position of NaN, even against itself", notANumber == notANumber, false},
        {"another rate", track == faster, false},
        {"no position and no duration on both sides", unknown == unknownToo, true},
        {"a position on one side only", track == unknown, false},
        {"one instant in two zones", track == laterZone, true},
        {"today's items with composed and decomposed titles",
         TodayItem{u"1"_s, at, u"Café"_s, u"event"_s, 0xff0000} ==
             TodayItem{u"1"_s, at, u"Cafe\u0301"_s, u"event"_s, 0xff0000},
         true},
        {"today's items of another colour",
         TodayItem{u"1"_s, at, u"Tea"_s, u"event"_s, 0xff0000} == TodayItem{u"1"_s, at, u"Tea"_s, u"event"_s, {}},
         false},
        {"notes with composed and decomposed texts",
         QuickNote{u"n"_s, u"Café"_s, false, true, at} == QuickNote{u"n"_s, u"Cafe\u0301"_s, false, true, at}, true},
        {"notes done and not",
         QuickNote{u"n"_s, u"a"_s, true, false, at} == QuickNote{u"n"_s, u"a"_s, false, false, at}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.equal, each.expected) << each.name;
    }
}

TEST(WidgetActions, ACanvasShowsItsWidgetBlocksOnCardsThatActAsOnTheBoard) {
    testsupport::FakeClock clock;
    platform::Defaults::standard().remove(TimerModel::minutesKey);
    RecordingHost host;
    OffscreenWindow scene("CanvasBlocksView { objectName: \"column\"; x: 10; y: 10; width: 380 }", 400, 700,
                          OffscreenWindow::Look{});
    auto* column = qobject_cast<QQuickItem*>(scene.find("column"));
    // The context is set before the view, so the widgets made from the blocks can reach the host
    // from the start.
    column->setProperty("context", QVariant::fromValue(CanvasContext(host.provider(), {}, {})));
    // Names are matched exactly. "Timer" with a capital belongs to no widget, so three blocks give
    // three content items, of which two hold a widget and one is empty.
    column->setProperty("view", QVariant::fromValue(CanvasViewValue(
                                    CanvasView(u"talk"_s, std::nullopt,
                                               {canvasblocks::Widget{u"timer"_s}, canvasblocks::Widget{u"notes"_s},
                                                canvasblocks::Widget{u"Timer"_s}},
                                               clock.now(), std::nullopt, {}, std::nullopt, 1))));
    clock.advance(2s);
    testsupport::drainEvents();
    QList<QQuickItem*> blocks;
    // The list is filled within the wait, so it holds the items of the round that found all three.
    ASSERT_TRUE(testsupport::runUntil([&] {
        blocks = drawnItemsNamed(column, u"widgetBlockContent"_s);
        return blocks.size() == 3;
    }));
    // Compares the start of the class name, because QML adds a suffix of its own to the names of
    // types written in it. Gives null when no block holds such a widget.
    const auto widgetOf = [&](const QString& view) -> QQuickItem* {
        for (QQuickItem* content : blocks) {
            auto* item = content->property("item").value<QQuickItem*>();
            if (item && QString::fromLatin1(item->metaObject()->className()).startsWith(view)) {
                return item;
            }
        }
        return nullptr;
    };
    QQuickItem* timer = widgetOf(u"TimerWidget"_s);
    QQuickItem* notes = widgetOf(u"NotesWidget"_s);
    ASSERT_TRUE(timer && notes);
    EXPECT_EQ(timer->parentItem()->position(), QPointF(12, 12)) << "on its card, inset";
    EXPECT_EQ(std::count_if(blocks.cbegin(), blocks.cend(),
                            [](QQuickItem* content) { return content->property("item").value<QObject*>() == nullptr; }),
              1)
        << "a name of no widget draws nothing";
    EXPECT_GE(host.notesAsked, 1) << "the notes are asked for when they come on screen";

    // Grabbing lays the scene out, so the button's centre maps to where it is drawn. It is done
    // again before the second click, as the draft may have changed the layout.
    scene.grab();
    QQuickItem* minus = widgetPart(timer, "timerMinus");
    QTest::mouseClick(scene.window(), Qt::LeftButton, {},
                      minus->mapToScene({minus->width() / 2, minus->height() / 2}).toPoint());
    testsupport::drainEvents();
    // The key was removed at the start, so the timer stood at 25 and one step down stores 24.
    EXPECT_EQ(platform::Defaults::standard().integer(TimerModel::minutesKey), 24);
    auto* model = notes->property("model").value<NotesModel*>();
    model->setDraft(u"From the canvas"_s);
    scene.grab();
    QQuickItem* add = widgetPart(notes, "notesAdd");
    QTest::mouseClick(scene.window(), Qt::LeftButton, {},
                      add->mapToScene({add->width() / 2, add->height() / 2}).toPoint());
    testsupport::drainEvents();
    ASSERT_EQ(host.saved.size(), 1);
    EXPECT_EQ(host.saved.first().first().text, u"From the canvas");
    // The step wrote 24 to the process-wide defaults, where tests that run later would find it.
    platform::Defaults::standard().remove(TimerModel::minutesKey);
}
