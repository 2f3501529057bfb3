// The notch shell's rules: the activity level, the size of every
// presentation with and without the host's sizes, the animation of each
// move and the entries of the dock and the pages, the dock's unread count,
// the compact band on screens with and without a notch, its hint, the goal
// chip's silence, steps and elapsed time, and the glance's choice and
// insets.

#include "HelvaneUI/shell/NotchShellRules.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/ShellMotion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace notchshellrules;
using Mood = MiniOrbMood::Mood;

namespace {

// Puts the simulated notch in place for one test and takes it away after.
class WithNotch {
public:
    // The notch is one setting shared by the whole program, so a test that depends on it holds one
    // of these as a local.
    explicit WithNotch(std::optional<QSizeF> notch) { ShellMetrics::setNotch(notch); }
    // Runs on any way out of the test, a failed ASSERT included. It clears the notch instead of
    // bringing back an earlier one, so two of these must not overlap: the inner one would take
    // away the outer one's notch.
    ~WithNotch() { ShellMetrics::setNotch(std::nullopt); }
};

// The height shows up again in the glance's inset: 32 and the usual 4 make 36.
const QSizeF rulesNotch(190, 32);

// Makes a row that differs only in its id, its revision and the revision last read. An empty
// `read` means it was never read. The row has no content, since the count needs only the record.
ResultCatalog::InboxRow inboxRow(const QString& id, qint64 revision, std::optional<qint64> read) {
    ResultReceipt receipt;
    receipt.lastReadRevision = read;
    return ResultCatalog::InboxRow(ResultRecord(id, revision, u"p1"_s, std::nullopt, u"research"_s, ResultState::ready,
                                                ResultVerification::verified, ResultAvailability(), std::nullopt,
                                                u"2026-12-01T10:00:00Z"_s, u"2026-12-01T10:00:00Z"_s, receipt),
                                   std::nullopt);
}

// Handed to the chip's rules as the present time, so the ages in these tests do not depend on the
// day they run.
const QDateTime rulesNow = QDateTime(QDate(2026, 12, 20), QTime(12, 0), Qt::UTC);

// Started an hour before `rulesNow` and has no last sign, limit, detail or steps until a test adds
// them. Whether it counts as a goal depends on the id the test passes.
NowItem goalItem(const QString& id, NowItem::State state) {
    NowItem item;
    item.id = id;
    item.title = u"Ship the release notes"_s;
    item.state = state;
    item.since = rulesNow.addSecs(-3600);
    return item;
}

}  // namespace

TEST(NotchShellRules, TheActivityLevel) {
    struct Row {
        Counts counts;
        AssistantActivity level;
    };
    // The counts are needs, working and ready, then a turn in flight and listening. Five ready
    // results alone stay idle, while a turn in flight is work even when nothing is counted as
    // working.
    const QList<Row> rows{
        {{0, 0, 0, false, false}, AssistantActivity::idle},
        {{0, 0, 5, false, false}, AssistantActivity::idle},
        {{0, 2, 0, false, false}, AssistantActivity::working},
        {{0, 0, 0, true, false}, AssistantActivity::working},
        // One need is attention even while work runs.
        {{1, 3, 0, true, false}, AssistantActivity::attention},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(activity(r.counts), r.level);
    }
}

TEST(NotchShellRules, SizesOfEveryPresentation) {
    const QSizeF home(600, 260);
    const QSizeF preview(900, 520);
    const auto expanded = [](ShellRoute route) { return ShellPresentation::expanded(route); };
    // The home size is passed here too, to show that presentations other than an expanded page
    // ignore it.
    EXPECT_EQ(chromeSize(ShellPresentation::glance(), home), ShellMetrics::glance);
    EXPECT_EQ(chromeSize(ShellPresentation::compact(), home), ShellMetrics::compact());
    EXPECT_EQ(chromeSize(ShellPresentation::idle(), home), ShellMetrics::idle());
    // The host's size on the pages that grow with their content only.
    for (ShellRoute route : shellroute::allCases()) {
        SCOPED_TRACE(shellroute::rawValue(route).toStdString());
        // These three routes are written out here, so a new page that grows with its content has
        // to be added to this line as well.
        const bool grows = route == ShellRoute::home || route == ShellRoute::results || route == ShellRoute::widgets;
        EXPECT_EQ(chromeSize(expanded(route), home), grows ? home : ShellMetrics::expanded(route));
        // Without a size from the host even the growing pages fall back to their own.
        EXPECT_EQ(chromeSize(expanded(route), std::nullopt), ShellMetrics::expanded(route));
    }
    // The Files page's bare content takes the preview size; the chrome keeps
    // the page's own.
    EXPECT_EQ(bareSize(expanded(ShellRoute::files), home, preview), preview);
    EXPECT_EQ(bareSize(expanded(ShellRoute::files), home, std::nullopt), ShellMetrics::expanded(ShellRoute::files));
    EXPECT_EQ(chromeSize(expanded(ShellRoute::files), home), ShellMetrics::expanded(ShellRoute::files));
    // The preview size is for Files alone; Home keeps following the home size when it is bare.
    EXPECT_EQ(bareSize(expanded(ShellRoute::home), home, preview), home);
    EXPECT_EQ(bareSize(ShellPresentation::compact(), home, preview), ShellMetrics::compact());
}

