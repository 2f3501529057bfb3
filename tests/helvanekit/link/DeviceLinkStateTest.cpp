// The device link's state on its session: its first values, the memory of
// handled envelopes and its pruning, and the bounded feed of one subscriber.

#include "HelvaneKit/link/DeviceLinkState.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTimer>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

TEST(DeviceLinkState, StartsEmptyWithAStaleDeviceList) {
    const DeviceLinkState state;
    EXPECT_TRUE(state.peers.empty());
    // The first day of year 1 makes the list older than whatever age limit it is held against, so
    // it counts as stale without a separate flag.
    EXPECT_EQ(state.peersAt, QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(state.personalProject, std::nullopt);
    EXPECT_EQ(state.pins, std::nullopt);
    EXPECT_EQ(state.staged, std::nullopt);
    EXPECT_TRUE(state.subscribers.isEmpty());
    EXPECT_TRUE(state.seen.isEmpty());
}

// The map has one time for each id, and the last call sets it; no second entry adds to the count
// that starts the pruning.
TEST(DeviceLinkState, RememberingAnIdAgainReplacesItsTime) {
    testsupport::FakeClock clock;
    DeviceLinkState state;
    state.remember("e1", clock.now().addSecs(60));
    state.remember("e1", clock.now().addSecs(3600));
    EXPECT_EQ(state.seen.size(), 1);
    EXPECT_EQ(state.seen.value("e1"), clock.now().addSecs(3600));
}

TEST(DeviceLinkState, UpToTwoThousandEntriesNothingIsPrunedHoweverOld) {
    testsupport::FakeClock clock;
    DeviceLinkState state;
    for (int i = 0; i < 2000; ++i) {
        // These entries passed a day ago, yet 2000 is still within the limit: the count starts the
        // pruning, not the age.
        state.remember(QString("old%1").arg(i), clock.now().addSecs(-86400));
    }
    EXPECT_EQ(state.seen.size(), 2000);
    // Presence alone counts: a passed entry is still handled.
    EXPECT_TRUE(state.seen.contains("old0"));
}

TEST(DeviceLinkState, TheEntryPastTwoThousandDropsEveryEntryNotLaterThanNow) {
    // The new entry is stored first and pruned with the rest, so its own time decides whether it
    // survives. Of the 2001 entries the 1000 live ones stay, plus the new one if it is later than
    // now: 1001 or 1000.
    struct Case {
        const char* name;
        int newEntryOffset;  // seconds from now
        int expected;
    };
    for (const Case& c : {Case{"a later new entry stays", 60, 1001}, Case{"a passed new entry goes too", -1, 1000},
                          Case{"an entry due now goes", 0, 1000}}) {
        testsupport::FakeClock clock;
        DeviceLinkState state;
        // Two entries a round make exactly 2000, so nothing is pruned before the new one arrives.
        for (int i = 0; i < 1000; ++i) {
            state.remember(QString("live%1").arg(i), clock.now().addSecs(1));
            // Odd numbers are due exactly now and even ones an hour ago; "due1" and "due0" stand
            // for the two below.
            state.remember(QString("due%1").arg(i), i % 2 ? clock.now() : clock.now().addSecs(-3600));
        }
        state.remember("new", clock.now().addSecs(c.newEntryOffset));
        EXPECT_EQ(state.seen.size(), c.expected) << c.name;
        EXPECT_EQ(state.seen.contains("new"), c.newEntryOffset > 0) << c.name;
        EXPECT_TRUE(state.seen.contains("live999")) << c.name;
        EXPECT_FALSE(state.seen.contains("due0") || state.seen.contains("due1")) << c.name;
    }
}

// Sets the id alone, which is what these tests tell messages apart by.
DirectMessage message(const QString& envelopeId) {
    DirectMessage m;
    m.envelopeId = envelopeId;
    return m;
}

TEST(DirectMessageFeed, KeepsTheNewest256AndDropsTheOldest) {
    DirectMessageFeed feed;
    for (int i = 0; i < 300; ++i) {
        feed.add(message(QString::number(i)));
    }
    EXPECT_EQ(feed.waiting(), 256u);
    // Of 300 messages the first 44, numbered 0 to 43, were dropped, so 44 is the oldest left.
    // Taking it leaves 255.
    EXPECT_EQ(await(feed.next())->envelopeId, "44");
    EXPECT_EQ(feed.waiting(), 255u);
}

TEST(DirectMessageFeed, HandsOverWhatWaitedBeforeItsEndAndNothingAfter) {
    DirectMessageFeed feed;
    feed.add(message("a"));
    feed.finish();
    feed.add(message("b"));
    // finish() closes the feed to new messages, so "b" is ignored, but the end is not reached
    // while "a" still waits.
    EXPECT_FALSE(feed.hasEnded());
    EXPECT_EQ(await(feed.next())->envelopeId, "a");
    EXPECT_TRUE(feed.hasEnded());
    EXPECT_EQ(await(feed.next()), std::nullopt);
}

using Taken = std::optional<std::optional<DirectMessage>>;

// The outer optional tells whether next() has returned, the inner one whether it brought a message
// or the end. Both arguments are references and must outlive the task.
QCoro::Task<> takeNext(DirectMessageFeed& feed, Taken& got) {
    got = co_await feed.next();
}

TEST(DirectMessageFeed, AReaderWaitsForTheNextMessage) {
    DirectMessageFeed feed;
    Taken got;
    // The task runs at once up to its first wait, so the reader is already waiting when the timer
    // adds the message.
    auto reader = takeNext(feed, got);
    EXPECT_FALSE(got.has_value());
    QTimer::singleShot(0, &feed, [&] { feed.add(message("late")); });
    ASSERT_TRUE(testsupport::runUntil([&] { return got.has_value(); }));
    EXPECT_EQ((*got)->envelopeId, "late");

    // Cleared, as runUntil() would otherwise return at once on the earlier message.
    got.reset();
    auto ending = takeNext(feed, got);
    QTimer::singleShot(0, &feed, [&] { feed.finish(); });
    ASSERT_TRUE(testsupport::runUntil([&] { return got.has_value(); }));
    // The outer value is set and the inner one empty: finishing the feed also wakes a reader that
    // is waiting.
    EXPECT_EQ(*got, std::nullopt);
}

QCoro::Task<> readAll(DirectMessageFeed& feed, QStringList& got) {
    while (std::optional<DirectMessage> next = co_await feed.next()) {
        got.append(next->envelopeId);
    }
}

// Messages that come faster than the reader wakes each reach it once, and
// a waiting reader is woken once however many changes came.
TEST(DirectMessageFeed, AReaderTakesABurstInOrder) {
    DirectMessageFeed feed;
    QStringList got;
    auto reader = readAll(feed, got);
    // Four changes in one callback, while the reader is waiting for its first message.
    QTimer::singleShot(0, &feed, [&] {
        feed.add(message("a"));
        feed.add(message("b"));
        feed.add(message("c"));
        feed.finish();
    });
    ASSERT_TRUE(testsupport::runUntil([&] { return feed.hasEnded() && got.size() == 3; }));
    // Lets leftover events run before comparing, so a surplus wake-up that delivered something
    // twice would show in the list.
    testsupport::drainEvents();
    EXPECT_EQ(got, (QStringList{"a", "b", "c"}));
}

}  // namespace
