// The book of file transfers: progress reports, speed and time left,
// finishing, failing, pruning and the lists a host shows.

#include "HelvaneKit/project/TransferBook.h"

#include <gtest/gtest.h>

namespace {

// The day is fixed and the time is UTC, so times within one test can be compared but cannot pass
// midnight.
QDateTime at(const char* time) {
    return QDateTime::fromString(QStringLiteral("2025-03-14T") + QString::fromLatin1(time) + u'Z', Qt::ISODateWithMs);
}

// The id comes last because most reports are about the same transfer, "t1". Bytes, total and
// fraction go in unaltered, so a test can pass negative or NaN values and see what the book makes
// of them.
TransferBook::Report report(const char* time, qint64 bytes, std::optional<qint64> total = std::nullopt,
                            std::optional<double> fraction = std::nullopt, const char* id = "t1") {
    TransferBook::Report entry;
    entry.id = QString::fromLatin1(id);
    entry.name = QStringLiteral("film.mp4");
    entry.direction = TransferDirection::download;
    // The name of the unfinished file, which finish can replace with the final one.
    entry.url = QUrl::fromLocalFile(QStringLiteral("/home/me/Downloads/film.mp4.part"));
    entry.bytesDone = bytes;
    entry.bytesTotal = total;
    entry.fraction = fraction;
    entry.at = at(time);
    return entry;
}

// Keeps the order of the list, since the order is what the tests compare.
QStringList idsOf(const QList<Transfer>& transfers) {
    QStringList ids;
    for (const Transfer& transfer : transfers) {
        ids << transfer.id;
    }
    return ids;
}

}  // namespace

TEST(TransferBook, AFirstReportStartsAnActiveTransferWithoutAnEstimate) {
    TransferBook book;
    // Both settings are in seconds.
    EXPECT_EQ(book.keepFinished, 120);
    EXPECT_EQ(book.window, 4);
    TransferBook::Report first = report("10:00:00", 500, 1'000);
    first.via = QStringLiteral("Firefox");
    book.update(first);
    // value() returns a copy that this reference keeps alive, so later reports do not show in it.
    // That is why the book is asked again below.
    const Transfer& transfer = book.items.value(QStringLiteral("t1"));
    EXPECT_TRUE(transfer.isActive());
    EXPECT_EQ(transfer.fraction, 0.5);
    EXPECT_EQ(transfer.started, at("10:00:00"));
    EXPECT_EQ(transfer.lastChange, at("10:00:00"));
    // A speed needs two samples, and the time left depends on the speed here.
    EXPECT_EQ(transfer.speed, std::nullopt);
    EXPECT_EQ(transfer.eta, std::nullopt);
    EXPECT_EQ(transfer.via, QStringLiteral("Firefox"));
    EXPECT_EQ(book.samples.value(QStringLiteral("t1")).size(), 1);

    // A report without a browser keeps the one known.
    book.update(report("10:00:01", 600, 1'000));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).via, QStringLiteral("Firefox"));
}

TEST(TransferBook, SpeedAndTimeLeftComeFromTheLastFourSeconds) {
    TransferBook book;
    book.update(report("10:00:00", 0, 5'000));
    book.update(report("10:00:01", 1'000, 5'000));
    Transfer transfer = book.items.value(QStringLiteral("t1"));
    // 1,000 bytes in one second, with 4,000 still to go, leaves 4 seconds.
    EXPECT_EQ(transfer.speed, 1'000);
    EXPECT_EQ(transfer.eta, 4);

    // The window now starts at 10:00:02. One sample remains, and a single sample gives no speed.
    book.update(report("10:00:06", 3'000, 5'000));
    EXPECT_EQ(book.samples.value(QStringLiteral("t1")).size(), 1) << "the first two left the window";
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).speed, std::nullopt);

    // A sample exactly four seconds old stays.
    book.update(report("10:00:10", 4'000, 5'000));
    EXPECT_EQ(book.samples.value(QStringLiteral("t1")).size(), 2);
    // From 3,000 to 4,000 bytes in 4 seconds is 250 a second, and the last 1,000 bytes need 4
    // seconds more.
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).speed, 250);
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).eta, 4);
}

