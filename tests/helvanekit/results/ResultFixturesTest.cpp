// The sample payloads and their resolver, the worked sample results checked
// against the presentation validator, and the demonstration and generated
// catalogues.

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/FixtureResultResolver.h"
#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneKit/results/ResultKinds.h"
#include "tests/helvanekit/results/CatalogFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace catalogfixture;
using Case = ResultData::Case;
using FixtureStatus = ValidatedPresentation::BlockStatus::Case;

TEST(FixtureResultResolver, ServesExactlyTheNinePayloads) {
    const std::map<QString, Case> expected{
        {"fixture.metric.aws", Case::metric},           {"fixture.series.usage", Case::series},
        {"fixture.qa.booking", Case::beforeAfter},      {"fixture.plan.tomorrow", Case::plan},
        {"fixture.graph.booking", Case::collaboration}, {"fixture.research.video", Case::research},
        {"fixture.drafts.outreach", Case::drafts},      {"fixture.approval.perplexity", Case::approval},
        {"fixture.diagnostics", Case::diagnostics},
    };
    const FixtureResultResolver resolver;
    // With the nine keys found below, this size leaves no room for a tenth payload that the table
    // does not know.
    EXPECT_EQ(FixtureResults::all().size(), 9);
    for (const auto& [key, kind] : expected) {
        const auto data = resolver.data(key);
        ASSERT_TRUE(data) << key.toStdString();
        EXPECT_EQ(data->kind(), kind) << key.toStdString();
    }
    // Lookup is by the exact key: another case, a space at either end, a shortened key and a
    // lengthened one find nothing.
    for (const QString miss : {"Fixture.metric.aws", " fixture.metric.aws", "fixture.metric.aws ", "fixture.metric", "",
                               "fixture.metric.aws.x"}) {
        EXPECT_FALSE(resolver.data(miss)) << miss.toStdString();
    }
    EXPECT_EQ(std::get<MetricData>(resolver.data("fixture.metric.aws")->payload).value, "$48.20");
    EXPECT_EQ(resolver.provenance(), DataProvenance::fixture());
    EXPECT_EQ(resolver.provenance().badge(), "Fixture data · not connected");
}

TEST(FixtureResultResolver, PayloadsAreCopiesWithTheListedContent) {
    const FixtureResultResolver resolver;
    auto changed = resolver.data("fixture.series.usage");
    // Empties the returned payload and then asks the resolver again: the seven points show that
    // the caller's change did not reach the stored sample.
    std::get<SeriesData>(changed->payload).points.clear();
    const SeriesData series = std::get<SeriesData>(resolver.data("fixture.series.usage")->payload);
    ASSERT_EQ(series.points.size(), 7);
    double sum = 0;
    for (const auto& point : series.points) {
        sum += point.y.value_or(0);
    }
    EXPECT_EQ(sum, 51);
    EXPECT_EQ(series.points.first().x, "Fri");
    EXPECT_EQ(series.points.last().x, "Thu");

    const PlanData plan = std::get<PlanData>(resolver.data("fixture.plan.tomorrow")->payload);
    EXPECT_EQ(plan.steps.at(2).dependsOn, QStringList({"s1", "s2"}));
    const DraftCarouselData drafts = std::get<DraftCarouselData>(resolver.data("fixture.drafts.outreach")->payload);
    EXPECT_TRUE(drafts.drafts.at(1).preview.endsWith(QChar(0x2026)));
    EXPECT_NE(drafts.drafts.at(0).recipient, drafts.drafts.at(1).recipient);
}

