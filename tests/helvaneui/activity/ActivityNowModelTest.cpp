// The NOW card's logic on the manual clock: the order of rows, how many
// show and the more button's label, an item gone silent by the clock
// keeping its place, the buttons per state, the icon rule, the chip and
// tone colours, and the times advancing once a second.

#include "HelvaneUI/activity/ActivityNowModel.h"
#include "HelvaneUI/activity/NowLooks.h"

#include "support/FakeClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Every start and last sign in these tests is an offset from this instant, which the fixture also
// puts on the clock, so the expected ages are exact.
const QDateTime listNoon = QDateTime(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

// Builds an item that started the given number of minutes before noon, so a larger number means an
// earlier start. The id also decides behaviour in the model: the tests use the prefix "goal-" to
// get a goal.
NowItem live(const char* id, NowItem::State state, int startedMinutesAgo, bool canStop = false) {
    NowItem made;
    made.id = QString::fromLatin1(id);
    made.who = u"Grace"_s;
    made.title = u"Task "_s + made.id;
    made.state = std::move(state);
    made.since = listNoon.addSecs(-60 * startedMinutesAgo);
    made.canStop = canStop;
    return made;
}

// Reads the ids in row order, so one comparison checks both which rows show and how they are
// sorted.
QStringList nowRowIds(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows) {
        ids.append(row.toMap()[u"id"_s].toString());
    }
    return ids;
}

class NowList : public ::testing::Test {
protected:
    // The time is set before a test body builds its model, so the model never sees another
    // starting time.
    NowList() { clock.setNow(listNoon); }
    testsupport::FakeClock clock;
};

}  // namespace

TEST_F(NowList, MostUrgentFirstThenTheLatestStartGoalsBeforeEverything) {
    ActivityNowModel model;
    // Eight items follow and the default limit is four; without the higher limit rows() would
    // leave half of them out.
    model.setLimit(10);
    model.setItems({live("old", NowItem::State::working(), 30), live("new", NowItem::State::working(), 5),
                    live("needs", NowItem::State::waitingForYou(u"ok"_s), 1),
                    live("goal-old", NowItem::State::done(), 50), live("goal-new", NowItem::State::working(), 10),
                    live("done", NowItem::State::done(), 1), live("tie-a", NowItem::State::waitingOn(u"Bo"_s), 7),
                    live("tie-b", NowItem::State::waitingOn(u"Bo"_s), 7)});
    // "goal-old" is done and fifty minutes old but still precedes "needs", which waits for the
    // user. After the goals the state decides before the start: "old" is working since 30 minutes
    // and comes ahead of the ties, which wait on someone since 7. The ties are equal in both and
    // appear in the order given.
    EXPECT_EQ(nowRowIds(model.rows()), (QStringList{u"goal-new"_s, u"goal-old"_s, u"needs"_s, u"new"_s, u"old"_s,
                                                    u"tie-a"_s, u"tie-b"_s, u"done"_s}));
}

TEST_F(NowList, TheLimitAndTheMoreButton) {
    ActivityNowModel model;
    const QList<NowItem> four = {live("a", NowItem::State::working(), 1), live("b", NowItem::State::working(), 2),
                                 live("c", NowItem::State::working(), 3), live("d", NowItem::State::working(), 4)};
    // Exactly at the default limit of four there is nothing to fold away, so the button has no
    // label. The fifth item, the earliest start, is the one that drops out.
    model.setItems(four);
    EXPECT_EQ(model.shownCount(), 4);
    EXPECT_FALSE(model.hasMore());
    EXPECT_EQ(model.moreLabel(), QString());
    QList<NowItem> five = four;
    five.append(live("e", NowItem::State::working(), 5));
    model.setItems(five);
    EXPECT_EQ(model.shownCount(), 4);
    EXPECT_EQ(model.moreLabel(), u"1 more"_s);
    EXPECT_FALSE(nowRowIds(model.rows()).contains(u"e"_s));
    model.toggleMore();
    EXPECT_EQ(model.shownCount(), 5);
    EXPECT_EQ(model.moreLabel(), u"Show less"_s);
    // Whether the list is expanded belongs to the model and outlives a change of items: with four
    // items it shows nowhere, and with five again the label is still "Show less".
    model.setItems(four);
    EXPECT_FALSE(model.hasMore()) << "expanded stays, with no visible effect";
    model.setItems(five);
    EXPECT_EQ(model.moreLabel(), u"Show less"_s);
    // Collapses the list again; while it is expanded the limit would not hide anything. A limit of
    // 0 then hides all three rows and the label counts all of them.
    model.toggleMore();
    model.setLimit(0);
    model.setItems({four[0], four[1], four[2]});
    EXPECT_EQ(model.shownCount(), 0);
    EXPECT_EQ(model.moreLabel(), u"3 more"_s);
    model.setItems({});
    EXPECT_EQ(model.summary(), QString());
    EXPECT_TRUE(model.rows().isEmpty());
}

