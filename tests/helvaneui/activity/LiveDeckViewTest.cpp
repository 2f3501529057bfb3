// The live deck over its model on the manual clock: nothing drawn without
// a visible row, the pill's counts, the list's three rows and footer, the
// clicks, the trailing slot under the pointer, Stop asking the host once
// and hiding nothing, Hide writing the shared hidden list, the tooltips,
// tones, ring and time labels; the pulse's opacity table; and the deck
// drawn offscreen, folded and unfolded, dark and light, live and static,
// under both renderers, without a warning (the pictures are kept).

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/DeckHiddenList.h"
#include "HelvaneUI/activity/DeckLooks.h"
#include "HelvaneUI/activity/LiveDeckModel.h"
#include "Platform/defaults/Defaults.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "CalendarTestSupport.h"
#include "LiveWorkTestSupport.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Kind = LiveDeck::Row::Kind;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The one instant that the rows' start times and the manual clock are both set from, so every
// label with an age in it can be compared as an exact string. It is in UTC, which keeps the
// results the same in any time zone.
const QDateTime deckViewNow = QDateTime(QDate(2025, 6, 2), QTime(15, 0), Qt::UTC);

// By default a row started 600 s, ten minutes, before `deckViewNow`. The title "Task <id>", the
// stage and the worker come from the shared helper, and the tooltip test spells them out, so
// changing them there breaks the strings here.
LiveDeck::Row deckRow(const QString& id, Kind kind, qint64 startedSecondsAgo = 600) {
    return liveworktest::deckRow(id, kind, deckViewNow.addSecs(-startedSecondsAgo));
}

// A deck over its own defaults file in a temporary folder, on the manual
// clock at `deckViewNow`, counting what it asks of the host.
struct DeckClock : testsupport::FakeClock {
    DeckClock() { setNow(deckViewNow); }
};

// The order of the members matters: the folder must exist before the defaults can take a path in
// it, and the defaults before the model that is built on them. Destruction runs the other way, so
// the model goes first and the folder is removed after the defaults are gone.
struct Deck {
    DeckClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(u"Tavro.conf"_s)};
    LiveDeckModel model{defaults};
    int activityOpened = 0;
    QStringList resultsOpened;
    QStringList stopped;

    // The callbacks capture `this`, so a Deck has to stay where it was made. Rows go in last, when
    // the callbacks and the fold state are already in place.
    explicit Deck(QList<LiveDeck::Row> rows, bool folded = false) {
        model.setOpenActivity([this] { ++activityOpened; });
        model.setOpenResult([this](const QString& id) { resultsOpened.append(id); });
        model.setStop([this](const QString& id) { stopped.append(id); });
        model.setFolded(folded);
        model.setRows(std::move(rows));
    }

    // An index past the shown rows gives an empty map, and so an empty key, instead of a crash.
    // The index counts the rows the model shows, at most three, and not the rows handed to it.
    QVariantMap shown(int index) const { return model.rows().value(index).toMap(); }
    QString key(int index) const { return shown(index).value(u"key"_s).toString(); }
};

}  // namespace

TEST(LiveDeckView, NothingIsDrawnWithoutAVisibleRow) {
    Deck none({}, true);
    EXPECT_FALSE(none.model.drawn());
    EXPECT_FALSE(none.model.showsList());

    // One finished row in an unfolded deck: its only action is Hide, so acting on it leaves a
    // model that still holds a row but has none visible.
    Deck allHidden({deckRow(u"watch-1"_s, Kind::ended(true))}, false);
    ASSERT_TRUE(allHidden.model.showsList());
    allHidden.model.enter(allHidden.key(0));
    allHidden.model.act(allHidden.key(0));
    EXPECT_FALSE(allHidden.model.drawn()) << "the last row hidden, the panel leaves";
    EXPECT_FALSE(allHidden.model.showsList());
}