TEST(ResultFixtures, OperatorsSample) {
    const ResultContent content = ResultFixtures::operatorsContent();
    const TableData table = std::get<TableData>(content.data.value("dataset:operators").payload);
    ASSERT_EQ(table.rows.size(), 24);
    QMap<QString, int> statuses;
    // The expected counts add up to 8 + 10 + 6 = 24, the number of rows, and a row with a fourth
    // status would show as an extra key. operator[] starts an absent key at 0.
    for (const auto& row : table.rows) {
        ++statuses[row.cells.value("status")];
    }
    EXPECT_EQ(statuses, (QMap<QString, int>{{"Qualified", 8}, {"Needs verification", 10}, {"Out of scope", 6}}));
    // Rows count from 0 and operators from 01, so row 8 is operator 09.
    EXPECT_EQ(
        table.rows.at(8).cells,
        (QMap<QString, QString>{
            {"operator", "Example Operator 09"}, {"base", "Milan"}, {"fleet", "4"}, {"status", "Needs verification"}}));
    EXPECT_EQ(table.rows.last().id, "op-24");
    EXPECT_EQ(table.rows.last().cells.value("fleet"), "10");

    const auto validated =
        PresentationValidator::validate(*content.descriptor, ResultFixtures::operatorsRecord(), content.data);
    EXPECT_TRUE(validated.issues.isEmpty()) << validated.issues.join("; ").toStdString();
    ASSERT_EQ(validated.blocks.size(), 6u);
    for (const auto& block : validated.blocks) {
        EXPECT_EQ(block.status.value(), FixtureStatus::supported) << block.id().toStdString();
    }
    EXPECT_EQ(validated.actions.size(), 3);
    QStringList notch;
    for (const auto& block : validated.blocksFor(RenderSurface::notch)) {
        notch.append(block.id());
    }
    // Three blocks on a surface with a budget of 1: a headline and a warning or blocker status use
    // no slot, which leaves the one slot to summary.
    EXPECT_EQ(notch, QStringList({"headline", "verify", "summary"}));
}

TEST(ResultFixtures, LegalWeeklyAndUnknownSamplesValidate) {
    const ResultContent legal = ResultFixtures::legalContent();
    const auto legalChecked =
        PresentationValidator::validate(*legal.descriptor, ResultFixtures::legalRecord(), legal.data);
    EXPECT_EQ(legalChecked.blocks.size(), 3u);
    EXPECT_EQ(legalChecked.actions.size(), 1);
    EXPECT_TRUE(legalChecked.issues.isEmpty());

    const QList<ResultRecord> weekly = ResultFixtures::weeklyRecords();
    // w is both the place in the list, newest first, and the week index given to weeklyContent.
    // The two have to agree for a record to meet the data of its own week.
    for (int w = 0; w < weekly.size(); ++w) {
        const ResultContent content = ResultFixtures::weeklyContent(weekly[w], w);
        const auto checked = PresentationValidator::validate(*content.descriptor, weekly[w], content.data);
        EXPECT_EQ(checked.blocks.size(), 3u) << w;
        for (const auto& block : checked.blocks) {
            EXPECT_EQ(block.status.value(), FixtureStatus::supported) << w << block.id().toStdString();
        }
        ASSERT_EQ(checked.actions.size(), 1) << w;
        EXPECT_EQ(checked.actions.first().targetRef, "view:weekly-bookings");
        QStringList notch;
        for (const auto& block : checked.blocksFor(RenderSurface::notch)) {
            notch.append(block.id());
        }
        EXPECT_EQ(notch, QStringList({"headline", "total"})) << w;
    }

    const ResultContent unknown = ResultFixtures::unknownContent();
    const auto odd =
        PresentationValidator::validate(*unknown.descriptor, ResultFixtures::unknownRecord(), unknown.data);
    EXPECT_TRUE(odd.issues.isEmpty()) << odd.issues.join("; ").toStdString();
    EXPECT_FALSE(odd.rejected);
    ASSERT_EQ(odd.blocks.size(), 3u);
    // The three statuses side by side: a block that can be drawn, a kind the validator does not
    // know, kept under its received name, and a chart whose data is not there. None of them is an
    // issue or rejects, so a surface can still show the first.
    EXPECT_EQ(odd.blocks[0].status.value(), FixtureStatus::supported);
    EXPECT_EQ(odd.blocks[1].status, ValidatedPresentation::BlockStatus::unsupported("emissions_sankey"));
    EXPECT_EQ(odd.blocks[2].status, ValidatedPresentation::BlockStatus::missingData(BlockKind::chart));
    EXPECT_TRUE(odd.actions.isEmpty());
    // The lost actions are reported here while issues stays empty, so a caller that wants to know
    // about them has to read this list.
    EXPECT_EQ(odd.droppedActions, QStringList({"launch_rocket", "open_task"}));
    EXPECT_EQ(ResultKinds::groupTitle(ResultFixtures::unknownRecord().kind), "Other");
}