TEST(NotchShellRules, EachMoveAnimatesByWhereItGoes) {
    // The rule takes only the destination, so these lists sort the presentations by where a move
    // ends: the idle and compact shells close, the glance and the pages open.
    const QList<ShellPresentation> closing{ShellPresentation::idle(), ShellPresentation::compact()};
    const QList<ShellPresentation> opening{ShellPresentation::glance(), ShellPresentation::expanded(ShellRoute::home),
                                           ShellPresentation::expanded(ShellRoute::history)};
    for (const ShellPresentation& to : closing) {
        EXPECT_EQ(moveMotion(to, false), ShellMotion::close());
        EXPECT_EQ(moveMotion(to, true), motioncontext::reducedAnimation());
    }
    for (const ShellPresentation& to : opening) {
        EXPECT_EQ(moveMotion(to, false), ShellMotion::open());
        EXPECT_EQ(moveMotion(to, true), motioncontext::reducedAnimation());
    }
    // The dock starts at 97% of its size and 10 units above its place; the page below starts at
    // full size and 5 units above.
    EXPECT_EQ(dockEntry(false), (Entry{0.97, -10, ShellMotion::dock(), ShellMotion::fadeOut()}));
    EXPECT_EQ(pageEntry(false), (Entry{1, -5, ShellMotion::content(), ShellMotion::fadeOut()}));
    // Under reduce motion the dock and the pages only fade.
    for (const Entry& entry : {dockEntry(true), pageEntry(true)}) {
        EXPECT_EQ(entry.scale, 1);
        EXPECT_EQ(entry.offsetY, 0);
        EXPECT_EQ(entry.in, motioncontext::reducedAnimation());
    }
}

TEST(NotchShellRules, TheResultsBadgeCountsUnreadRows) {
    // A row is unread when its revision is higher than the one last read, with zero standing in
    // for no reading. Revision 2 is therefore unread, while revision 0 in the next line is not.
    EXPECT_EQ(unreadRows({inboxRow(u"never-read"_s, 2, std::nullopt)}), 1);
    EXPECT_EQ(unreadRows({inboxRow(u"revision-zero"_s, 0, std::nullopt)}), 0);
    EXPECT_EQ(unreadRows({inboxRow(u"read-older"_s, 3, 2)}), 1);
    EXPECT_EQ(unreadRows({inboxRow(u"read-this"_s, 3, 3)}), 0);
    // Row a counts (2 over 0) and c counts (4 over 1), but b was read at its own revision 3, which
    // leaves two.
    EXPECT_EQ(unreadRows({inboxRow(u"a"_s, 2, std::nullopt), inboxRow(u"b"_s, 3, 3), inboxRow(u"c"_s, 4, 1)}), 2);
}

TEST(NotchShellRules, TheCompactBandWithoutANotch) {
    const WithNotch none(std::nullopt);
    EXPECT_EQ(sideWidth(), 44);
    // The hint never shows without a notch, whatever the ticker holds.
    EXPECT_EQ(compactVariant({}, false, false, 3), CompactVariant::counts);
    // A note from the host takes the band even with five needs waiting.
    EXPECT_EQ(compactVariant({5, 0, 0, false, false}, true, false, 0), CompactVariant::note);

    struct Row {
        const char* name;
        Counts counts;
        Mood mood;
        CountsLabel label;
        RightSlot right;
    };
    // Needs come before work, and work before ready results. A turn in flight has no number of its
    // own, so with two ready results the mood is Working while the label reads "2 ready".
    // Listening changes the mood alone: the need keeps its label and its hand. The flag in the
    // label is true only for needs.
    const QList<Row> rows{
        {"nothing", {}, Mood::Idle, {}, RightSlot::none},
        {"one need", {1, 0, 0, false, false}, Mood::NeedsYou, {u"1 needs you"_s, true}, RightSlot::hand},
        {"two needs", {2, 4, 1, true, false}, Mood::NeedsYou, {u"2 need you"_s, true}, RightSlot::hand},
        {"working", {0, 3, 2, false, false}, Mood::Working, {u"3 working"_s, false}, RightSlot::bars},
        {"a turn in flight", {0, 0, 0, true, false}, Mood::Working, {}, RightSlot::bars},
        {"a turn with ready", {0, 0, 2, true, false}, Mood::Working, {u"2 ready"_s, false}, RightSlot::bars},
        {"ready", {0, 0, 4, false, false}, Mood::Happy, {u"4 ready"_s, false}, RightSlot::check},
        {"listening", {1, 0, 0, false, true}, Mood::Listening, {u"1 needs you"_s, true}, RightSlot::hand},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(compactVariant(r.counts, false, true, 0), CompactVariant::counts);
        EXPECT_EQ(countsMood(r.counts), r.mood);
        EXPECT_EQ(countsLabel(r.counts), r.label);
        EXPECT_EQ(rightSlot(r.counts), r.right);
    }
    // The hand already stands for one, so a number is added only from two.
    EXPECT_EQ(handCount(1), std::nullopt);
    EXPECT_EQ(handCount(2), u"2"_s);
}

