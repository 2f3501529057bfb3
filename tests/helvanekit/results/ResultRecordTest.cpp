// Result records, receipts, references, facets and kinds: their JSON forms
// with the presence rules, availability spellings, receipt operations and
// group titles.

#include "HelvaneKit/results/ResultRecord.h"
#include "HelvaneKit/results/Facet.h"
#include "HelvaneKit/results/ResultKinds.h"
#include "tests/helvanekit/contracts/RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// Base document of the JSON table, in which rows replace or drop whole keys. It carries the
// optional texts and uses the spellings that the encoder writes, so the first row can expect it
// back unchanged.
const QByteArray soundRecord = R"({"result_id":"r-0001","revision":3,"project_id":"p1","task_id":"t1","kind":"research",
    "state":"ready","verification":"verified","availability":"available","series_id":"weekly",
    "created_at":"2026-11-27T09:00:00Z","updated_at":"2026-11-27T10:00:00Z",
    "receipt":{"last_read_revision":2,"pinned":true,"archived":false}})";

// Only the revision and the receipt vary here, so two calls with equal arguments give equal
// records. The dismissal and equivalence tests need that, since they compare whole records.
ResultRecord record(qint64 revision, ResultReceipt receipt = {}) {
    return ResultRecord(QStringLiteral("r-0001"), revision, std::nullopt, std::nullopt, QStringLiteral("report"),
                        ResultState::ready, ResultVerification::unverified, ResultAvailability(), std::nullopt,
                        QStringLiteral("2026-11-27T09:00:00Z"), QStringLiteral("2026-11-27T09:00:00Z"), receipt);
}

TEST(ResultRecord, JsonTable) {
    // Each row gives a name, the input and the outcome. An outcome starting with "error: " is the
    // message of a failed read; otherwise it is the JSON that the record writes back, which
    // differs from the input where defaults are filled in, an alias is replaced or unknown keys
    // are dropped.
    const RoundTripRow rows[] = {
        {"sound", soundRecord, soundRecord},
        {"optional texts null are absent and left out",
         withKeys(soundRecord, R"({"project_id":null,"task_id":null,"series_id":null})"),
         without(soundRecord, {"project_id", "task_id", "series_id"})},
        {"an empty receipt reads as unread, unpinned, not archived", withKeys(soundRecord, R"({"receipt":{}})"),
         withKeys(soundRecord, R"({"receipt":{"pinned":false,"archived":false}})")},
        {"unknown keys are ignored", withKeys(soundRecord, R"({"title":"x","receipt":{"pinned":true,"note":1}})"),
         withKeys(soundRecord, R"({"receipt":{"pinned":true,"archived":false}})")},
        {"no receipt", without(soundRecord, {"receipt"}), R"(error: result record: key "receipt" is missing)"},
        {"receipt null", withKeys(soundRecord, R"({"receipt":null})"),
         R"(error: result record: key "receipt" is missing)"},
        {"receipt flag as text", withKeys(soundRecord, R"({"receipt":{"pinned":"yes"}})"),
         R"(error: result record: key "receipt" is not sound (result receipt: key "pinned" is not true or false))"},
        {"state Ready", withKeys(soundRecord, R"({"state":"Ready"})"),
         R"(error: result record: key "state" is not one of "draft", "partial", "ready", "failed", "superseded", )"
         R"("archived")"},
        {"verification partial", withKeys(soundRecord, R"({"verification":"partial"})"),
         withKeys(soundRecord, R"({"verification":"partial"})")},
        {"cached is written as cached_stale", withKeys(soundRecord, R"({"availability":"cached"})"),
         withKeys(soundRecord, R"({"availability":"cached_stale"})")},
        {"origin_offline is written as origin_unavailable",
         withKeys(soundRecord, R"({"availability":"origin_offline"})"),
         withKeys(soundRecord, R"({"availability":"origin_unavailable"})")},
        {"an unknown availability comes back unchanged", withKeys(soundRecord, R"({"availability":"AVAILABLE"})"),
         withKeys(soundRecord, R"({"availability":"AVAILABLE"})")},
        {"availability as a number", withKeys(soundRecord, R"({"availability":1})"),
         R"(error: result record: key "availability" is not sound (availability: expected a text))"},
        {"revision with a fraction", withKeys(soundRecord, R"({"revision":3.5})"),
         R"(error: result record: key "revision" is not a 64-bit integer)"},
        {"no updated_at", without(soundRecord, {"updated_at"}), R"(error: result record: key "updated_at" is missing)"},
    };
    expectRoundTrips<ResultRecord>(rows);
}