TEST(ResultFixtures, WeeklyReports) {
    const QList<ResultRecord> weekly = ResultFixtures::weeklyRecords();
    ASSERT_EQ(weekly.size(), 4);
    EXPECT_EQ(ids(weekly), QStringList({"fixture-weekly-0004", "fixture-weekly-0003", "fixture-weekly-0002",
                                        "fixture-weekly-0001"}));
    // The newest report is the revised one: at revision 2, unread, updated two hours after it was
    // created and called revised in its summary. The older three stay at revision 1 and are read.
    EXPECT_EQ(weekly[0].revision, 2);
    EXPECT_TRUE(weekly[0].isUnread());
    for (int w = 1; w < 4; ++w) {
        EXPECT_EQ(weekly[w].revision, 1);
        EXPECT_FALSE(weekly[w].isUnread());
    }
    EXPECT_EQ(weekly[0].createdAt, "2026-11-27T07:00:00Z");
    EXPECT_EQ(weekly[0].updatedAt, "2026-11-27T09:00:00Z");
    // Index 3 lies three weeks back: 27 November minus 21 days is 6 November, and week 48 minus 3
    // is week 45.
    EXPECT_EQ(weekly[3].createdAt, "2026-11-06T07:00:00Z");
    EXPECT_EQ(weekly[3].updatedAt, "2026-11-06T07:00:00Z");
    EXPECT_EQ(weekly[3].availability.value(), ResultAvailability::Case::cachedStale);
    EXPECT_EQ(weekly[3].seriesId, ResultFixtures::weeklySeries);

    const ResultContent newest = ResultFixtures::weeklyContent(weekly[0], 0);
    EXPECT_EQ(newest.title, "Weekly bookings · week 48");
    EXPECT_EQ(newest.shortSummary, "82 requests · revised");
    EXPECT_EQ(newest.descriptor->blocks[0].text, "82 booking requests · week 48");
    const SeriesData series = std::get<SeriesData>(newest.data.value("dataset:daily").payload);
    ASSERT_EQ(series.points.size(), 7);
    EXPECT_EQ(series.points[2].x, "Wed");
    // Wednesday has a point without a value. The gap is an absent y and not 0, which would read as
    // a day without requests.
    EXPECT_FALSE(series.points[2].y);
    EXPECT_EQ(std::get<MetricData>(newest.data.value("facts:total").payload).value, "82");

    const ResultContent oldest = ResultFixtures::weeklyContent(weekly[3], 3);
    EXPECT_EQ(oldest.title, "Weekly bookings · week 45");
    EXPECT_EQ(oldest.shortSummary, "60 requests");

    // Id and revision come from the record; the data from the week alone.
    ResultRecord other = weekly[1];
    // Takes the record at index 1 under another identity but asks for week 0, so record and index
    // point to different weeks. The data must equal that of the newest report: it follows the
    // index, while id and revision follow the record.
    other.resultId = QStringLiteral("elsewhere");
    other.revision = 7;
    const ResultContent copied = ResultFixtures::weeklyContent(other, 0);
    EXPECT_EQ(copied.resultId, "elsewhere");
    EXPECT_EQ(copied.descriptor->resultId, "elsewhere");
    EXPECT_EQ(copied.descriptor->revision, 7);
    EXPECT_EQ(copied.data, newest.data);
    // Week indexes outside 0…3 are taken as the nearest one.
    EXPECT_EQ(ResultFixtures::weeklyContent(weekly[3], 9), oldest);
    EXPECT_EQ(ResultFixtures::weeklyContent(weekly[0], -1), newest);
}

