// The inbox: search over title, summary, kind and project name, the three
// filters, priority order, grouping by project and day, pages, counts and
// the records of a project or a series.

#include "HelvaneKit/results/ResultCatalog.h"
#include "tests/helvanekit/results/CatalogFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace catalogfixture;
using Filter = ResultCatalog::InboxFilter;

// Makes a row straight from a record, without content, so that the order, grouping and paging
// tests can call the static functions with no catalogue behind them.
ResultCatalog::InboxRow row(const ResultRecord& r) {
    return ResultCatalog::InboxRow(r, std::nullopt);
}

// Ids are padded to two digits, r00 up to r99 for a count of 100, so the page table can name any
// row by its position, counted from zero.
QList<ResultCatalog::InboxRow> rowsNumbered(int count) {
    QList<ResultCatalog::InboxRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.append(row(record(QStringLiteral("r%1").arg(i, 2, 10, QChar(u'0')))));
    }
    return rows;
}

TEST(ResultInboxSearch, FindsAcrossPiecesAndOnlyThroughTheNameMap) {
    ResultCatalog catalog;
    catalog.upsert(record("invoice"));
    // The title has capitals and so does the query "  Invoice", so both sides must be folded to
    // the same case for them to meet.
    catalog.setContent(content("invoice", 1, "Monthly INVOICE", "Paid"));
    ResultRecord approval = record("approval");
    approval.kind = QStringLiteral("approval");
    catalog.upsert(approval);
    // The query "overdue approval" matches across a join: the summary ends in "overdue" and the
    // kind "approval" follows after one space. Changing the order of the pieces or the separator
    // breaks this row.
    catalog.setContent(content("approval", 1, "Vendor", "Payment overdue"));
    ResultRecord named = record("named");
    named.projectId = QStringLiteral("p9");
    catalog.upsert(named);
    ResultContent withName = content("named", 1, "Plain", "Plain");
    // The content carries the same name that the map gives for p9. If the search read the
    // content's name, the query "square" with an empty map would find this record, and the table
    // expects nothing.
    withName.projectName = QStringLiteral("Square One");
    catalog.setContent(withName);
    ResultRecord accented = record("accented");
    catalog.upsert(accented);
    // The title spells é as e followed by U+0301 and has a capital Î, so the match needs both
    // composition and lower-casing beyond ASCII.
    catalog.setContent(content("accented", 1, QStringLiteral("Caf\u0065\u0301 ÎLE"), "x"));

    struct Row {
        const char* what;
        QString query;
        QHash<QString, QString> names;
        QStringList found;
    };
    const QHash<QString, QString> names{{"p9", "Square One"}};
    const Row rows[] = {
        {"trimmed and lower-cased", "  Invoice\t ", {}, {"invoice"}},
        {"summary end and kind", "overdue approval", {}, {"approval"}},
        {"the content's own project name is not searched", "square", {}, {}},
        {"the name map is", "square one", names, {"named"}},
        {"a line break is not trimmed", "invoice\n", {}, {}},
        {"canonical equivalence and full lower case", QStringLiteral("café île"), {}, {"accented"}},
        {"an empty query keeps every row", " \t", {}, {"accented", "approval", "invoice", "named"}},
    };
    for (const Row& r : rows) {
        // The rows come back in priority order. Sorting the ids leaves only the question of which
        // rows were found, so each expected list in the table must be written in sorted order.
        QStringList found = ids(catalog.inboxRows(Filter::all, r.query, r.names));
        found.sort();
        EXPECT_EQ(found, r.found) << r.what;
    }
}

