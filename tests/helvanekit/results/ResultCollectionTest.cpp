// Smart and manual collections over a catalogue, query depth, and the
// layout chosen for a list of results by their group keys.

#include "HelvaneKit/results/ResultCollection.h"
#include "HelvaneKit/results/CollectionLayout.h"
#include "tests/helvanekit/results/CatalogFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogfixture;
using Query = ResultCollection::Query;
using Mode = ResultCollection::Mode;

// Three records: "c" newest and unread, archived, with a topic facet; "a"
// read, pinned, without content; "b" read, without project.
ResultCatalog catalog() {
    ResultCatalog catalog;
    ResultRecord c = record("c", 1, "2026-12-01T00:00:00Z");
    c.receipt.archived = true;
    c.seriesId = QStringLiteral("weekly");
    ResultRecord a = record("a", 1, "2026-01-01T00:00:00Z");
    a.receipt = ResultReceipt{1, true, false, std::nullopt};
    ResultRecord b = record("b", 1, "2026-06-01T00:00:00Z");
    b.receipt.lastReadRevision = 1;
    b.projectId.reset();
    b.kind = QStringLiteral("report");
    // Stored as c, a, b, while the smart queries below list a before b before c: the result order
    // is neither the order of storing nor newest first.
    for (const ResultRecord& r : {c, a, b}) {
        catalog.upsert(r);
    }
    ResultContent topic = content("c");
    topic.facets = {Facet(Facet::Dimension::topic, "ops", "Operators")};
    catalog.setContent(topic);
    // a stays without content, so the facet queries also meet a record that has no facets to look
    // at.
    catalog.setContent(content("b"));
    return catalog;
}

QStringList smart(const Query& query) {
    return ResultCollection("s", "Smart", Mode::smart(query)).resultIds(catalog());
}

TEST(ResultCollection, SmartQueryTable) {
    struct Row {
        const char* what;
        Query query;
        QStringList ids;
    };
    const Row rows[] = {
        {"kind", Query::kind("research"), {"a", "c"}},
        {"facet by value id", Query::facet(Facet::Dimension::topic, "ops"), {"c"}},
        {"facet label plays no part", Query::facet(Facet::Dimension::topic, "Operators"), {}},
        {"facet of another dimension", Query::facet(Facet::Dimension::region, "ops"), {}},
        {"project never matches a record without one", Query::project("p1"), {"a", "c"}},
        {"series", Query::series("weekly"), {"c"}},
        {"unread includes archived", Query::unread(), {"c"}},
        {"pinned", Query::pinned(), {"a"}},
        {"state", Query::state(ResultState::ready), {"a", "b", "c"}},
        {"empty and matches all", Query::all({}), {"a", "b", "c"}},
        {"empty or matches none", Query::any({}), {}},
        {"and of or",
         Query::all({Query::kind("research"), Query::any({Query::pinned(), Query::unread()})}),
         {"a", "c"}},
    };
    // The facet has the value id ops and the label Operators, and the query matches the first.
    // unread finds c although it is archived. An and over no parts holds for each record, an or
    // over none for no record. In the last row research gives a and c; a is kept as pinned, c as
    // unread.
    for (const Row& row : rows) {
        EXPECT_EQ(smart(row.query), row.ids) << row.what;
    }
}

TEST(ResultCollection, DepthLimit) {
    // Counted from the leaf: kind is 1, the inner all 2, any 3 and the outer all 4.
    const Query four = Query::all({Query::any({Query::all({Query::kind("research")})})});
    EXPECT_EQ(four.depth(), 4);
    EXPECT_EQ(smart(four), QStringList({"a", "c"}));
    const Query five = Query::any({four});
    EXPECT_EQ(five.depth(), 5);
    // An any around a single part selects the same records as that part, so a and c would match if
    // five levels were evaluated. Past depth 4 the whole query matches nothing instead.
    EXPECT_TRUE(smart(five).isEmpty());
    EXPECT_EQ(Query::all({}).depth(), 1);
}

TEST(ResultCollection, ManualKeepsTheUsersOrderAndSkipsUnknownIds) {
    const ResultCollection manual("m", "Mine", Mode::manual({"c", "missing", "a", "c"}));
    // The unknown id is left out without a gap, and the c listed twice stays twice. Removing
    // repeats is left to uniqueCount, where c, a, c and the unread c come to 2.
    EXPECT_EQ(manual.resultIds(catalog()), QStringList({"c", "a", "c"}));
    const ResultCollection unread("u", "Unread", Mode::smart(Query::unread()));
    EXPECT_EQ(ResultCollection::uniqueCount({manual, unread}, catalog()), 2);
    EXPECT_EQ(ResultCollection::uniqueCount({}, catalog()), 0);
}

TEST(CollectionLayout, ChooserTable) {
    using Keys = QList<std::optional<QString>>;
    const auto keys = [](std::initializer_list<std::pair<std::optional<QString>, int>> counts) {
        Keys out;
        for (const auto& [key, count] : counts) {
            for (int i = 0; i < count; ++i) {
                out.append(key);
            }
        }
        return out;
    };
    struct Row {
        const char* what;
        Keys keys;
        CollectionLayout layout;
    };
    const Row rows[] = {
        {"11 items", keys({{"a", 6}, {"b", 5}}), CollectionLayout::flat()},
        {"12 as 6+6", keys({{"a", 6}, {"b", 6}}), CollectionLayout::grouped({"a", "b"})},
        {"12 as b 6 + a 6", keys({{"b", 6}, {"a", 6}}), CollectionLayout::grouped({"a", "b"})},
        {"12 of one key", keys({{"a", 12}}), CollectionLayout::flat()},
        {"4+4+4 absent", keys({{"a", 4}, {"b", 4}, {std::nullopt, 4}}), CollectionLayout::grouped({"a", "b"})},
        {"Other as a key is no group", keys({{"a", 4}, {"Other", 8}}), CollectionLayout::flat()},
        {"20 as c 8, a 10, b 2", keys({{"c", 8}, {"a", 10}, {"b", 2}}), CollectionLayout::grouped({"a", "c"})},
        {"100 of one key", keys({{"a", 100}}), CollectionLayout::searchable({})},
        {"50+50", keys({{"a", 50}, {"b", 50}}), CollectionLayout::searchable({"a", "b"})},
        {"99 of one key", keys({{"a", 99}}), CollectionLayout::flat()},
        {"nothing", {}, CollectionLayout::flat()},
    };
    // With 11 items the list stays flat. From 12 on grouping needs two groups: 4 items make one, 2
    // do not, and absent keys and Other do not count. At 100 the list is searchable, even with no
    // group. Groups come in key order, not by size or first appearance: c 8 and a 10 give a, c.
    for (const Row& row : rows) {
        const CollectionLayout chosen = CollectionLayout::choose(row.keys);
        EXPECT_EQ(chosen.value(), row.layout.value()) << row.what;
        EXPECT_EQ(chosen.groups(), row.layout.groups()) << row.what;
    }
}

}  // namespace