TEST(TransferBook, ReportsTooCloseTogetherOrWithoutProgressGiveNoSpeed) {
    TransferBook book;
    book.update(report("10:00:00", 0, 5'000));
    // 0.4 seconds apart is too short a span to measure by, though the sample is kept.
    book.update(report("10:00:00.400", 1'000, 5'000));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).speed, std::nullopt);
    book.update(report("10:00:00.500", 1'000, 5'000));
    // Measured from the oldest sample in the window: 1,000 bytes over 0.5 seconds.
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).speed, 2'000) << "half a second is enough";

    // The same count again, with no fraction: progress did not move.
    TransferBook still;
    still.update(report("10:00:00", 1'000));
    still.update(report("10:00:02", 2'000));
    EXPECT_EQ(still.items.value(QStringLiteral("t1")).lastChange, at("10:00:02"));
    // By now the samples of seconds 0 and 2 are outside the window. The two left both hold 2,000
    // bytes, so their difference is 0.
    still.update(report("10:00:07", 2'000));
    still.update(report("10:00:08", 2'000));
    const Transfer stalled = still.items.value(QStringLiteral("t1"));
    // A report alone does not count as a change. The time stays at the last one that brought new
    // bytes.
    EXPECT_EQ(stalled.lastChange, at("10:00:02"));
    EXPECT_EQ(stalled.speed, std::nullopt) << "a speed of 0 is stored as absent";
    EXPECT_EQ(stalled.eta, std::nullopt);
    // The stall is counted from lastChange at 10:00:02: here 59.999 seconds have passed, on the
    // next line exactly 60. Sizes are decimal, so 2,000 bytes read as 2 KB.
    EXPECT_EQ(stalled.line(at("10:01:01.999")), QStringLiteral("2 KB"));
    EXPECT_EQ(stalled.line(at("10:01:02")), QStringLiteral("No progress for 1 min"));
}

TEST(TransferBook, TotalsAndFractionsAsReported) {
    TransferBook book;
    book.update(report("10:00:00", 100, 1'000));
    book.update(report("10:00:01", 200, 0));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).bytesTotal, 1'000) << "a total of 0 keeps the known one";
    book.update(report("10:00:02", 300, -5));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).bytesTotal, 1'000);
    // Worked out from the bytes and the remembered total: 300 of 1,000.
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).fraction, 0.3);
    // 2,000 of the remembered 1,000 would be a fraction of 2.
    book.update(report("10:00:03", 2'000));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).fraction, 1) << "bytes over the total are capped at 1";

    TransferBook over;
    over.update(report("10:00:00", 100, std::nullopt, 0.5));
    over.update(report("10:00:01", 200, std::nullopt, 1.2));
    const Transfer whole = over.items.value(QStringLiteral("t1"));
    // The reported 1.2 is capped like a computed fraction.
    EXPECT_EQ(whole.fraction, 1);
    EXPECT_EQ(whole.eta, std::nullopt) << "nothing is left at a fraction of 1";
    // The speed does not depend on the fraction: 100 bytes in one second.
    EXPECT_EQ(whole.speed, 100);

    TransferBook odd;
    // A negative count and a fraction that is not a number are both stored as 0, so neither
    // reaches later sums.
    odd.update(report("10:00:00", -50, std::nullopt, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(odd.items.value(QStringLiteral("t1")).fraction, 0);
    EXPECT_EQ(odd.items.value(QStringLiteral("t1")).bytesDone, 0);
    odd.update(report("10:00:01", 10));
    // The total is remembered between reports, but the fraction is set anew by each one.
    EXPECT_EQ(odd.items.value(QStringLiteral("t1")).fraction, std::nullopt)
        << "no total and no fraction: the earlier fraction does not survive";
}

TEST(TransferBook, WithoutATotalTimeLeftFollowsTheGrowingFraction) {
    TransferBook book;
    book.update(report("10:00:00", 0, std::nullopt, 0.2));
    book.update(report("10:00:02", 0, std::nullopt, 0.4));
    Transfer transfer = book.items.value(QStringLiteral("t1"));
    // The byte count stays at 0, so there is no speed, and the estimate has to come from the
    // fraction alone.
    EXPECT_EQ(transfer.speed, std::nullopt);
    ASSERT_TRUE(transfer.eta);
    // The fraction grew by 0.2 in 2 seconds, or 0.1 a second, and the remaining 0.6 takes 6. The
    // comparison allows for rounding.
    EXPECT_DOUBLE_EQ(*transfer.eta, 6);
    EXPECT_EQ(transfer.lastChange, at("10:00:02")) << "a new fraction is progress";

    book.update(report("10:00:03", 0, std::nullopt, 0.4));
    // The window starts at 10:00:02.500, which leaves two samples of 0.4 and no growth to reckon
    // with.
    book.update(report("10:00:06.500", 0, std::nullopt, 0.4));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).eta, std::nullopt) << "the fraction stopped growing";

    // A tiny growth gives an enormous time left, which still reads.
    TransferBook slow;
    slow.update(report("10:00:00", 0, std::nullopt, 0.5));
    slow.update(report("10:00:01", 0, std::nullopt, 0.5 + 1e-15));
    const Transfer crawling = slow.items.value(QStringLiteral("t1"));
    ASSERT_TRUE(crawling.eta);
    // Half of the work at about 1e-15 a second is some 5e14 seconds, which line() still has to
    // turn into text.
    EXPECT_GT(*crawling.eta, 1e14);
    EXPECT_FALSE(crawling.line(at("10:00:01")).isEmpty());
}

TEST(TransferBook, FinishingFailingQueuingAndForgetting) {
    TransferBook book;
    book.update(report("10:00:00", 0, 5'000));
    book.update(report("10:00:01", 1'000, 5'000));
    book.setQueued(QStringLiteral("t1"), true);
    EXPECT_TRUE(book.items.value(QStringLiteral("t1")).queued);
    // The 10 bytes passed here give way to the total known from the reports.
    book.finish(QStringLiteral("t1"), QUrl::fromLocalFile(QStringLiteral("/home/me/Downloads/film.mp4")),
                QStringLiteral("film.mp4"), 10, at("10:00:05"));
    Transfer done = book.items.value(QStringLiteral("t1"));
    EXPECT_EQ(done.state, Transfer::State::done());
    EXPECT_EQ(done.finished, at("10:00:05"));
    EXPECT_EQ(done.fraction, 1);
    EXPECT_EQ(done.bytesDone, 5'000) << "the known total";
    EXPECT_EQ(done.speed, std::nullopt);
    EXPECT_EQ(done.eta, std::nullopt);
    // Finishing is not progress: the time of the last change stays where the last report put it.
    EXPECT_EQ(done.lastChange, at("10:00:01"));
    EXPECT_EQ(done.fileURL.toLocalFile(), "/home/me/Downloads/film.mp4");
    // Samples serve only to measure speed, so they go when the transfer ends, here as in fail.
    EXPECT_FALSE(book.samples.contains(QStringLiteral("t1")));

    // Done is final: a second finish, a failure and queuing change nothing.
    const TransferBook settled = book;
    book.finish(QStringLiteral("t1"), std::nullopt, std::nullopt, 1, at("10:00:09"));
    book.fail(QStringLiteral("t1"), QStringLiteral("late"), at("10:00:09"));
    book.setQueued(QStringLiteral("t1"), false);
    // Unknown ids are ignored and create no entry. Comparing the whole book with its copy would
    // reveal one.
    book.finish(QStringLiteral("nobody"), std::nullopt, std::nullopt, 1, at("10:00:09"));
    book.forget(QStringLiteral("nobody"));
    EXPECT_EQ(book, settled);

    // A new report of the same id starts afresh.
    book.update(report("10:00:20", 100));
    const Transfer again = book.items.value(QStringLiteral("t1"));
    EXPECT_TRUE(again.isActive());
    EXPECT_EQ(again.started, at("10:00:20"));
    // Nothing is carried over from the finished transfer: start, total, queued mark and samples
    // begin anew.
    EXPECT_EQ(again.bytesTotal, std::nullopt);
    EXPECT_FALSE(again.queued);
    EXPECT_EQ(book.samples.value(QStringLiteral("t1")).size(), 1);

    book.finish(QStringLiteral("t1"), std::nullopt, std::nullopt, 0, at("10:00:21"));
    EXPECT_EQ(book.items.value(QStringLiteral("t1")).bytesDone, 100) << "0 bytes and no total leave the count";

    TransferBook failing;
    failing.update(report("10:00:00", 0, 5'000));
    failing.update(report("10:00:01", 1'000, 5'000));
    failing.fail(QStringLiteral("t1"), QStringLiteral("Network error"), at("10:00:02"));
    const Transfer failed = failing.items.value(QStringLiteral("t1"));
    EXPECT_EQ(failed.state, Transfer::State::failed(QStringLiteral("Network error")));
    // Unlike finish, fail keeps the count that was reached and does not fill it up to the total.
    EXPECT_EQ(failed.bytesDone, 1'000);
    EXPECT_EQ(failed.speed, std::nullopt);
    EXPECT_EQ(failed.line(at("10:00:03")), QStringLiteral("Failed: Network error"));
    EXPECT_FALSE(failing.samples.contains(QStringLiteral("t1")));
    // Drops the entry outright, without waiting for pruning.
    failing.forget(QStringLiteral("t1"));
    EXPECT_TRUE(failing.items.isEmpty());
}

TEST(TransferBook, FinishedTransfersStayTwoMinutes) {
    TransferBook book;
    book.update(report("09:59:00", 100));
    book.finish(QStringLiteral("t1"), std::nullopt, std::nullopt, std::nullopt, at("10:00:00"));
    // Exactly 120 seconds after finishing still counts as recent, a millisecond more does not.
    // visible() merely leaves the old entry out, and it is prune that removes it.
    EXPECT_EQ(book.visible(at("10:02:00")).size(), 1);
    EXPECT_TRUE(book.visible(at("10:02:00.001")).isEmpty());
    book.prune(at("10:02:00"));
    EXPECT_EQ(book.items.size(), 1);
    book.prune(at("10:02:01"));
    EXPECT_TRUE(book.items.isEmpty());

    TransferBook old;
    old.update(report("01:00:00", 100));
    old.prune(at("23:00:00"));
    EXPECT_EQ(old.items.size(), 1) << "active transfers are never pruned";
    // The limit belongs to each book and can be changed at any time. With 10 seconds, a transfer
    // finished 11 seconds ago goes.
    old.keepFinished = 10;
    old.finish(QStringLiteral("t1"), std::nullopt, std::nullopt, std::nullopt, at("23:00:00"));
    old.prune(at("23:00:11"));
    EXPECT_TRUE(old.items.isEmpty());
}

TEST(TransferBook, TheVisibleAndActiveOrdersAndTheHint) {
    TransferBook book;
    book.update(report("10:00:00", 100, std::nullopt, 0.25, "early"));
    book.update(report("10:05:00", 100, std::nullopt, 0.75, "late"));
    book.update(report("10:01:00", 100, std::nullopt, std::nullopt, "ended"));
    book.finish(QStringLiteral("ended"), std::nullopt, std::nullopt, std::nullopt, at("10:06:00"));
    book.update(report("10:02:00", 100, std::nullopt, std::nullopt, "older"));
    book.fail(QStringLiteral("older"), QStringLiteral("gone"), at("10:05:30"));
    // Active transfers come first, the latest started on top, then the ended ones, the latest
    // ended on top. "ended" started before "older" but stopped later, at 10:06:00 against
    // 10:05:30, so the end time decides. Both are under 120 seconds old and still shown.
    EXPECT_EQ(idsOf(book.visible(at("10:07:00"))), (QStringList{"late", "early", "ended", "older"}));
    // The opposite order to the visible list: the earliest started comes first.
    EXPECT_EQ(idsOf(book.active()), (QStringList{"early", "late"}));
    // The figure is that of "late" by itself, since an average of the two active transfers would
    // read 50%.
    EXPECT_EQ(book.hint(), QStringLiteral("↓75%"));
    EXPECT_EQ(TransferBook().hint(), std::nullopt);
}