TEST(ResultInboxFilter, AdmitsByFilter) {
    struct Row {
        const char* what;
        QString kind;
        ResultState state;
        bool archived;
        bool ready, needsYou, all;
    };
    // An approval or a failed record needs the user and is not ready, and archiving takes a record
    // out of both of those filters. The filter for all still shows archived records and drafts.
    const Row rows[] = {
        {"a ready research", "research", ResultState::ready, false, true, false, true},
        {"a partial research", "research", ResultState::partial, false, true, false, true},
        {"a ready approval", "approval", ResultState::ready, false, false, true, true},
        {"an archived failed record", "research", ResultState::failed, true, false, false, true},
        {"a failed record", "research", ResultState::failed, false, false, true, true},
        {"an archived ready record", "research", ResultState::ready, true, false, false, true},
        {"a draft", "research", ResultState::draft, false, false, false, true},
    };
    for (const Row& r : rows) {
        // Each row gets a new catalogue because they all reuse the id r1; this way each size is 0
        // or 1 and depends on that row alone.
        ResultCatalog catalog;
        ResultRecord rec = record("r1");
        rec.kind = r.kind;
        rec.state = r.state;
        rec.receipt.archived = r.archived;
        catalog.upsert(rec);
        EXPECT_EQ(catalog.inboxRows(Filter::ready, {}, {}).size(), r.ready ? 1 : 0) << r.what;
        EXPECT_EQ(catalog.inboxRows(Filter::needsYou, {}, {}).size(), r.needsYou ? 1 : 0) << r.what;
        EXPECT_EQ(catalog.inboxRows(Filter::all, {}, {}).size(), r.all ? 1 : 0) << r.what;
    }
    // Names are matched exactly, case included: "Ready" is the raw value, so "ready" names no
    // filter and gives nullopt.
    EXPECT_EQ(ResultCatalog::filterNamed("Needs you"), Filter::needsYou);
    EXPECT_EQ(ResultCatalog::filterNamed("ready"), std::nullopt);
    EXPECT_EQ(ResultCatalog::rawValue(ResultCatalog::allFilters[0]), "Ready");
}

TEST(ResultInboxOrder, UnreadThenNeedsYouThenPinnedThenTimeThenId) {
    ResultCatalog catalog;
    // A record counts as read once its last read revision reaches its own. The lambda takes a
    // copy, so the caller's record stays unread.
    const auto read = [](ResultRecord r) {
        r.receipt.lastReadRevision = r.revision;
        return r;
    };
    ResultRecord pinnedOld = record("pinned-old", 1, "2020-01-01T00:00:00Z");
    pinnedOld.receipt.pinned = true;
    ResultRecord failedRead = read(record("failed", 1, "2019-01-01T00:00:00Z"));
    failedRead.state = ResultState::failed;
    // b-read goes in before a-read with the same time, so their expected order can only come from
    // the id, not from insertion.
    for (const ResultRecord& r :
         {read(record("b-read", 1, "2026-01-01T00:00:00Z")), read(record("a-read", 1, "2026-01-01T00:00:00Z")),
          record("new", 1, "2026-06-01"), pinnedOld, failedRead, read(record("later", 1, "2026-02-01T00:00:00Z"))}) {
        catalog.upsert(r);
    }
    // Each rule beats the ones after it. The pinned record from 2020 precedes "new" from 2026,
    // both being unread; the failed one from 2019 leads the read rows because it needs the user;
    // "later" follows by time, and a-read and b-read tie until the id decides.
    EXPECT_EQ(ids(catalog.inboxRows(Filter::all, {}, {})),
              QStringList({"pinned-old", "new", "failed", "later", "a-read", "b-read"}));
    // Two rows with the same id are equivalent to the order even when just one is pinned: neither
    // comes before the other.
    ResultRecord pinnedSame = record("same");
    pinnedSame.receipt.pinned = true;
    EXPECT_FALSE(ResultCatalog::priorityOrder(row(pinnedSame), row(record("same"))));
    EXPECT_FALSE(ResultCatalog::priorityOrder(row(record("same")), row(pinnedSame)));
}