TEST(LiveDeckView, ThePillCountsWorkStuckAndBack) {
    // Goals and waiting rows add to none of the three counts. The pill is still drawn, because
    // that depends on a visible row and not on a count above zero.
    Deck quiet({deckRow(u"goal-1"_s, Kind::goal(1, 3)), deckRow(u"goal-2"_s, Kind::goal(0, 2)),
                deckRow(u"w"_s, Kind::waiting())},
               true);
    EXPECT_TRUE(quiet.model.drawn());
    EXPECT_FALSE(quiet.model.showsList());
    EXPECT_EQ(quiet.model.working(), 0);
    EXPECT_EQ(quiet.model.stuck(), 0);
    EXPECT_EQ(quiet.model.back(), 0);

    // Six rows, traced: two at work give "2 working"; the stuck one and the watch that ended badly
    // give "2 stuck"; the result gives "1 back"; the watch that ended well is counted nowhere.
    Deck busy({deckRow(u"a"_s, Kind::work()), deckRow(u"b"_s, Kind::work()), deckRow(u"c"_s, Kind::stuck()),
               deckRow(u"watch-d"_s, Kind::ended(false)), deckRow(u"e"_s, Kind::back()),
               deckRow(u"watch-f"_s, Kind::ended(true))},
              true);
    EXPECT_EQ(busy.model.workingLabel(), u"2 working"_s);
    EXPECT_EQ(busy.model.stuckLabel(), u"2 stuck"_s);
    EXPECT_EQ(busy.model.backLabel(), u"1 back"_s);
    // Unfolding here is the user's choice on top of the host's fold: the list shows, and the fold
    // button is offered because the host still asks for a folded deck.
    busy.model.unfold();
    EXPECT_TRUE(busy.model.showsList());
    EXPECT_TRUE(busy.model.showsFold());
    busy.model.fold();
    EXPECT_FALSE(busy.model.showsList());
}

TEST(LiveDeckView, TheListShowsThreeRowsAndItsFooter) {
    QList<LiveDeck::Row> five;
    for (int index = 0; index < 5; ++index) {
        five.append(deckRow(u"r%1"_s.arg(index), Kind::work()));
    }
    Deck open(five, false);
    // Five rows less the three shown leave two, the number in the footer's label.
    ASSERT_EQ(open.model.rows().size(), 3);
    EXPECT_TRUE(open.model.hasFooter());
    EXPECT_EQ(open.model.moreLabel(), u"+2 more in Activity"_s);
    EXPECT_FALSE(open.model.showsFold()) << "not folded by the host: no fold button";
    open.model.openActivity();
    EXPECT_EQ(open.activityOpened, 1);

    // Exactly three rows is the boundary: nothing is left over and the host did not fold the deck,
    // so the footer has no reason to be there.
    Deck three(five.mid(0, 3), false);
    EXPECT_FALSE(three.model.hasFooter());

    // The footer's other reason: two rows leave nothing over, but a deck folded by the host needs
    // somewhere to put its fold button.
    Deck two(five.mid(0, 2), true);
    two.model.unfold();
    EXPECT_TRUE(two.model.hasFooter());
    EXPECT_TRUE(two.model.moreLabel().isEmpty());
    EXPECT_TRUE(two.model.showsFold()) << "only the fold chevron";
}

TEST(LiveDeckView, ARowOpensTheResultOrTheActivity) {
    LiveDeck::Row item = deckRow(u"same"_s, Kind::work());
    LiveDeck::Row result = deckRow(u"same"_s, Kind::back());
    Deck deck({item, result});
    // Keys carry more than the id. Were the two equal, opening one row could reach the other, and
    // the clicks below would prove nothing.
    ASSERT_NE(deck.key(0), deck.key(1)) << "an item and a result may share an id";
    // The model is given the row's key, but the host gets the plain id back.
    deck.model.open(deck.key(1));
    EXPECT_EQ(deck.resultsOpened, QStringList{u"same"_s});
    EXPECT_EQ(deck.activityOpened, 0);
    deck.model.open(deck.key(0));
    EXPECT_EQ(deck.activityOpened, 1);
    EXPECT_EQ(deck.resultsOpened.size(), 1);
}

