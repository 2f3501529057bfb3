// Result payloads: construction rules, equality and hashing, the formatted
// amount of an approval, and the shown content.

#include "HelvaneKit/results/ResultContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Equal values must also hash alike, or lookups in QHash and QSet would miss them. Both hashes use
// the same seed, since hashes with different seeds can't be compared.
template <typename T>
void expectSame(const T& a, const T& b, const char* what) {
    EXPECT_TRUE(a == b) << what;
    EXPECT_EQ(qHash(a, 7), qHash(b, 7)) << what;
}

TEST(ResultPayloads, TableTotalRows) {
    const auto rows = [](int n) {
        QList<TableData::Row> list;
        for (int i = 0; i < n; ++i) {
            list.append(TableData::Row(QString::number(i), {}));
        }
        return list;
    };
    // Without a given total, the number of rows carried is used. A given total is kept as it is,
    // whether larger than the rows (24 for 5) or smaller (0 for 5), so it can't serve as a bound
    // for indexing the rows.
    EXPECT_EQ(TableData("t", {}, rows(3), std::nullopt, "s").totalRows, 3);
    EXPECT_EQ(TableData("t", {}, rows(5), 24, "s").totalRows, 24);
    EXPECT_EQ(TableData("t", {}, rows(5), 0, "s").totalRows, 0) << "never clamped to the rows carried";
}