TEST_F(NowList, AnItemSilentByTheClockKeepsItsPlaceWithTheSilentChipAndAStopButton) {
    ActivityNowModel model;
    NowItem quiet = live("quiet", NowItem::State::working(), 60, true);
    // The last sign is 601 seconds old against an allowance of 600, so the item is silent by one
    // second although its state still says working.
    quiet.silentAfter = 600;
    quiet.lastSign = listNoon.addSecs(-601);
    model.setItems({live("stopped", NowItem::State::stopped(u"crash"_s), 1, true), quiet,
                    live("working", NowItem::State::working(), 90)});
    // By start time 60 minutes ago comes before 90, so "quiet" stands ahead of "working" just as
    // it would with a recent sign.
    EXPECT_EQ(nowRowIds(model.rows()), (QStringList{u"stopped"_s, u"quiet"_s, u"working"_s}));
    const QVariantMap row = model.rows()[1].toMap();
    EXPECT_EQ(row[u"chip"_s].toString(), u"silent"_s);
    EXPECT_EQ(row[u"chipColour"_s].value<QColor>(), QColor(255, 159, 10));
    EXPECT_TRUE(row[u"status"_s].toString().startsWith(u"No progress for "_s));
    EXPECT_TRUE(row[u"canStop"_s].toBool());
    EXPECT_FALSE(model.rows()[0].toMap()[u"canStop"_s].toBool()) << "a stopped item offers no stop";
    // The stopped item and the silent one are counted together as stuck, so the silent one is no
    // longer in the working count.
    EXPECT_EQ(model.summary(), u"2 stuck · 1 working"_s);
}

TEST_F(NowList, ButtonsPerStateAndTheIconRule) {
    ActivityNowModel model;
    model.setLimit(10);
    // Both goals carry canStop, and the starts rise from 1 to 5 minutes, so the rows come out in
    // the order the items are given and can be checked by index.
    NowItem goal = live("goal-1", NowItem::State::working(), 1, true);
    NowItem doneGoal = live("goal-2", NowItem::State::done(), 2, true);
    NowItem person = live("person", NowItem::State::working(), 3);
    person.who = u"Ada's AI"_s;
    NowItem lower = live("lower", NowItem::State::working(), 4);
    lower.who = u"Ada's ai"_s;
    NowItem marked = live("marked", NowItem::State::working(), 5);
    marked.provider = ProviderKind::codex;
    model.setItems({goal, doneGoal, person, lower, marked});
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(rows[0].toMap()[u"canStop"_s].toBool());
    EXPECT_TRUE(rows[0].toMap()[u"canClose"_s].toBool());
    // The finished goal loses its stop button despite its canStop flag, but like the running goal
    // it can still be closed.
    EXPECT_FALSE(rows[1].toMap()[u"canStop"_s].toBool());
    EXPECT_TRUE(rows[1].toMap()[u"canClose"_s].toBool());
    // The names of these two items differ only in the case of "AI", and that alone changes the
    // icon: the match is case-sensitive.
    EXPECT_EQ(rows[2].toMap()[u"symbol"_s].toString(), u"person.fill"_s);
    EXPECT_EQ(rows[3].toMap()[u"symbol"_s].toString(), u"bolt.fill"_s);
    EXPECT_EQ(rows[4].toMap()[u"provider"_s].toString(), u"codex"_s);
    QStringList stopped;
    QStringList opened;
    // No handler is set yet, so this call must pass without effect. The list compared below holds
    // one id, from the second call, which shows that the first was not kept for later.
    model.stop(u"goal-1"_s);
    model.setOnStop([&](const QString& id) { stopped.append(id); });
    model.setOnOpen([&](const QString& id) { opened.append(id); });
    model.stop(u"goal-1"_s);
    model.open(u"person"_s);
    EXPECT_EQ(stopped, QStringList{u"goal-1"_s});
    EXPECT_EQ(opened, QStringList{u"person"_s});
}