// Aliases fold into one case and one written spelling, so "cached" is held as "cached_stale" and
// the alias is gone after reading. An unmatched text, be it empty or "AVAILABLE" in capitals,
// becomes the unknown case but keeps its text, so writing does not lose it.
TEST(ResultRecord, AvailabilitySpellingsAndLabels) {
    struct Row {
        const char* text;
        ResultAvailability::Case value;
        const char* written;
        std::optional<QString> label;
    };
    const Row rows[] = {
        {"available", ResultAvailability::Case::available, "available", std::nullopt},
        {"cached", ResultAvailability::Case::cachedStale, "cached_stale", "Cached copy · may be out of date"},
        {"unavailable", ResultAvailability::Case::originUnavailable, "origin_unavailable",
         "Origin device offline · waiting to reconnect"},
        {"revoked", ResultAvailability::Case::revoked, "revoked", "Access revoked"},
        {"pending_upload", ResultAvailability::Case::pendingUpload, "pending_upload",
         "Still uploading from the runner"},
        {"AVAILABLE", ResultAvailability::Case::unknown, "AVAILABLE", "Availability unknown"},
        {"", ResultAvailability::Case::unknown, "", "Availability unknown"},
    };
    for (const Row& row : rows) {
        const ResultAvailability availability(QString::fromUtf8(row.text));
        EXPECT_EQ(availability.value(), row.value) << row.text;
        EXPECT_EQ(availability.raw(), QString::fromUtf8(row.written)) << row.text;
        EXPECT_EQ(availability.label(), row.label) << row.text;
    }
    // The texts are equal here but the cases are not, so equality must look at the case too. The
    // next two lines show that unknown values are told apart by their text.
    EXPECT_FALSE(ResultAvailability::unknown("available") == ResultAvailability(ResultAvailability::Case::available));
    EXPECT_TRUE(ResultAvailability::unknown("x") == ResultAvailability::unknown("x"));
    EXPECT_FALSE(ResultAvailability::unknown("x") == ResultAvailability::unknown("y"));
}

TEST(ResultRecord, TheDismissedRevisionIsNeverWrittenButCounts) {
    // In order: no last read revision, pinned, not archived, notification dismissed at revision 5.
    ResultReceipt receipt{std::nullopt, true, false, 5};
    const ResultRecord dismissed = record(7, receipt);
    const auto written = HelvaneJSON::encoder().encode(dismissed);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->contains("dismiss"));
    EXPECT_FALSE(written->contains("last_read_revision"));
    const ResultRecord back = decoded<ResultRecord>(*written);
    EXPECT_EQ(back.receipt.notificationDismissedRevision, std::nullopt);
    EXPECT_TRUE(back.receipt.pinned);
    EXPECT_FALSE(back == dismissed) << "records differing only in the dismissed revision differ";
    // Clearing the one field that the JSON drops turns the local receipt into what reading gave
    // back, so the records must now match. Equal records must also hash alike, or they would fail
    // as keys of a QHash.
    receipt.notificationDismissedRevision.reset();
    EXPECT_TRUE(back == record(7, receipt));
    EXPECT_EQ(qHash(back), qHash(record(7, receipt)));
}