// In UTF-16, U+1F600 starts with the unit D83D, which is below E000, so comparing units would put
// it first among the three ids that begin with a. Without composition, the last id would start
// with a plain e and sort before f.
TEST(ResultInboxOrder, IdsInScalarOrderOfTheirComposedForm) {
    // U+E000 and U+FFFD sort below U+1F600, though its UTF-16 units do not;
    // e with a combining acute composes to é, which sorts after f.
    const QStringList expected{QString::fromUtf16(u"a\uE000"), QString::fromUtf16(u"a\uFFFD"),
                               QString::fromUtf16(u"a\U0001F600"), "f", QString::fromUtf16(u"e\u0301x")};
    ResultCatalog catalog;
    // Inserted last to first, so that insertion order cannot pass for the sorted one. The index is
    // signed, which lets the loop end at -1.
    for (qsizetype i = expected.size() - 1; i >= 0; --i) {
        catalog.upsert(record(expected[i]));
    }
    EXPECT_EQ(ids(catalog.inboxRows(Filter::all, {}, {})), expected);
    // Asks the comparison itself about each pair of neighbours in both directions, since a sort
    // needs it to be strict.
    for (qsizetype i = 0; i + 1 < expected.size(); ++i) {
        EXPECT_TRUE(ResultCatalog::priorityOrder(row(record(expected[i])), row(record(expected[i + 1]))));
        EXPECT_FALSE(ResultCatalog::priorityOrder(row(record(expected[i + 1])), row(record(expected[i]))));
    }
}

TEST(ResultInboxRows, CarryWhatIsStoredNow) {
    ResultCatalog catalog;
    catalog.upsert(record("r1"));
    catalog.setContent(content("r1", 1, "Quarterly figures"));
    catalog.apply(ReceiptOp::pin(), "r1");
    // Copied after the pin and before the new revision: the copy must go on answering with the old
    // kind and the pin while the original changes.
    const ResultCatalog before = catalog;
    ResultRecord approval = record("r1", 2);
    approval.kind = QStringLiteral("approval");
    approval.receipt.pinned = true;
    catalog.upsert(approval);

    QList<ResultCatalog::InboxRow> rows = catalog.inboxRows(Filter::all, "approval", {});
    // Stops the test here if the list has another size, because the next lines index its first
    // row.
    ASSERT_EQ(rows.size(), 1) << "found by its new kind";
    EXPECT_EQ(rows[0].record(), catalog.records().value("r1"));
    EXPECT_EQ(rows[0].content(), catalog.content().value("r1")) << "the older content stays";
    // The new revision changed the kind but brought no content, so the search text must still hold
    // the title stored with revision 1.
    EXPECT_EQ(ids(catalog.inboxRows(Filter::all, "quarterly", {})), QStringList{"r1"});
    EXPECT_TRUE(before.inboxRows(Filter::all, "approval", {}).isEmpty()) << "a copy keeps its own rows";
    EXPECT_TRUE(before.inboxRows(Filter::all, {}, {})[0].record().receipt.pinned);

    // Unlike an archived record, a revoked one disappears from the filter for all as well.
    catalog.revoke("r1");
    EXPECT_TRUE(catalog.inboxRows(Filter::all, {}, {}).isEmpty());
}

TEST(ResultInboxGroup, ByProjectAndDayInOrderOfFirstAppearance) {
    ResultRecord late = record("late", 1, "2025-03-01T23:50:00Z");
    ResultRecord early = record("early", 1, "2025-03-01T00:10:00Z");
    // Without a project the group id uses the word "personal", while the group's projectId stays
    // empty; code that needs the project should read the field, not the id.
    ResultRecord personal = record("personal", 1, "2025-03-01T12:00:00-05:00");
    personal.projectId.reset();
    // A time too short to hold a full day is kept whole, so "2025-03" becomes a day and a group of
    // its own.
    ResultRecord shortTime = record("short", 1, "2025-03");
    // The personal row stands between the two p1 rows, yet these share one group: rows are
    // gathered by key, not by adjacency. Inside a group they keep the order given, so late stays
    // ahead of early.
    const auto groups = ResultCatalog::group({row(late), row(personal), row(early), row(shortTime)});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].id(), "p1|2025-03-01");
    EXPECT_EQ(ids(groups[0].rows), QStringList({"late", "early"}));
    EXPECT_EQ(groups[1].id(), "personal|2025-03-01");
    EXPECT_EQ(groups[1].projectId, std::nullopt);
    EXPECT_EQ(groups[2].day, "2025-03");
}