TEST_F(NowList, ChipAndToneColours) {
    using Case = NowItem::State::Case;
    const Palette dark = Palette::dark();
    EXPECT_EQ(ActivityNowModel::chipLabel(Case::waitingForYou), u"needs you"_s);
    EXPECT_EQ(ActivityNowModel::chipColour(Case::waitingOn), QColor(100, 210, 255));
    EXPECT_EQ(ActivityNowModel::chipColour(Case::working), QColor(48, 209, 88));
    EXPECT_EQ(ActivityNowModel::chipColour(Case::stopped), QColor(255, 105, 97));
    // The alpha is compared with a tolerance because a colour stores it as a rounded integer, and
    // 0.5 need not come back exactly.
    EXPECT_NEAR(ActivityNowModel::chipColour(Case::done).alphaF(), 0.5, 0.01);
    // Tones are looked up by the state's name as text, while chips take the enum. Only the states
    // that call for attention get a colour of their own here; working and waiting on someone use
    // the palette's muted one.
    EXPECT_EQ(NowLooks::toneColour(u"waitingForYou"_s, dark), QColor(255, 179, 64));
    EXPECT_EQ(NowLooks::toneColour(u"silent"_s, dark), QColor(255, 159, 10));
    EXPECT_EQ(NowLooks::toneColour(u"working"_s, dark), dark.muted);
    EXPECT_EQ(NowLooks::toneColour(u"waitingOn"_s, dark), dark.muted);
}

TEST_F(NowList, TimesAdvanceOnceASecondWhileRunning) {
    ActivityNowModel model;
    NowItem active = live("a", NowItem::State::working(), 0);
    active.since = listNoon.addSecs(-58);
    active.lastSign = listNoon.addSecs(-10);
    model.setItems({active});
    EXPECT_EQ(model.rows()[0].toMap()[u"elapsed"_s].toString(), u"58s"_s);
    QSignalSpy rows(&model, &ActivityNowModel::rowsChanged);
    // The time moves on while the card is not running, and no signal may come of it. Once running
    // starts, 58 + 3 = 61 seconds read "1m" and the sign of 10 seconds ago reads 13.
    clock.advance(3000ms);
    EXPECT_EQ(rows.count(), 0) << "nothing ticks until the card runs";
    model.setRunning(true);
    EXPECT_EQ(model.rows()[0].toMap()[u"elapsed"_s].toString(), u"1m"_s);
    EXPECT_EQ(model.rows()[0].toMap()[u"status"_s].toString(), u"Working · active 13s ago"_s);
    // Drops what starting may have signalled, so that the count of 1 below belongs to the single
    // second that follows.
    rows.clear();
    clock.advance(1000ms);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(model.rows()[0].toMap()[u"status"_s].toString(), u"Working · active 14s ago"_s);
    model.setRunning(false);
    clock.advance(5000ms);
    EXPECT_EQ(rows.count(), 1) << "stopped with the card";
}

TEST_F(NowList, AStillTakesTheClocksTimeAtDrawing) {
    ActivityNowModel model;
    NowItem active = live("a", NowItem::State::working(), 0);
    active.since = listNoon.addSecs(-58);
    model.setItems({active});
    // The model is never set running here. 58 seconds plus five minutes make 358 seconds, shown as
    // "5m", so a static picture shows the time of drawing and not the time at which the items were
    // set.
    clock.advance(5min);
    model.setStaticRender(true);
    EXPECT_EQ(model.rows()[0].toMap()[u"elapsed"_s].toString(), u"5m"_s);
}