TEST(ResultFixtures, SamplesAreEqualOnEveryRead) {
    // Compares two separate calls. A value from the clock or a random source would differ between
    // them, and the written-out time below would not hold on another day.
    EXPECT_EQ(ResultFixtures::operatorsContent(), ResultFixtures::operatorsContent());
    EXPECT_EQ(ResultFixtures::unknownRecord(), ResultFixtures::unknownRecord());
    EXPECT_EQ(ResultFixtures::operatorsRecord().updatedAt, "2026-11-27T08:00:00Z");
}

TEST(FixtureProjectNames, CountTable) {
    EXPECT_EQ(Fixtures::projectNames(0), QStringList());
    EXPECT_EQ(Fixtures::projectNames(-3), QStringList());
    EXPECT_EQ(Fixtures::projectNames(2), QStringList({"Brackwell", "Square One"}));
    // The first three names are fixed. From the fourth on the name is made from the position, so
    // the numbering starts at 04. Padding to two digits is a minimum: 100 keeps its three.
    EXPECT_EQ(Fixtures::projectNames(5),
              QStringList({"Brackwell", "Square One", "Brackwell’s Crew", "Project 04", "Project 05"}));
    EXPECT_EQ(Fixtures::projectNames(100).last(), "Project 100");
}

TEST(DemoCatalog, CountsAndReceipts) {
    const ResultCatalog catalog = ResultFixtures::demoCatalog();
    EXPECT_EQ(catalog.records().size(), 56);
    EXPECT_EQ(catalog.content().size(), 56);
    // 53 and 2 come to 55, one less than the 56 records. The archived record looked up below is
    // missing from the ready and needsYou lists and present under all.
    EXPECT_EQ(catalog.counts(), (ResultCatalog::Counts{53, 2, 9, 56}));
    EXPECT_TRUE(catalog.records().value("fixture-bw-research-0002").receipt.pinned);
    const QString archived = QStringLiteral("fixture-bw-research-0005");
    for (const auto filter : {ResultCatalog::InboxFilter::ready, ResultCatalog::InboxFilter::needsYou}) {
        EXPECT_FALSE(ids(catalog.inboxRows(filter, {}, {})).contains(archived));
    }
    EXPECT_TRUE(ids(catalog.inboxRows(ResultCatalog::InboxFilter::all, {}, {})).contains(archived));
    EXPECT_EQ(catalog.content().value("fixture-bw-research-0027").title, "Legal research 07");
    EXPECT_EQ(catalog.content().value("fixture-sq-research-0017").title, "Production · 06");
    EXPECT_EQ(catalog.records().value("fixture-bw-research-0027").updatedAt, "2026-11-20T12:00:00Z");
    EXPECT_EQ(catalog.records().value("fixture-sq-research-0017").updatedAt, "2026-11-22T19:00:00Z");
    // crew alone finds one result, as the next check shows, so a hit on just some of the words in
    // this query does not suffice.
    EXPECT_EQ(
        ids(catalog.inboxRows(ResultCatalog::InboxFilter::all, "square one crew", ResultFixtures::projectNames())),
        QStringList());
    EXPECT_EQ(ids(catalog.inboxRows(ResultCatalog::InboxFilter::all, "crew", ResultFixtures::projectNames())),
              QStringList({"fixture-n8n-0001"}));

    // A second build must give equal records and content, so ids, times and receipts may not
    // depend on when or how often the catalogue is made.
    const ResultCatalog again = ResultFixtures::demoCatalog();
    EXPECT_EQ(again.records(), catalog.records());
    EXPECT_EQ(again.content(), catalog.content());
}