TEST(LiveDeckView, ThePointerOffersStopOrHideInPlaceOfTheWorker) {
    LiveDeck::Row stoppable = deckRow(u"stuck-1"_s, Kind::stuck());
    stoppable.canStop = true;
    // Same kind as `watch-3` below, which is offered Hide; only the bar in the id differs, so the
    // id alone decides the missing action.
    LiveDeck::Row barred = deckRow(u"watch|2"_s, Kind::ended(true));
    Deck deck({stoppable, deckRow(u"work-1"_s, Kind::work()), deckRow(u"watch-3"_s, Kind::ended(true))});

    struct Case {
        int index;
        QString action;
        QString tone;
    };
    // The cases run in order and never call `leave`, so the pointer ends on row 2; the check after
    // the loop depends on that. Row 1 is work without `canStop`, so it has no action and keeps
    // showing its worker even under the pointer.
    for (const Case& expected :
         {Case{0, u"Stop"_s, u"warning"_s}, Case{1, QString(), QString()}, Case{2, u"Hide"_s, u"secondary"_s}}) {
        SCOPED_TRACE(expected.index);
        EXPECT_EQ(deck.shown(expected.index)[u"trailing"_s], u"who"_s) << "the worker until the pointer comes";
        deck.model.enter(deck.key(expected.index));
        const QVariantMap hovered = deck.shown(expected.index);
        EXPECT_EQ(hovered[u"trailing"_s], expected.action.isEmpty() ? u"who"_s : u"action"_s);
        EXPECT_EQ(hovered[u"action"_s], expected.action);
        if (!expected.action.isEmpty()) {
            EXPECT_EQ(hovered[u"actionTone"_s], expected.tone);
        }
    }
    // Another row took the pointer before this one let go.
    deck.model.leave(deck.key(0));
    // A late `leave` from a row that no longer has the pointer must not clear the hover of the row
    // that took it, or the action would vanish under the pointer.
    EXPECT_EQ(deck.model.hover(), deck.key(2));
    EXPECT_EQ(deck.shown(2)[u"actionHelp"_s].toString(), u"Hide from this list"_s);

    deck.model.enter(deck.key(0));
    EXPECT_EQ(deck.shown(0)[u"actionHelp"_s].toString(),
              u"End this work now (its process is stopped, you get the result)"_s);
    deck.model.act(deck.key(0));
    EXPECT_EQ(deck.stopped, QStringList{u"stuck-1"_s}) << "once";
    EXPECT_EQ(deck.model.visible().size(), 3) << "Stop hides nothing: the row follows the host's data";
    // Reads the stored value itself: a Stop that also hid the row would leave its id here.
    EXPECT_TRUE(deck.defaults.string(QLatin1String(DeckHiddenList::key)).isEmpty());

    // An id that cannot be written into the hidden list is offered no Hide.
    EXPECT_TRUE(LiveDeckModel::actionOf(barred).isEmpty());
}

TEST(LiveDeckView, HideWritesTheSharedListForFortyEightHours) {
    Deck deck({deckRow(u"watch-1"_s, Kind::ended(true)), deckRow(u"back-1"_s, Kind::back())});
    deck.model.enter(deck.key(1));
    deck.model.act(deck.key(1));
    ASSERT_EQ(deck.model.visible().size(), 1);
    EXPECT_EQ(deck.model.visible()[0].id, u"watch-1"_s);
    EXPECT_TRUE(deck.stopped.isEmpty());
    // A second list object over the same defaults finds the id, so the hide was stored and is not
    // just a state of this model.
    EXPECT_EQ(DeckHiddenList(deck.defaults).hiddenAt(deckViewNow), QSet<QString>{u"back-1"_s}) << "the bubble's reader";

    const QList<LiveDeck::Row> again{deckRow(u"watch-1"_s, Kind::ended(true)), deckRow(u"back-1"_s, Kind::back())};
    // The hide was made at `deckViewNow`. 47 hours on it still holds; two more make 49, past the
    // limit of 48. Handing over the same rows each time has the model judge them at the new time.
    deck.clock.advance(47h);
    deck.model.setRows(again);
    EXPECT_EQ(deck.model.visible().size(), 1) << "still hidden 47 hours later";
    deck.clock.advance(2h);
    deck.model.setRows(again);
    EXPECT_EQ(deck.model.visible().size(), 2) << "back after 48 hours";

    // A hide written by another reader of the same defaults shows at once.
    DeckHiddenList(deck.defaults).hide(u"watch-1"_s, deck.clock.now());
    // No `setRows` comes between the write and this check: the model has to notice the change in
    // the defaults by itself. `back-1` had already returned, so it is the one row left.
    ASSERT_EQ(deck.model.visible().size(), 1);
    EXPECT_EQ(deck.model.visible()[0].id, u"back-1"_s);
}

