// The result catalogue: keeping the newest revision with the user's receipt,
// content that never runs ahead of its record, receipt operations, revoking.

#include "HelvaneKit/results/ResultCatalog.h"
#include "tests/helvanekit/results/CatalogFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogfixture;
using Outcome = ResultCatalog::UpsertOutcome;

TEST(ResultCatalogUpsert, OutcomeTable) {
    struct Row {
        const char* what;
        ResultRecord incoming;
        Outcome outcome;
        qint64 storedRevision;
        ResultState storedState;
    };
    const ResultRecord stored = record("r1", 2, "2026-11-27T09:00:00Z");
    ResultRecord otherState = stored;
    otherState.state = ResultState::failed;
    const Row rows[] = {
        {"the same record again", stored, Outcome::ignoredDuplicate, 2, ResultState::ready},
        {"a lower revision", record("r1", 1, "2026-11-28T00:00:00Z"), Outcome::ignoredStale, 2, ResultState::ready},
        {"the same revision updated earlier", record("r1", 2, "2026-11-27T08:59:59Z"), Outcome::ignoredStale, 2,
         ResultState::ready},
        {"the same revision and time in another state", otherState, Outcome::updated, 2, ResultState::failed},
        {"a higher revision updated earlier", record("r1", 3, "2026-01-01T00:00:00Z"), Outcome::updated, 3,
         ResultState::ready},
    };
    // A fresh catalogue for each row keeps one outcome from feeding the next. Revision decides
    // first, so 3 wins despite its January date and 1 loses despite its later one. With equal
    // revisions an earlier updatedAt is stale. With equal times as well, a changed state counts as
    // an update and full equality as a duplicate.
    for (const Row& row : rows) {
        ResultCatalog catalog;
        EXPECT_EQ(catalog.upsert(stored), Outcome::inserted);
        EXPECT_EQ(catalog.upsert(row.incoming), row.outcome) << row.what;
        EXPECT_EQ(catalog.records().value("r1").revision, row.storedRevision) << row.what;
        EXPECT_EQ(catalog.records().value("r1").state, row.storedState) << row.what;
        EXPECT_EQ(catalog.records().size(), 1) << row.what;
    }
}

TEST(ResultCatalogUpsert, MergesTheReceipt) {
    ResultCatalog catalog;
    ResultRecord stored = record("r1", 2);
    stored.receipt = ResultReceipt{2, true, true, 2};
    catalog.upsert(stored);

    EXPECT_EQ(catalog.upsert(record("r1", 3)), Outcome::updated);
    // The incoming record brings an empty receipt. pinned and archived are taken from it and so
    // fall back to false, while the read and dismissed revisions keep the stored 2: an absent
    // value does not erase them.
    const ResultReceipt merged = catalog.records().value("r1").receipt;
    EXPECT_EQ(merged.lastReadRevision, 2);
    EXPECT_FALSE(merged.pinned);
    EXPECT_FALSE(merged.archived);
    EXPECT_EQ(merged.notificationDismissedRevision, 2);

    // A read revision of 0 over none stays none.
    ResultCatalog fresh;
    fresh.upsert(record("r2", 1));
    ResultRecord zero = record("r2", 2);
    zero.receipt.lastReadRevision = 0;
    EXPECT_EQ(fresh.upsert(zero), Outcome::updated);
    EXPECT_EQ(fresh.records().value("r2").receipt.lastReadRevision, std::nullopt);

    // Only a lower read revision differs: reported as updated, the higher kept.
    ResultCatalog read;
    ResultRecord high = record("r3", 3);
    high.receipt.lastReadRevision = 3;
    read.upsert(high);
    ResultRecord low = high;
    low.receipt.lastReadRevision = 1;
    // The merge gives back what was stored, yet the outcome is updated: the incoming record is
    // compared as it came, before the merge.
    EXPECT_EQ(read.upsert(low), Outcome::updated);
    EXPECT_EQ(read.records().value("r3").receipt.lastReadRevision, 3);
}

TEST(ResultCatalogContent, NeverRunsAheadOfItsRecord) {
    ResultCatalog catalog;
    catalog.setContent(content("r1", 1));
    EXPECT_TRUE(catalog.content().isEmpty()) << "content before its record";

    catalog.upsert(record("r1", 2));
    catalog.setContent(content("r1", 3));
    // This also shows that the content set before the record existed was discarded, not held until
    // the record came.
    EXPECT_TRUE(catalog.content().isEmpty()) << "content ahead of its record";

    catalog.setContent(content("r1", 2, "Second"));
    catalog.setContent(content("r1", 1, "First"));
    EXPECT_EQ(catalog.content().value("r1").title, "Second") << "older content is dropped";

    catalog.setContent(content("r1", 2, "Second again"));
    EXPECT_EQ(catalog.content().value("r1").title, "Second again") << "the same revision replaces";

    // A newer record leaves the older content in place, which stays searchable.
    catalog.upsert(record("r1", 3));
    EXPECT_EQ(catalog.content().value("r1").revision, 2);
    // The word again stands in the content of revision 2 while the record is at 3, so the search
    // reads the stored content even when it lags behind.
    EXPECT_EQ(catalog.inboxRows(ResultCatalog::InboxFilter::all, "again", {}).size(), 1);
}

TEST(ResultCatalogReceipt, AppliesOnlyToKnownIds) {
    ResultCatalog catalog;
    catalog.upsert(record("r1", 2));
    catalog.apply(ReceiptOp::pin(), "unknown");
    EXPECT_EQ(catalog.records().size(), 1);
    EXPECT_FALSE(catalog.records().value("r1").receipt.pinned);

    catalog.apply(ReceiptOp::pin(), "r1");
    catalog.apply(ReceiptOp::markRead(9), "r1");
    EXPECT_TRUE(catalog.records().value("r1").receipt.pinned);
    // The record is at revision 2, so a read mark of 9 is held down to 2; otherwise later
    // revisions up to 9 would count as read on arrival.
    EXPECT_EQ(catalog.records().value("r1").receipt.lastReadRevision, 2);
}

TEST(ResultCatalogRevoke, RemovesRecordAndContent) {
    ResultCatalog catalog;
    ResultRecord personal = record("personal");
    personal.projectId.reset();
    ResultRecord other = record("other");
    other.projectId = QStringLiteral("p2");
    for (const ResultRecord& r : {record("a"), record("b"), personal, other}) {
        // The record goes first, because content without one is dropped.
        catalog.upsert(r);
        catalog.setContent(content(r.resultId, 1, "needle"));
    }
    catalog.revoke("a");
    catalog.revoke("never stored");
    EXPECT_FALSE(catalog.records().contains("a"));
    EXPECT_FALSE(catalog.content().contains("a"));

    // Takes b, the remaining record of p1, as a was removed by id before. The record without a
    // project belongs to none and survives, as does that of p2.
    catalog.revokeProject("p1");
    // needle is in the content titles, so a hit needs both the record and its content to have
    // survived. The size check after it rules out content left behind without a record.
    EXPECT_EQ(ids(catalog.inboxRows(ResultCatalog::InboxFilter::all, "needle", {})),
              QStringList({"other", "personal"}));
    EXPECT_EQ(catalog.content().size(), 2);
}

}  // namespace