TEST(ScaleCatalog, GeneratedRecords) {
    const auto [catalog, names] = ResultFixtures::scaleCatalog(6, 2);
    EXPECT_EQ(names, (QHash<QString, QString>{{"p0", "Brackwell"}, {"p1", "Square One"}}));
    QStringList projects, titles, unread, verified;
    QList<qint64> revisions;
    for (int f = 0; f < 6; ++f) {
        // The number in an id is five digits wide; with four zeros written out this holds for f
        // from 0 to 9.
        const QString id = QStringLiteral("fixture-scale-0000%1").arg(f);
        const ResultRecord record = catalog.records().value(id);
        projects.append(*record.projectId);
        revisions.append(record.revision);
        titles.append(catalog.content().value(id).title);
        if (record.isUnread()) {
            unread.append(id.right(1));
        }
        if (record.verification == ResultVerification::verified) {
            verified.append(id.right(1));
        }
        EXPECT_EQ(record.state, f == 0 ? ResultState::partial : ResultState::ready);
        EXPECT_EQ(catalog.content().value(id).projectName, names.value(*record.projectId));
    }
    // The index drives each field by its own cycle. Projects alternate over two, revisions run 1,
    // 2, 3 and start again, and titles repeat after five kinds. Item 5 for instance gets p1,
    // revision 3 and Research, the kind of item 0.
    EXPECT_EQ(projects, QStringList({"p0", "p1", "p0", "p1", "p0", "p1"}));
    EXPECT_EQ(revisions, (QList<qint64>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(titles, QStringList({"Research 0", "Report 1", "Design 2", "Code 3", "File 4", "Research 5"}));
    EXPECT_EQ(unread, QStringList({"0", "5"}));
    EXPECT_EQ(verified, QStringList({"0", "4"}));
    EXPECT_EQ(catalog.counts(), (ResultCatalog::Counts{6, 0, 2, 6}));
    EXPECT_EQ(catalog.records().value("fixture-scale-00005").updatedAt, "2026-11-27T04:00:00Z");

    const auto [twice, twiceNames] = ResultFixtures::scaleCatalog(6, 2);
    EXPECT_EQ(twice.records(), catalog.records());
    EXPECT_EQ(twice.content(), catalog.content());
}

TEST(ScaleCatalog, EdgeSizes) {
    // The names depend on the number of projects alone and are made even when there are no
    // results.
    const auto [empty, three] = ResultFixtures::scaleCatalog(0, 3);
    EXPECT_TRUE(empty.records().isEmpty());
    EXPECT_EQ(three, (QHash<QString, QString>{{"p0", "Brackwell"}, {"p1", "Square One"}, {"p2", "Brackwell’s Crew"}}));

    // No projects to spread results over, or a negative size: nothing.
    const auto [none, noNames] = ResultFixtures::scaleCatalog(5, 0);
    // A remainder by 0 is undefined in C++, so this case must be settled before a project is
    // picked by remainder.
    EXPECT_TRUE(none.records().isEmpty());
    EXPECT_TRUE(noNames.isEmpty());
    const auto [negative, negativeNames] = ResultFixtures::scaleCatalog(-1, 2);
    EXPECT_TRUE(negative.records().isEmpty());
    EXPECT_EQ(negativeNames.size(), 2);

    // A negative number of projects: ids by the remainder, no names.
    const auto [signedProjects, signedNames] = ResultFixtures::scaleCatalog(3, -2);
    EXPECT_TRUE(signedNames.isEmpty());
    // In C++ the remainder takes the sign of the dividend: 1 % -2 is 1, which gives p1 and not a
    // negative number. The name table is empty, so the content has no project name to carry.
    EXPECT_EQ(signedProjects.records().value("fixture-scale-00001").projectId, "p1");
    EXPECT_EQ(signedProjects.content().value("fixture-scale-00001").projectName, std::nullopt);

    const auto [large, largeNames] = ResultFixtures::scaleCatalog(38, 3);
    // Item 37 is partial like item 0, and 36 is not. 38 results are the fewest that include item
    // 37, since the numbering starts at 0.
    EXPECT_EQ(large.records().value("fixture-scale-00037").state, ResultState::partial);
    EXPECT_EQ(large.records().value("fixture-scale-00036").state, ResultState::ready);
}

}  // namespace