TEST(LiveDeckView, TooltipsTonesRingAndTime) {
    // The three ages pick three wordings: 30 s is "just now", 120 s is "2m ago", and 65 × 60 =
    // 3900 s is "1h 5m ago".
    LiveDeck::Row fresh = deckRow(u"fresh"_s, Kind::work(), 30);
    fresh.history = u"Opened the file\nRan the tests"_s;
    const LiveDeck::Row older = deckRow(u"older"_s, Kind::stuck(), 65 * 60);
    EXPECT_EQ(
        LiveDeckModel::tooltip(fresh, deckViewNow),
        u"Task fresh\nCodex\nReading the parser\nRecent changes:\nOpened the file\nRan the tests\nStarted just now"_s);
    EXPECT_TRUE(LiveDeckModel::tooltip(older, deckViewNow).endsWith(u"\nStarted 1h 5m ago"_s));
    // A result's tooltip says what the click does and leaves out title, worker, stage and age.
    EXPECT_EQ(LiveDeckModel::tooltip(deckRow(u"r"_s, Kind::back()), deckViewNow), u"Open the result"_s);
    LiveDeck::Row bare = deckRow(u"bare"_s, Kind::work(), 120);
    bare.who.clear();
    bare.stage.clear();
    EXPECT_EQ(LiveDeckModel::tooltip(bare, deckViewNow), u"Task bare\nStarted 2m ago"_s) << "empty lines left out";

    struct Tone {
        Kind kind;
        const char* stage;
    };
    // A watch that ended badly shares the warning tone with stuck work, just as the pill counts
    // them together.
    for (const Tone& tone :
         {Tone{Kind::ended(true), "success"}, Tone{Kind::ended(false), "warning"}, Tone{Kind::stuck(), "warning"},
          Tone{Kind::goal(1, 2), "secondary"}, Tone{Kind::work(), "secondary"}, Tone{Kind::waiting(), "secondary"},
          Tone{Kind::back(), "secondary"}}) {
        EXPECT_EQ(LiveDeckModel::stageTone(tone.kind), QString::fromLatin1(tone.stage));
    }

    LiveDeck::Row signalled = deckRow(u"moved"_s, Kind::work());
    signalled.lastSign = deckViewNow.addSecs(-600);
    // The goal has 7 done of 3. The ring's share, 7 / 3, is capped at 1, while the text in it
    // keeps the true count.
    Deck deck({deckRow(u"watch-1"_s, Kind::ended(true)), deckRow(u"goal-a"_s, Kind::goal(7, 3)), signalled});
    EXPECT_EQ(deck.shown(0)[u"titleTone"_s].toString(), u"secondary"_s);
    EXPECT_EQ(deck.shown(2)[u"titleTone"_s].toString(), u"primary"_s);
    EXPECT_EQ(deck.shown(1)[u"icon"_s].toString(), u"ring"_s);
    EXPECT_EQ(deck.shown(1)[u"ring"_s].toDouble(), 1.0) << "seven of three fills the ring";
    EXPECT_EQ(deck.shown(1)[u"ringText"_s].toString(), u"7"_s);
    EXPECT_EQ(deck.shown(2)[u"badge"_s].toString(), u"pulse"_s);
    // Checked against `LiveDeck::age` and then as a literal, so that neither the model nor the
    // shared wording can drift unnoticed.
    EXPECT_EQ(deck.shown(2)[u"time"_s].toString(), LiveDeck::age(signalled, deckViewNow));
    EXPECT_EQ(deck.shown(2)[u"time"_s].toString(), u"moved 10m ago"_s);

    // The labels move on every 30 s of the shared clock while running.
    deck.model.setRunning(true);
    // One second short of the tick, so the label must not move yet. The next 31 s bring the total
    // to 60 s past the start: 600 + 60 = 660 s, which reads 11m.
    deck.clock.advance(29s);
    EXPECT_EQ(deck.shown(2)[u"time"_s].toString(), u"moved 10m ago"_s);
    deck.clock.advance(31s);
    EXPECT_EQ(deck.shown(2)[u"time"_s].toString(), u"moved 11m ago"_s);
    deck.model.setRunning(false);
    // Two more minutes would make it 13m if the ticks went on.
    deck.clock.advance(120s);
    EXPECT_EQ(deck.shown(2)[u"time"_s].toString(), u"moved 11m ago"_s) << "no tick while not running";

    // The ring's lower edge: a goal of zero gives 0 and not a division by zero, and a negative
    // count is raised to 0. One of four is the plain case, 0.25.
    for (const auto& [kind, ring] : {std::pair{Kind::goal(0, 3), 0.0}, std::pair{Kind::goal(2, 0), 0.0},
                                     std::pair{Kind::goal(-1, 4), 0.0}, std::pair{Kind::goal(1, 4), 0.25}}) {
        Deck goal({deckRow(u"goal-x"_s, kind)});
        EXPECT_DOUBLE_EQ(goal.shown(0)[u"ring"_s].toDouble(), ring);
    }
}