TEST(ResultPayloads, SeriesDefaultsAndStyles) {
    const SeriesData series("Sales", "USD", SeriesData::Style::bar, {}, "high", "ledger");
    EXPECT_EQ(series.xLabel, "");
    EXPECT_EQ(series.yLabel, "");
    EXPECT_EQ(series.dateRange, std::nullopt);
    EXPECT_EQ(WireEnum<SeriesData::Style>::fromRawValue(u"bar"), SeriesData::Style::bar);
    for (const char* text : {"Bar", "bar ", ""}) {
        EXPECT_EQ(WireEnum<SeriesData::Style>::fromRawValue(QString::fromUtf8(text)), std::nullopt) << text;
    }
    // These wire names are camel case, unlike the snake case of block and action kinds, so the
    // snake-case spelling is refused here.
    EXPECT_EQ(WireEnum<ApprovalCardData::Kind>::fromRawValue(u"connectionGrant"),
              ApprovalCardData::Kind::connectionGrant);
    for (const char* text : {"connection_grant", "ConnectionGrant", "Plan"}) {
        EXPECT_EQ(WireEnum<ApprovalCardData::Kind>::fromRawValue(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

TEST(ResultPayloads, GraphKeepsEightNodesAtConstruction) {
    // Ids run from n1 and the first node alone has a state, so nodes(8) equals the first eight
    // entries of any longer list and can stand as the expected result.
    const auto nodes = [](int n) {
        QList<CollaborationGraph::Node> list;
        for (int i = 1; i <= n; ++i) {
            list.append(CollaborationGraph::Node("n" + QString::number(i), "L", "S", ProviderKind::claude,
                                                 i == 1 ? std::optional<TaskState>(TaskState::running) : std::nullopt));
        }
        return list;
    };
    EXPECT_EQ(CollaborationGraph(nodes(8), {}).nodes, nodes(8));
    // The ninth node is dropped but the edge to it is not, so code that follows edges has to
    // expect an id without a node.
    const CollaborationGraph nine(nodes(9), {CollaborationGraph::Edge("n1", "n9")});
    EXPECT_EQ(nine.nodes, nodes(8));
    EXPECT_EQ(nine.edges, (QList<CollaborationGraph::Edge>{{"n1", "n9"}})) << "an edge to a dropped node stays";
    EXPECT_EQ(CollaborationGraph(nodes(12), {}).nodes, nodes(8));
    // The limit of eight is applied by the constructor only; assigning to the field afterwards
    // keeps all ten.
    CollaborationGraph grown(nodes(3), {});
    grown.nodes = nodes(10);
    EXPECT_EQ(grown.nodes.size(), 10);
}

// Value equality differs here from comparing raw storage. The two zeros are equal but differ in
// their sign bit, so the hash can't simply take the bytes. Composed and decomposed accents also
// have to match, although QString's own == compares code units and would tell U+00E9 from "e" plus
// U+0301.
TEST(ResultPayloads, NumbersAndMapsCompareByValue) {
    const SeriesData::Point zero("a", 0.0, "s");
    const SeriesData::Point negativeZero("a", -0.0, "s");
    expectSame(zero, negativeZero, "-0 equals +0 and hashes alike");
    const SeriesData::Point nan("a", std::nan(""), "s");
    EXPECT_FALSE(nan == nan) << "NaN is unequal even to itself";
    // A point without a value is a gap and not the same as a point at 0.
    EXPECT_FALSE(SeriesData::Point("a", std::nullopt, "s") == zero);

    QMap<QString, QString> ab;
    ab.insert("b", "2");
    ab.insert("a", "1");
    QMap<QString, QString> ba;
    ba.insert("a", "1");
    ba.insert("b", "2");
    expectSame(TableData::Row("r", ab), TableData::Row("r", ba), "cells in any order");
    EXPECT_FALSE(TableData::Row("r", ab) == TableData::Row("r", {{"a", "1"}}));

    expectSame(TestReportData::Check("c", "n", std::nullopt, {}), TestReportData::Check("c", "n", std::nullopt, {}),
               "no verdict");
    // No verdict yet is kept apart from a failed check, so the optional must not be collapsed to a
    // bool.
    EXPECT_FALSE(TestReportData::Check("c", "n", std::nullopt, {}) == TestReportData::Check("c", "n", false, {}));

    const PlanData plan("p", 1, "t",
                        {PlanData::Step("s", "t", "o", ProviderKind::codex, "9:00", TaskState::queued, {"a"})}, "c");
    PlanData revised = plan;
    revised.revision = 2;
    EXPECT_FALSE(plan == revised);
    expectSame(plan, PlanData(plan), "a copy");

    // Texts compare under canonical equivalence.
    expectSame(StatusData(QString::fromUtf16(u"caf\u00e9"), "d"), StatusData(QString::fromUtf16(u"cafe\u0301"), "d"),
               "composed and decomposed");
}

TEST(ResultPayloads, CasesNeverMeetAcrossTheUnion) {
    const MetricData figure("Revenue", "$1", std::nullopt, "ledger");
    const ResultData metric{figure};
    // The same figure, once alone and once as a list of one. Payloads this close show that the
    // case itself takes part in both equality and hash.
    const ResultData group{QList<MetricData>{figure}};
    EXPECT_EQ(metric.kind(), ResultData::Case::metric);
    EXPECT_EQ(group.kind(), ResultData::Case::metricGroup);
    EXPECT_FALSE(metric == group);
    EXPECT_NE(qHash(metric), qHash(group));
    expectSame(metric, ResultData{figure}, "same case, same payload");
    EXPECT_EQ(ResultData{ConnectionReceiptData()}.kind(), ResultData::Case::connectionReceipt);
    // Pins the numeric value; a case inserted before this one would shift it and fail here.
    EXPECT_EQ(int(ResultData::Case::connectionReceipt), 16);
}

TEST(ResultPayloads, FormattedAmount) {
    // Varies just the amount and its currency; the other card fields stay fixed.
    const auto amount = [](std::optional<qint64> minor, std::optional<QString> currency) {
        return ApprovalCardData("a", ApprovalCardData::Kind::payment, "t", "Shop", minor, std::move(currency),
                                std::nullopt, std::nullopt, "scope", std::nullopt, "tomorrow", 1, false)
            .formattedAmount();
    };
    EXPECT_EQ(amount(2000, "USD"), "$20.00");
    // Amounts count the currency's smallest unit, and the currency sets the number of decimals:
    // two for USD, none for JPY, three for BHD. So 1234 reads 1.234 in BHD, where the code and a
    // no-break space stand in for a symbol.
    EXPECT_EQ(amount(123456789012, "USD"), "$1,234,567,890.12");
    // The sign goes before the symbol and the cents are padded. Integer division of -5 by 100
    // gives 0, so the sign can't be taken from the whole part.
    EXPECT_EQ(amount(-5, "USD"), "-$0.05");
    EXPECT_EQ(amount(1234567, "JPY"), QString::fromUtf16(u"\u00A51,234,567"));
    EXPECT_EQ(amount(1234, "BHD"), QString::fromUtf16(u"BHD\u00A01.234"));
    EXPECT_EQ(amount(1999, "EUR"), QString::fromUtf16(u"\u20AC19.99"));
    // This value can't be negated within qint64, and a double could not hold all its digits, so it
    // checks both the sign handling and the exactness down to the last cent.
    EXPECT_EQ(amount(std::numeric_limits<qint64>::min(), "USD"), "-$92,233,720,368,547,758.08");
    // Amount and currency are both needed; with either one missing there is no text at all.
    EXPECT_EQ(amount(std::nullopt, "USD"), std::nullopt);
    EXPECT_EQ(amount(2000, std::nullopt), std::nullopt);
    // Codes the currency data does not know are formatted, not refused.
    EXPECT_TRUE(amount(2000, "XQZ").has_value());
    EXPECT_TRUE(amount(2000, "").has_value());
}

TEST(ResultContent, TopicAndEquality) {
    ResultContent content("r-0001", 3, "Sales", "Up 4%", std::nullopt,
                          {Facet(Facet::Dimension::kind, "report", "Report"),
                           Facet(Facet::Dimension::topic, "sales", "Sales"),
                           Facet(Facet::Dimension::topic, "q4", "Q4")},
                          std::nullopt, std::nullopt, {{"facts:m", {MetricData("l", "1", {}, "s")}}}, {"one", "two"});
    // The label of the first topic facet is used: the kind facet before it is skipped and "Q4"
    // after it is ignored. With no topic facet there is no topic.
    EXPECT_EQ(content.topic(), "Sales");
    ResultContent noTopic = content;
    noTopic.facets = {Facet(Facet::Dimension::kind, "report", "Report")};
    EXPECT_EQ(noTopic.topic(), std::nullopt);

    expectSame(content, ResultContent(content), "a copy");
    // Each change from here on touches one field of a copy, showing that the log, the payloads and
    // the descriptor all count towards equality.
    ResultContent logged = content;
    logged.technicalLog[1] = "three";
    EXPECT_FALSE(content == logged);
    ResultContent otherData = content;
    otherData.data["facts:m"] = ResultData{MetricData("l", "2", {}, "s")};
    EXPECT_FALSE(content == otherData);
    ResultContent described = content;
    described.descriptor = PresentationDescriptor(1, "r-0001", 3, "report", {}, {});
    EXPECT_FALSE(content == described);

    ResultContent twoPayloads = content;
    twoPayloads.data.insert("dataset:a", ResultData{StatusData("s", "d")});
    // Emptied and refilled with the dataset first, the reverse of the order in the other copy;
    // neither equality nor hash may depend on it.
    ResultContent filledOtherWay = content;
    filledOtherWay.data.clear();
    filledOtherWay.data.insert("dataset:a", ResultData{StatusData("s", "d")});
    filledOtherWay.data.insert("facts:m", content.data["facts:m"]);
    expectSame(twoPayloads, filledOtherWay, "the payload map in any order");
}

}  // namespace
