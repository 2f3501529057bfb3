// The result thumbnail's choice of visual and its symbol table.

#include "HelvaneUI/foundation/ResultThumbLook.h"
#include "HelvaneUI/foundation/ResultThumbs.h"

#include <gtest/gtest.h>

namespace {

using Visual = ResultThumbLook::Visual;

// An empty optional becomes a point that is there but has no value, so series({1, std::nullopt,
// 3}) has three points, not two.
SeriesData series(const QList<std::optional<double>>& values) {
    SeriesData data;
    for (const auto& value : values) {
        data.points << SeriesData::Point(QString(), value, QString());
    }
    return data;
}

// Each entry makes one check: true passed, false failed, and an empty optional stands for a check
// that has no result.
TestReportData report(const QList<std::optional<bool>>& results) {
    TestReportData data;
    for (const auto& passed : results) {
        data.checks << TestReportData::Check(QString(), QString(), passed, std::nullopt);
    }
    return data;
}

// Only the two counts vary between the cases; everything else a comparison can carry stays empty.
BeforeAfterData comparison(qint64 passed, qint64 total) {
    return BeforeAfterData(std::nullopt, std::nullopt, {}, {}, {}, false, passed, total);
}

ResultContent content(const QList<std::pair<const char*, ResultData>>& payloads) {
    ResultContent result;
    for (const auto& [key, data] : payloads) {
        result.data.insert(QString::fromLatin1(key), data);
    }
    return result;
}

}  // namespace

// The table pins which payload wins when a result carries several, and what makes a payload too
// thin to be drawn, so that the next kind gets its turn.
TEST(ResultThumb, TheVisualFollowsWhatTheResultCarries) {
    struct Case {
        const char* what;
        std::optional<ResultContent> content;
        Visual visual;
        // The counts default to zero, so the rows that expect no ring also check that none are
        // left in the look.
        int passed = 0;
        int total = 0;
    };
    const ResultData metric{MetricData({}, QStringLiteral("98%"), {}, {})};
    // Rank goes by the kind of payload, not by its key: the report under "t" beats the metric
    // under "m". In that row true, false, true and no result give 2 of 4, as failed and unfinished
    // checks count towards the total alone. A series needs three points, and a point without a
    // value counts as one of them.
    const std::vector<Case> cases{
        {"no content", std::nullopt, Visual::symbol},
        {"two points are no line", content({{"s", {series({1, 2})}}}), Visual::symbol},
        {"a series of three over a metric", content({{"a", metric}, {"b", {series({1, std::nullopt, 3})}}}),
         Visual::sparkline},
        {"a test report over a metric", content({{"m", metric}, {"t", {report({true, false, true, std::nullopt})}}}),
         Visual::checkRing, 2, 4},
        {"checks without results", content({{"t", {report({std::nullopt, std::nullopt})}}}), Visual::checkRing, 0, 2},
        {"an empty report falls through", content({{"t", {report({})}}, {"m", metric}}), Visual::metric},
        {"before and after with no checks is skipped", content({{"b", {comparison(0, 0)}}}), Visual::symbol},
        {"before and after with checks", content({{"b", {comparison(3, 5)}}, {"m", metric}}), Visual::checkRing, 3, 5},
        {"a metric alone", content({{"m", metric}}), Visual::metric},
        {"only the first series is considered",
         content({{"a", {series({1, 2})}}, {"b", {series({1, 2, 3})}}, {"c", metric}}), Visual::metric},
    };
    for (const Case& each : cases) {
        const ResultThumbLook look = ResultThumbLook::of(each.content, QStringLiteral("code"), 50);
        EXPECT_EQ(look.visual, each.visual) << each.what;
        EXPECT_EQ(look.passed, each.passed) << each.what;
        EXPECT_EQ(look.total, each.total) << each.what;
    }
    // The gap must stay in the values: dropping it would leave two points and join 1 to 3 as
    // neighbours.
    const ResultThumbLook line =
        ResultThumbLook::of(content({{"b", {series({1, std::nullopt, 3})}}}), QStringLiteral("code"), 50);
    EXPECT_EQ(line.values, (QList<std::optional<double>>{1, std::nullopt, 3}));
}

TEST(ResultThumb, MetricAndSymbolSizes) {
    // The text is read as UTF-8 because one of the values below holds a character outside Latin-1.
    const auto metricOf = [](const char* value) {
        return ResultThumbLook::of(content({{"m", {MetricData({}, QString::fromUtf8(value), {}, {})}}}), QString(),
                                   100);
    };
    // At size 100 three characters get 34 and four get 26. "€12" is three characters but five
    // bytes in UTF-8, so a count of bytes would take it for longer than "1.2k".
    EXPECT_DOUBLE_EQ(metricOf("98%").fontSize, 34);
    EXPECT_DOUBLE_EQ(metricOf("1.2k").fontSize, 26);
    EXPECT_DOUBLE_EQ(metricOf("€12").fontSize, 34) << "characters, not bytes";
    EXPECT_EQ(metricOf("98%").text, QStringLiteral("98%"));
    const ResultThumbLook symbol = ResultThumbLook::of(std::nullopt, QStringLiteral("plan"), 100);
    EXPECT_DOUBLE_EQ(symbol.fontSize, 36);
    EXPECT_EQ(symbol.symbol, QStringLiteral("calendar"));
}

// Kinds match exactly, case included: "Code", the empty kind and an unknown one all get the
// sparkle.
TEST(ResultThumb, SymbolsOfTheKinds) {
    const std::vector<std::pair<const char*, const char*>> table{
        {"research", "doc.text.magnifyingglass"},
        {"design", "paintpalette"},
        {"code", "chevron.left.forwardslash.chevron.right"},
        {"report", "chart.bar.xaxis"},
        {"file", "doc"},
        {"plan", "calendar"},
        {"connection", "link"},
        {"automation", "arrow.triangle.2.circlepath"},
        {"qa", "checkmark.rectangle.stack"},
        {"drafts", "square.stack"},
        {"approval", "hand.raised"},
        {"Code", "sparkle"},
        {"", "sparkle"},
        {"poem", "sparkle"},
    };
    for (const auto& [kind, symbol] : table) {
        // The std::string on the left makes this compare the text; two bare char pointers would be
        // compared by address.
        EXPECT_EQ(ResultThumbLook::symbolFor(QString::fromLatin1(kind)).toStdString(), symbol) << kind;
    }
}

TEST(ResultThumb, QmlReadsTheContentItHolds) {
    const QVariant held = QVariant::fromValue(content({{"t", {report({true, true})}}}));
    // QML gets a map in which the visual is a name, not an enum number. A QVariant that holds
    // nothing counts as no content, and the look falls back to the symbol of the kind.
    const QVariantMap look = ResultThumbs::look(held, QStringLiteral("qa"), 40);
    EXPECT_EQ(look.value(QStringLiteral("visual")).toString(), QStringLiteral("checkRing"));
    EXPECT_EQ(look.value(QStringLiteral("passed")).toInt(), 2);
    EXPECT_EQ(ResultThumbs::look(QVariant(), QStringLiteral("qa"), 40).value(QStringLiteral("symbol")).toString(),
              QStringLiteral("checkmark.rectangle.stack"));
}