TEST(PulseDot, OpacitySwingsAtFifteenStepsASecondAndStandsAtOneWhenStill) {
    // The last value is a time of many years in seconds, where the steps must still come out the
    // same.
    for (const double seconds : {0.0, 0.2, 0.5, 0.87, 100.0, 789'000'000.0}) {
        // Time is cut down to whole fifteenths of a second. For 0.5 s: 7.5 becomes 7, the step is
        // 7/15, and |sin(0.84)| × 0.55 + 0.45 gives about 0.86.
        const double step = std::floor(seconds * 15) / 15;
        EXPECT_DOUBLE_EQ(DeckLooks::pulseOpacity(seconds, false), std::abs(std::sin(1.8 * step)) * 0.55 + 0.45);
        EXPECT_DOUBLE_EQ(DeckLooks::pulseOpacity(seconds, true), 1);
    }
    EXPECT_DOUBLE_EQ(DeckLooks::pulseOpacity(0, false), 0.45);
    EXPECT_DOUBLE_EQ(DeckLooks::pulseOpacity(0.01, false), 0.45) << "the same step";
    // 1.8 × π / 3.6 is π / 2, where the sine is 1. The cut to fifteenths lands just before it, at
    // 13/15 s, hence the tolerance.
    EXPECT_NEAR(DeckLooks::pulseOpacity(M_PI / 3.6, false), 1, 0.01) << "the peak at a quarter turn";
}

namespace {

// The name becomes part of the test's name and of the picture's file name, so it must be unique
// and hold only letters, digits or underscores.
struct DeckVariant {
    const char* name;
    Scheme scheme;
    bool isStatic;
    bool reduceMotion;
};

class LiveDeckDrawn : public ::testing::TestWithParam<DeckVariant> {};

// The order is relied on: the fade test below changes the stage of the row at index 1, the stuck
// one, and looks it up by the exact stage text set here.
QList<LiveDeck::Row> everyKind() {
    LiveDeck::Row working = deckRow(u"w1"_s, Kind::work());
    working.provider = ProviderKind::claude;
    working.canStop = true;
    LiveDeck::Row stuck = deckRow(u"s1"_s, Kind::stuck());
    stuck.stage = u"No update for 12m · last: Reading the parser"_s;
    return {deckRow(u"goal-1"_s, Kind::goal(2, 5)), stuck, working, deckRow(u"b1"_s, Kind::back())};
}

}  // namespace