TEST(ResultRecord, ReceiptOperations) {
    // The steps below run on one record and build on each other, so their order matters. At
    // revision 3, markRead(10) is cut to 3, markUnread steps back to 2, and markRead(1) leaves 2
    // because reading only moves the mark forward.
    ResultRecord three = record(3);
    EXPECT_TRUE(three.isUnread());
    three.apply(ReceiptOp::markRead(10));
    EXPECT_EQ(three.receipt.lastReadRevision, 3) << "cut down to the record's revision";
    EXPECT_FALSE(three.isUnread());
    // Marking unread does not clear the mark but sets it just below the revision: 3 - 1 = 2, and 2
    // < 3 counts as unread.
    three.apply(ReceiptOp::markUnread());
    EXPECT_EQ(three.receipt.lastReadRevision, 2);
    EXPECT_TRUE(three.isUnread());
    three.apply(ReceiptOp::markRead(1));
    EXPECT_EQ(three.receipt.lastReadRevision, 2) << "never moved back";
    three.apply(ReceiptOp::archive());
    EXPECT_TRUE(three.receipt.archived);
    EXPECT_TRUE(three.isUnread()) << "archiving does not read it";
    // Dismissal keeps the same two limits as reading: 7 is cut to revision 3, and the later 1 does
    // not lower it.
    three.apply(ReceiptOp::dismissNotification(7));
    EXPECT_EQ(three.receipt.notificationDismissedRevision, 3);
    three.apply(ReceiptOp::dismissNotification(1));
    EXPECT_EQ(three.receipt.notificationDismissedRevision, 3);
    three.apply(ReceiptOp::pin());
    three.apply(ReceiptOp::unarchive());
    EXPECT_TRUE(three.receipt.pinned);
    EXPECT_FALSE(three.receipt.archived);
    three.apply(ReceiptOp::unpin());
    EXPECT_FALSE(three.receipt.pinned);

    struct Row {
        qint64 revision;
        qint64 readAfterUnread;
        bool unread;
    };
    // Marking unread does not take the mark below 0. Revision 1 gives 0, and 0 < 1 is unread;
    // revision 0 also gives 0, which is not below it, so the record counts as read. For the
    // smallest qint64 a plain revision - 1 would overflow, which is undefined for signed integers.
    for (const Row& row :
         {Row{1, 0, true}, Row{0, 0, false}, Row{-4, 0, false}, Row{std::numeric_limits<qint64>::min(), 0, false}}) {
        ResultRecord unread = record(row.revision);
        unread.apply(ReceiptOp::markUnread());
        EXPECT_EQ(unread.receipt.lastReadRevision, row.readAfterUnread) << row.revision;
        EXPECT_EQ(unread.isUnread(), row.unread) << row.revision;
    }
    EXPECT_EQ(ReceiptOp::markRead(2), ReceiptOp::markRead(2));
    // Both carry the number 2, so the kind of operation has to take part in equality.
    EXPECT_FALSE(ReceiptOp::markRead(2) == ReceiptOp::dismissNotification(2));
}

TEST(ResultRecord, ReferenceAndFacetJson) {
    const RoundTripRow refs[] = {
        {"with project", R"({"result_id":"a","revision":2,"project_id":"p"})",
         R"({"result_id":"a","revision":2,"project_id":"p"})"},
        {"project null", R"({"result_id":"a","revision":2,"project_id":null})", R"({"result_id":"a","revision":2})"},
        {"no revision", R"({"result_id":"a"})", R"(error: result reference: key "revision" is missing)"},
    };
    expectRoundTrips<ResultRef>(refs);
    const RoundTripRow facets[] = {
        {"sound", R"({"dimension":"topic","value_id":"v","label":"L"})",
         R"({"dimension":"topic","value_id":"v","label":"L"})"},
        {"no label", R"({"dimension":"topic","value_id":"v"})", R"(error: facet: key "label" is missing)"},
        {"Topic", R"({"dimension":"Topic","value_id":"v","label":"L"})",
         R"(error: facet: key "dimension" is not one of "kind", "topic", "entity", "region", "source", "status", )"
         R"("custom")"},
    };
    expectRoundTrips<Facet>(facets);
    // The reference takes the id, revision and project from the record, while id() gives the
    // result id without the revision.
    const ResultRecord read = decoded<ResultRecord>(soundRecord);
    EXPECT_EQ(read.ref(), (ResultRef{"r-0001", 3, "p1"}));
    EXPECT_EQ(read.id(), "r-0001");
}

// Both kinds show as "café" but hold four and five UTF-16 units, and QString's own comparison
// would call them different. Equality has to treat canonically equivalent texts as one, and the
// hash must follow, or equal records would land in different buckets.
TEST(ResultRecord, TextsCompareUnderCanonicalEquivalence) {
    ResultRecord composed = record(1);
    composed.kind = QString::fromUtf16(u"caf\u00e9");
    ResultRecord decomposed = record(1);
    decomposed.kind = QString::fromUtf16(u"cafe\u0301");
    EXPECT_TRUE(composed == decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
}

TEST(ResultKinds, GroupTitles) {
    // Fixes the count of known kinds, so adding or removing one makes this line fail until the
    // number is changed too.
    EXPECT_EQ(ResultKinds::known().size(), 11);
    // Kinds match exactly: "report" has its own group, but the plural "reports", the capitalised
    // "Research" and the empty text fall into "Other".
    const std::pair<const char*, const char*> rows[] = {
        {"qa", "Visual QA"},  {"report", "Reports"}, {"approval", "Approvals"}, {"drafts", "Drafts"},
        {"reports", "Other"}, {"", "Other"},         {"Research", "Other"},     {"research", "Research"},
    };
    for (const auto& [kind, title] : rows) {
        EXPECT_EQ(ResultKinds::groupTitle(QString::fromUtf8(kind)), QString::fromUtf8(title)) << kind;
    }
}

}  // namespace