TEST(ResultInboxPage, CursorAndLimitTable) {
    struct Row {
        const char* what;
        int rows;
        std::optional<QString> after;
        qsizetype limit;
        QStringList page;
        std::optional<QString> next;
    };
    // The cursor is the id of the last row already shown, and next is set only when rows remain:
    // 11 rows with limit 10 give next r09, and asking after r09 gives r10 and no next. A limit of
    // zero or less gives no next either, so a caller that follows next stops. With the largest
    // limit the start is already 1, so adding the two would overflow.
    const Row rows[] = {
        {"cursor on the last row", 10, "r09", 5, {}, std::nullopt},
        {"unknown cursor gives the first page", 10, "nope", 2, {"r00", "r01"}, "r01"},
        {"10 of 10", 10, std::nullopt, 10, ids(rowsNumbered(10)), std::nullopt},
        {"11 with limit 10", 11, std::nullopt, 10, ids(rowsNumbered(10)), "r09"},
        {"following page", 11, "r09", 10, {"r10"}, std::nullopt},
        {"limit 0", 10, std::nullopt, 0, {}, std::nullopt},
        {"limit -1", 10, std::nullopt, -1, {}, std::nullopt},
        {"the largest limit", 3, "r00", std::numeric_limits<qsizetype>::max(), {"r01", "r02"}, std::nullopt},
    };
    for (const Row& r : rows) {
        const auto page = ResultCatalog::page(rowsNumbered(r.rows), r.after, r.limit);
        EXPECT_EQ(ids(page.rows), r.page) << r.what;
        EXPECT_EQ(page.next, r.next) << r.what;
    }
}

TEST(ResultInboxCounts, CountsByFilterRules) {
    ResultCatalog catalog;
    ResultRecord failed = record("failed");
    failed.state = ResultState::failed;
    failed.receipt.archived = true;
    catalog.upsert(failed);
    // The archived failed record adds to the last count alone, just as only the filter for all
    // admits it.
    EXPECT_EQ(catalog.counts(), (ResultCatalog::Counts{0, 0, 0, 1}));

    ResultRecord approval = record("approval");
    approval.kind = QStringLiteral("approval");
    catalog.upsert(approval);
    catalog.upsert(record("ready"));
    // The approval and the ready record add one each to the first two counts, and both raise the
    // third from 0 to 2 and the last from 1 to 3.
    EXPECT_EQ(catalog.counts(), (ResultCatalog::Counts{1, 1, 2, 3}));
}

TEST(ResultInboxLists, ProjectResultsAndSeries) {
    ResultCatalog catalog;
    ResultRecord superseded = record("superseded", 1, "2026-12-01T00:00:00Z");
    superseded.state = ResultState::superseded;
    ResultRecord archived = record("archived", 1, "2026-01-01T00:00:00Z");
    archived.receipt.archived = true;
    ResultRecord elsewhere = record("elsewhere");
    elsewhere.projectId = QStringLiteral("p2");
    // Each record is taken by value because the loop edits it. Setting the created time to the
    // updated time makes the expected order the same whichever of the two a list sorts by.
    for (ResultRecord r :
         {superseded, archived, elsewhere, record("b", 1, "2026-06-01"), record("c", 1, "2026-06-01")}) {
        r.seriesId = QStringLiteral("s");
        r.createdAt = r.updatedAt;
        catalog.upsert(r);
    }
    // The project list drops the superseded record but keeps the archived one, newest first. At
    // equal times c precedes b, the reverse of the inbox, where the lower id leads.
    EXPECT_EQ(ids(catalog.projectResults("p1")), QStringList({"c", "b", "archived"}));
    // A series keeps all five records, the superseded one and the one from project p2 included.
    const QStringList series = ids(catalog.series("s"));
    EXPECT_EQ(series.size(), 5);
    EXPECT_EQ(series.first(), "superseded");
    EXPECT_TRUE(catalog.series("none").isEmpty());
}

}  // namespace