TEST_P(LiveDeckDrawn, FoldedAndUnfoldedWithoutAWarning) {
    // Never passed on or advanced: its being alive is what puts the models on the fixed time.
    const DeckClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(u"Tavro.conf"_s));
    // The three models are declared before the scene, so they outlive the window whose decks point
    // at them.
    LiveDeckModel folded(defaults);
    folded.setFolded(true);
    folded.setRows(everyKind());
    LiveDeckModel open(defaults);
    open.setRows(everyKind() +
                 QList{deckRow(u"watch-9"_s, Kind::ended(false)), deckRow(u"watch-10"_s, Kind::ended(true))});
    LiveDeckModel empty(defaults);
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10
            spacing: 10
            LiveDeck { objectName: "folded"; width: 340 }
            LiveDeck { objectName: "open"; width: 340 }
            LiveDeck { objectName: "empty"; width: 340 }
        }
    )",
                          360, 200, {true, GetParam().scheme, GetParam().isStatic, GetParam().reduceMotion});
    scene.find("folded")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&folded)));
    scene.find("open")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&open)));
    scene.find("empty")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&empty)));
    // Puts the pointer on the third shown row, whose action the checks further down expect in
    // place of the worker. The row is named by its key, not by its index.
    open.enter(open.rows()[2].toMap()[u"key"_s].toString());
    testsupport::drainEvents();
    QQuickItem* openList = calendartest::findItem(qobject_cast<QQuickItem*>(scene.find("open")), u"deckList"_s);
    // Waits out the fade, so that the picture and the visibility checks see the finished list.
    ASSERT_TRUE(testsupport::runUntil([&] { return openList->opacity() == 1; })) << "the list has faded in";
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"deck-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));

    auto* foldedDeck = qobject_cast<QQuickItem*>(scene.find("folded"));
    auto* openDeck = qobject_cast<QQuickItem*>(scene.find("open"));
    auto* emptyDeck = qobject_cast<QQuickItem*>(scene.find("empty"));
    EXPECT_TRUE(calendartest::findItem(foldedDeck, u"deckPill"_s)->isVisible());
    EXPECT_FALSE(calendartest::findItem(foldedDeck, u"deckList"_s)->isVisible());
    EXPECT_TRUE(calendartest::findItem(foldedDeck, u"deckPillWorking"_s)->isVisible());
    EXPECT_FALSE(calendartest::findItem(openDeck, u"deckPill"_s)->isVisible());
    EXPECT_TRUE(calendartest::findItem(openDeck, u"deckList"_s)->isVisible());
    // Six rows were handed in; only the three listed ones may have a drawn title.
    EXPECT_EQ(drawnItemsNamed(openDeck, u"deckTitle"_s).size(), 3);
    // A deck without rows must take no height, or it would leave a gap in the layout around it.
    EXPECT_EQ(emptyDeck->implicitHeight(), 0);
    EXPECT_FALSE(calendartest::findItem(emptyDeck, u"deckPill"_s)->isVisible());
    EXPECT_FALSE(calendartest::findItem(emptyDeck, u"deckList"_s)->isVisible());

    QQuickItem* third =
        calendartest::findItem(openDeck, open.rows()[2].toMap()[u"key"_s].toString().prepend(u"deckRow-"_s));
    ASSERT_TRUE(third);
    EXPECT_TRUE(calendartest::findItem(third, u"deckAction"_s)->isVisible()) << "Stop in place of the worker";
    EXPECT_FALSE(calendartest::findItem(third, u"deckWho"_s)->isVisible());

    // Either setting alone is enough to still the deck.
    const bool still = GetParam().isStatic || GetParam().reduceMotion;
    for (QQuickItem* dot : drawnItemsNamed(scene.window()->contentItem(), u"pulseDisc"_s)) {
        if (still) {
            EXPECT_EQ(dot->opacity(), 1) << "a still dot stands at full opacity";
        } else {
            // A live dot may be caught anywhere in its swing, so only the lower end, 0.45, can be
            // checked.
            EXPECT_GE(dot->opacity(), 0.45);
        }
    }
    for (QObject* ticker : scene.window()->contentItem()->findChildren<QObject*>(u"pulseTicker"_s)) {
        const bool shown = qobject_cast<QQuickItem*>(ticker)->isVisible();
        // A ticker runs only where its dot can be seen: one in a hidden part stays off even in a
        // live deck.
        EXPECT_EQ(ticker->property("live").toBool(), shown && !still);
    }

    // A changed stage fades in over the old one while the old one fades out;
    // a still deck changes it at once.
    const QString before = u"No update for 12m · last: Reading the parser"_s;
    const QString after = u"No update for 13m · last: Writing tests"_s;
    QString stuckKey;
    for (const QVariant& row : open.rows()) {
        if (row.toMap()[u"stage"_s] == before) {
            stuckKey = row.toMap()[u"key"_s].toString();
        }
    }
    QQuickItem* stuckRow = calendartest::findItem(openDeck, u"deckRow-"_s + stuckKey);
    ASSERT_TRUE(stuckRow);
    QQuickItem* stage = calendartest::findItem(stuckRow, u"deckStage"_s);
    QQuickItem* stageBefore = calendartest::findItem(stuckRow, u"deckStageBefore"_s);
    ASSERT_TRUE(stage && stageBefore);
    bool overTheOld = false;
    // The moment looked for, new text at 0 over the old text at 1, may pass between two polls of
    // `runUntil`, so it is caught from the signal. The connection has to be made before the rows
    // change.
    const QMetaObject::Connection watch = QObject::connect(stage, &QQuickItem::opacityChanged, stage, [&] {
        if (stage->opacity() == 0 && stageBefore->opacity() == 1 && stageBefore->property("text") == before) {
            overTheOld = true;
        }
    });
    // The handler writes to a local that dies before the scene does. The guard disconnects it
    // first, also when an ASSERT returns early.
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });
    QList<LiveDeck::Row> changed = everyKind();
    changed[1].stage = after;
    open.setRows(changed + QList{deckRow(u"watch-9"_s, Kind::ended(false)), deckRow(u"watch-10"_s, Kind::ended(true))});
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return stage->property("text") == after && stage->opacity() == 1 && stageBefore->opacity() == 0; }));
    // Checked both ways: a live deck must pass through that moment, and a still one must never do
    // so.
    EXPECT_EQ(overTheOld, !still);
}