TEST(NotchShellRules, TheCompactBandWithTheSimulatedNotch) {
    const WithNotch simulated(rulesNotch);
    EXPECT_EQ(sideWidth(), 42);
    // The extra width is shared by the two sides: 40 more gives each side 20, from 42 to 62.
    ShellMetrics::setCompactExtra(40);
    EXPECT_EQ(sideWidth(), 62);
    // Put back by hand, because `WithNotch` resets the notch and not this extra, which would
    // otherwise widen the band in later tests.
    ShellMetrics::setCompactExtra(0);

    struct Row {
        const char* name;
        Counts counts;
        bool note;
        bool tickerEmpty;
        qint64 back;
        CompactVariant variant;
    };
    // The hint needs a ticker or results that are back, and gives way to a need. Work alone brings
    // no hint, as the last row shows with three tasks running.
    const QList<Row> rows{
        {"a note wins over a need", {2, 0, 0, false, false}, true, false, 3, CompactVariant::note},
        {"a ticker", {0, 1, 0, false, false}, false, false, 0, CompactVariant::hint},
        {"results back", {0, 0, 0, false, false}, false, true, 2, CompactVariant::hint},
        {"a need stops the hint", {1, 0, 0, false, false}, false, false, 2, CompactVariant::counts},
        {"nothing to hint", {0, 3, 0, false, false}, false, true, 0, CompactVariant::counts},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(compactVariant(r.counts, r.note, r.tickerEmpty, r.back), r.variant);
    }
    EXPECT_EQ(hintMood(false, false), Mood::Working);
    EXPECT_EQ(hintMood(false, true), Mood::Happy);
    EXPECT_EQ(hintMood(true, false), Mood::Listening);
}

TEST(NotchShellRules, TheHint) {
    // The items below are copies of this one with a single field changed, so each result can be
    // traced to that field.
    NowItem working = goalItem(u"goal-notes"_s, NowItem::State::working());
    working.done = 3;
    working.total = 7;
    NowItem stopped = working;
    stopped.state = NowItem::State::stopped(u"No key"_s);
    NowItem noTotal = working;
    noTotal.total.reset();
    NowItem notAGoal = working;
    notAGoal.id = u"agent-1"_s;
    // The id decides what is a goal: both items carry 3 of 7, but the agent's progress alone gives
    // nothing three lines down.
    EXPECT_EQ(goalProgress({notAGoal, working}), u"3/7"_s);
    EXPECT_EQ(goalProgress({stopped}), std::nullopt);
    EXPECT_EQ(goalProgress({noTotal}), std::nullopt);
    EXPECT_EQ(goalProgress({notAGoal}), std::nullopt);

    using K = Hint::Kind;
    // Results back show whatever else there is.
    EXPECT_EQ(hint(2, u"3/7"_s, 4, u"40%"_s), (Hint{K::back, u"2"_s, false}));
    // The progress of a goal wins over both the working count and the transfer.
    EXPECT_EQ(hint(0, u"3/7"_s, 4, u"40%"_s), (Hint{K::progress, u"3/7"_s, true}));
    // A percentage needs no pulse dot; other transfer texts keep it.
    EXPECT_EQ(hint(0, std::nullopt, 0, u"Uploading 40%"_s), (Hint{K::transfer, u"Uploading 40%"_s, false}));
    EXPECT_EQ(hint(0, std::nullopt, 0, u"2 files"_s), (Hint{K::transfer, u"2 files"_s, true}));
    // A working count above zero comes before the transfer, which shows only when nothing is
    // counted as working.
    EXPECT_EQ(hint(0, std::nullopt, 2, u"2 files"_s), (Hint{K::working, u"2"_s, true}));
    // Nothing running still counts one.
    EXPECT_EQ(hint(0, std::nullopt, 0, std::nullopt), (Hint{K::working, u"1"_s, true}));
}