INSTANTIATE_TEST_SUITE_P(Looks, LiveDeckDrawn,
                         ::testing::Values(DeckVariant{"darkLive", Scheme::dark, false, false},
                                           DeckVariant{"darkStatic", Scheme::dark, true, false},
                                           DeckVariant{"lightLive", Scheme::light, false, false},
                                           DeckVariant{"lightStatic", Scheme::light, true, false},
                                           DeckVariant{"darkReduceMotion", Scheme::dark, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hide lets the row leave with the fold's spring and hides it when it has
// gone; a still deck hides it at once.
TEST(LiveDeckView, AHiddenRowLeavesBeforeItIsHidden) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "live");
        // Four rows, so a row always takes the hidden one's place.
        Deck deck({deckRow(u"watch-1"_s, Kind::ended(true)), deckRow(u"back-1"_s, Kind::back()),
                   deckRow(u"work-1"_s, Kind::work()), deckRow(u"work-2"_s, Kind::work())});
        // The scene is made after the deck, so the window is gone before the model it shows.
        OffscreenWindow scene(R"(
            Rectangle { anchors.fill: parent; color: Environment.palette.background }
            LiveDeck { objectName: "deck"; x: 10; y: 10; width: 340 }
        )",
                              360, 120, {true, Scheme::dark, isStatic, false});
        scene.find("deck")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&deck.model)));
        int first = 0;
        // The model's order of rows need not be the order given, so the row is looked up by its
        // id.
        while (deck.shown(first).value(u"id"_s) != u"watch-1"_s) {
            ++first;
        }
        // The key is kept because the index means another row once this one is hidden.
        const QString key = deck.key(first);
        deck.model.enter(key);
        testsupport::drainEvents();
        QQuickItem* row = calendartest::findItem(qobject_cast<QQuickItem*>(scene.find("deck")), u"deckRow-"_s + key);
        ASSERT_TRUE(row);
        QQuickItem* hide = calendartest::findItem(row, u"deckAction"_s);
        ASSERT_TRUE(hide);
        ASSERT_TRUE(testsupport::runUntil([&] { return hide->isVisible(); })) << "the list has faded in";
        // -1 is no possible share of the way out, so it means that no layout change was seen.
        double leftWhenHidden = -1;
        // The value is taken at the very moment the model changes its layout. Read after the wait
        // it would be too late, since the item is reset for the next row.
        const QMetaObject::Connection watch = QObject::connect(&deck.model, &LiveDeckModel::layoutChanged, row, [&] {
            leftWhenHidden = row->property("leaving").toDouble();
        });
        const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });

        // Raises the button's signal directly, so no pointer position is involved.
        QMetaObject::invokeMethod(hide, "clicked");
        if (isStatic) {
            EXPECT_EQ(deck.model.visible().size(), 3) << "a still deck hides at once";
            continue;
        }
        EXPECT_EQ(deck.model.visible().size(), 4) << "the row is still leaving";
        ASSERT_TRUE(testsupport::runUntil([&] { return deck.model.visible().size() == 3; }));
        // 1 is a row that has left completely; less would mean that it was cut off in the middle
        // of its way out.
        EXPECT_EQ(leftWhenHidden, 1) << "hidden once it has gone";
        EXPECT_EQ(DeckHiddenList(deck.defaults).hiddenAt(deck.clock.now()), QSet<QString>{u"watch-1"_s});
        testsupport::drainEvents();
        // The row item stays and now shows the row that moved up. If `leaving` were not put back
        // to 0, that row would stay collapsed.
        EXPECT_EQ(row->property("leaving").toDouble(), 0) << "the row taking its place starts whole";
        EXPECT_EQ(row->height(), 20);
    }
}