TEST(NotchShellRules, TheGoalChip) {
    NowItem quiet = goalItem(u"goal-notes"_s, NowItem::State::working());
    // 200 seconds without a sign is past the limit of 120, so the chip is silent. The same 200
    // seconds make three full minutes for the elapsed text.
    quiet.lastSign = rulesNow.addSecs(-200);
    quiet.silentAfter = 120;
    quiet.detail = u"Drafting section two"_s;
    quiet.done = 2;
    quiet.total = 5;
    GoalChip chip = goalChip(quiet, rulesNow);
    EXPECT_TRUE(chip.silent);
    EXPECT_EQ(chip.elapsed, u"3m"_s);
    EXPECT_EQ(chip.steps, u"2/5 steps"_s);
    EXPECT_EQ(chip.title, u"Ship the release notes"_s);
    EXPECT_EQ(chip.tooltip, u"Drafting section two — open Activity"_s);

    NowItem noLimit = quiet;
    // Without a limit no length of time makes a goal silent; only its own state can, as the next
    // item shows.
    noLimit.silentAfter.reset();
    EXPECT_FALSE(goalChip(noLimit, rulesNow).silent);
    NowItem saidSilent = noLimit;
    saidSilent.state = NowItem::State::silent();
    EXPECT_TRUE(goalChip(saidSilent, rulesNow).silent);
    NowItem recent = quiet;
    // 60 seconds is within the limit of 120, so the goal is not silent, but the elapsed text still
    // counts from the sign.
    recent.lastSign = rulesNow.addSecs(-60);
    EXPECT_FALSE(goalChip(recent, rulesNow).silent);
    EXPECT_EQ(goalChip(recent, rulesNow).elapsed, u"1m"_s);
    // From `since` when there is no last sign, and then no elapsed text.
    NowItem neverSigned = quiet;
    // The silence is now measured from `since`, 3600 seconds against the limit of 120.
    neverSigned.lastSign.reset();
    // With no detail the tooltip uses the title in its place.
    neverSigned.detail.reset();
    chip = goalChip(neverSigned, rulesNow);
    EXPECT_TRUE(chip.silent);
    EXPECT_EQ(chip.elapsed, std::nullopt);
    EXPECT_EQ(chip.tooltip, u"Ship the release notes — open Activity"_s);
    NowItem agent = quiet;
    agent.id = u"agent-7"_s;
    // The agent has 2 of 5 steps like the goal it was copied from, but the chip shows steps for
    // goals only.
    EXPECT_EQ(goalChip(agent, rulesNow).steps, std::nullopt);

    // The agent is passed over and the first goal wins over the later one. `quiet` and `recent`
    // share an id, so their last signs tell them apart.
    EXPECT_EQ(firstGoal({agent, quiet, recent})->lastSign, quiet.lastSign);
    EXPECT_FALSE(firstGoal({agent}));
}

TEST(NotchShellRules, TheGlanceChoosesOneFreshThing) {
    struct Row {
        const char* name;
        GlanceInputs inputs;
        GlanceVariant variant;
    };
    // The inputs come in the order of choice: the update with its peek, the reply with its peek
    // and the assistant's last turn, then a live result and a catalogue row. An update or reply
    // needs both of its flags. In the fourth row the reply fails for that reason, and the live
    // result wins over the catalogue.
    const QList<Row> rows{
        {"update", {true, true, true, true, true, true}, GlanceVariant::update},
        {"peek without an update", {true, false, true, true, false, false}, GlanceVariant::reply},
        {"an update not peeked", {false, true, false, false, false, false}, GlanceVariant::compact},
        {"reply peek on the user's turn", {false, false, true, false, true, true}, GlanceVariant::liveResult},
        {"catalogue", {false, false, false, false, false, true}, GlanceVariant::catalogue},
        {"nothing", {}, GlanceVariant::compact},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(glanceVariant(r.inputs), r.variant);
    }

    LiveResult first;
    first.id = u"first"_s;
    first.unread = false;
    LiveResult second = first;
    second.id = u"second"_s;
    second.unread = true;
    // The unread result wins although it comes second. When both are read, the choice falls back
    // to the first in the list.
    EXPECT_EQ(pickedLiveResult({first, second})->id, u"second"_s);
    second.unread = false;
    EXPECT_EQ(pickedLiveResult({first, second})->id, u"first"_s);
    EXPECT_FALSE(pickedLiveResult({}));

    {
        // Has a block of its own so that it is gone before the next one sets the notch; destroyed
        // later, it would clear that notch.
        const WithNotch none(std::nullopt);
        EXPECT_EQ(glanceTopInset(), 4);
    }
    const WithNotch simulated(rulesNotch);
    // The notch's height of 32 is added to the inset of 4 used without one. The catalogue's inset
    // is a constant and does not follow the notch.
    EXPECT_EQ(glanceTopInset(), 36);
    EXPECT_EQ(catalogueTopInset, 30);
}
