/*
 * Builds the sample results, records and contents separately, from fixed values and times counted
 * from one base time, so repeated calls give equal results. A content joins a descriptor with a
 * payload map: a block names its payload by a reference, which must be spelled like the map key
 * for the payload to be found. The record and content of one sample have to agree on id and
 * revision. The single samples repeat both by hand, while weeklyContent reads them from the record
 * it is given.
 */
#include "HelvaneKit/results/ResultFixtures.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString brackwell = u"brackwell"_s;
const QString brackwellName = u"Brackwell"_s;
const QString self = u"result:self"_s;

// Sets what the single samples share: ready, no series, default availability and receipt, and one
// time for both created and updated. The weekly records differ in these, so they call the
// constructor directly.
ResultRecord sample(const QString& id, qint64 revision, const QString& projectId, std::optional<QString> taskId,
                    const QString& kind, ResultVerification verification, qint64 hours) {
    const QString time = ResultFixtures::timestamp(hours);
    return ResultRecord(id, revision, projectId, std::move(taskId), kind, ResultState::ready, verification,
                        ResultAvailability(), std::nullopt, time, time, ResultReceipt{});
}

// Callers pass the id and revision of the content that will hold the descriptor; nothing here
// compares them.
PresentationDescriptor descriptor(const QString& resultId, qint64 revision, std::vector<DescriptorBlock> blocks,
                                  std::vector<DescriptorAction> actions) {
    return PresentationDescriptor(1, resultId, revision, u"stack"_s, std::move(blocks), std::move(actions));
}

// The parameter type makes the variant hold a list of sources, the citations case, so callers can
// pass a plain braced list.
ResultData citations(QList<ResearchData::Source> sources) {
    return {std::move(sources)};
}

// Splits 24 rows by index: 0 to 7 qualified, 8 to 17 needing verification, 18 to 23 out of scope.
// That gives the 8, 10 and 6 which operatorsData and operatorsContent write out as text and
// figures, so a change to the split has to be carried over there.
TableData operatorsTable() {
    const std::array<QString, 6> bases{u"Geneva"_s, u"Nice"_s, u"Milan"_s, u"Vienna"_s, u"Munich"_s, u"Paris"_s};
    QList<TableData::Row> rows;
    for (int i = 0; i < 24; ++i) {
        // Numbers rows from 01 to 24; the id and the operator name share it.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
        const QString status = i < 8 ? u"Qualified"_s : (i < 18 ? u"Needs verification"_s : u"Out of scope"_s);
        // The cell keys repeat the column keys below and must stay spelled alike. Bases repeat
        // every six rows, and the fleet formula gives repeatable values from 3 to 13: i = 5 gives
        // 35 % 11 + 3 = 5.
        rows.append(TableData::Row(u"op-"_s + n, {{u"operator"_s, u"Example Operator "_s + n},
                                                  {u"base"_s, bases[size_t(i % 6)]},
                                                  {u"fleet"_s, QString::number((7 * i) % 11 + 3)},
                                                  {u"status"_s, status}}));
    }
    // The 24 is written by hand and equals the number of rows built by the loop.
    return TableData(u"Shortlist"_s,
                     {TableData::Column(u"operator"_s, u"Operator"_s, std::nullopt),
                      TableData::Column(u"base"_s, u"Base"_s, std::nullopt),
                      TableData::Column(u"fleet"_s, u"Fleet"_s, u"aircraft"_s),
                      TableData::Column(u"status"_s, u"Status"_s, std::nullopt)},
                     rows, 24, u"Fixture dataset"_s);
}

// Supplies a payload for each of the five references used by the blocks in operatorsContent.
QMap<QString, ResultData> operatorsData() {
    const auto figure = [](const QString& label, const QString& value) {
        return MetricData(label, value, std::nullopt, u"Fixture"_s);
    };
    // The bars restate the row split of operatorsTable as fixed numbers, 8 + 10 + 6 = 24; they
    // aren't counted from the rows.
    SeriesData counts(u"Qualification status"_s, u"operators"_s, SeriesData::Style::bar,
                      {SeriesData::Point(u"Qualified"_s, 8.0, {}), SeriesData::Point(u"Need verification"_s, 10.0, {}),
                       SeriesData::Point(u"Out of scope"_s, 6.0, {})},
                      u"fixture"_s, u"Fixture dataset · 24 operators"_s);
    counts.xLabel = u"Status"_s;
    counts.yLabel = u"Operators"_s;
    using Source = ResearchData::Source;
    const QString publisher = u"Fixture source"_s;
    // The summary names its list type so that the payload becomes a metric group; a lone
    // MetricData would be a different case and never equal to it.
    return {
        {u"facts:summary"_s,
         {QList<MetricData>{figure(u"Found"_s, u"24"_s), figure(u"Qualified"_s, u"8"_s),
                            figure(u"Need verification"_s, u"10"_s), figure(u"Out of scope"_s, u"6"_s)}}},
        {u"facts:verification"_s,
         {StatusData(u"10 operators need verification"_s,
                     u"Licences not yet confirmed. Verify before any outreach."_s)}},
        {u"dataset:qualification_counts"_s, {counts}},
        {u"dataset:operators"_s, {operatorsTable()}},
        {u"evidence:all"_s,
         citations({Source(u"s1"_s, u"Example operator registry"_s, publisher, u"27 Nov 08:10"_s, true),
                    Source(u"s2"_s, u"Example licence lookup"_s, publisher, u"27 Nov 08:14"_s, false),
                    Source(u"s3"_s, u"Example fleet listing"_s, publisher, u"27 Nov 08:20"_s, false)})},
    };
}

// Daily booking requests per week index, Monday to Sunday; none is a day
// without data.
const std::array<std::array<std::optional<int>, 7>, 4> weeklyValues{{
    {12, 15, std::nullopt, 18, 21, 9, 7},
    {10, 11, 13, 12, 16, 8, 6},
    {9, 12, 11, 14, 13, 7, 5},
    {8, 9, 10, 11, 12, 6, 4},
}};

}  // namespace

// Reads no clock, so the samples don't age. Negative hours go back: -2 gives 07:00 UTC on the base
// day. The base is built once, on the first call.
QString ResultFixtures::timestamp(qint64 hoursFromBase) {
    static const QDateTime base(QDate(2026, 11, 27), QTime(9, 0), Qt::UTC);
    return base.addSecs(hoursFromBase * 3600).toString(Qt::ISODate);
}

// Id and revision must stay those written in operatorsContent, since the two are built apart.
ResultRecord ResultFixtures::operatorsRecord() {
    ResultRecord record =
        sample(operatorsId, 1, brackwell, u"task-fixture-ops"_s, u"research"_s, ResultVerification::partial, -1);
    return record;
}

// Unverified here agrees with the word in the summary of legalContent.
ResultRecord ResultFixtures::legalRecord() {
    return sample(legalId, 1, brackwell, u"task-fixture-legal"_s, u"research"_s, ResultVerification::unverified, -5);
}

// The kind is free text, so one that no other sample uses is stored like the rest. This sample
// also has no task.
ResultRecord ResultFixtures::unknownRecord() {
    return sample(unknownId, 1, u"square-one"_s, std::nullopt, u"flight_emissions"_s, ResultVerification::unverified,
                  -3);
}

// The headline block carries its own text and no reference; the other five each point to a key of
// operatorsData. The counts in the summary, headline and log are literals that repeat the table's
// split.
ResultContent ResultFixtures::operatorsContent() {
    return ResultContent(
        operatorsId, 1, u"European charter operators"_s, u"24 operators found · 8 qualified"_s, brackwellName,
        {Facet(Facet::Dimension::topic, u"operators"_s, u"Operators"_s),
         Facet(Facet::Dimension::region, u"eu"_s, u"Europe"_s)},
        u"27 Nov 2026 08:20"_s,
        descriptor(operatorsId, 1,
                   {DescriptorBlock(u"headline"_s, u"headline"_s, std::nullopt, std::nullopt, std::nullopt,
                                    u"24 operators found · 8 qualified"_s),
                    DescriptorBlock(u"verify"_s, u"status"_s, u"warning"_s, u"facts:verification"_s),
                    DescriptorBlock(u"summary"_s, u"metric_group"_s, std::nullopt, u"facts:summary"_s),
                    DescriptorBlock(u"qualifications"_s, u"chart"_s, u"bar"_s, u"dataset:qualification_counts"_s),
                    DescriptorBlock(u"shortlist"_s, u"table"_s, std::nullopt, u"dataset:operators"_s, 3),
                    DescriptorBlock(u"sources"_s, u"citations"_s, std::nullopt, u"evidence:all"_s)},
                   {DescriptorAction(u"open_artifact"_s, u"artifact:shortlist"_s),
                    DescriptorAction(u"request_revision"_s, self), DescriptorAction(u"pin"_s, self)}),
        operatorsData(),
        {u"task.started attempt=…f3 epoch=2"_s, u"tool.completed name=search results=24"_s,
         u"validation qualified=8 unverified=10 excluded=6"_s, u"result.published r1"_s});
}

ResultContent ResultFixtures::legalContent() {
    using Source = ResearchData::Source;
    const QString publisher = u"Fixture source"_s;
    // The three points in the second list are the "3 obligations" of the summary and headline,
    // which are written by hand and have to follow if a point is added.
    const NarrativeData findings(
        u"EU · as of 27 Nov 2026"_s,
        {u"Marketplaces that arrange charter flights generally need to show the operating carrier clearly before "
         u"booking."_s},
        {u"Operating carrier must be disclosed before payment"_s, u"Broker role must be stated in terms"_s,
         u"Passenger rights depend on the operator, not the marketplace"_s},
        {u"Country-specific broker licensing not reviewed"_s, u"Needs review by qualified counsel"_s});
    // Both references, facts:findings and evidence:legal, are filled by the map at the end. The
    // log is empty.
    return ResultContent(
        legalId, 1, u"EU requirements for charter marketplaces"_s,
        u"3 obligations · unverified · needs counsel review"_s, brackwellName,
        {Facet(Facet::Dimension::topic, u"legal"_s, u"Legal"_s)}, u"27 Nov 2026"_s,
        descriptor(legalId, 1,
                   {DescriptorBlock(u"headline"_s, u"headline"_s, std::nullopt, std::nullopt, std::nullopt,
                                    u"3 obligations for a charter marketplace"_s),
                    DescriptorBlock(u"findings"_s, u"findings"_s, std::nullopt, u"facts:findings"_s),
                    DescriptorBlock(u"sources"_s, u"citations"_s, std::nullopt, u"evidence:legal"_s)},
                   {DescriptorAction(u"request_revision"_s, self)}),
        {{u"facts:findings"_s, {findings}},
         {u"evidence:legal"_s,
          citations({Source(u"l1"_s, u"Example regulation summary"_s, publisher, u"27 Nov 04:02"_s, false),
                     Source(u"l2"_s, u"Example guidance note"_s, publisher, u"27 Nov 04:05"_s, false)})}},
        {});
}

// The payload map is empty, so the trend block's reference leads to no payload, while the first
// two blocks carry their own text. The only facet is a custom one, so topic() returns none for
// this content.
ResultContent ResultFixtures::unknownContent() {
    return ResultContent(
        unknownId, 1, u"Flight emissions comparison"_s, u"3 routes compared"_s, u"Square One"_s,
        {Facet(Facet::Dimension::custom, u"emissions"_s, u"Emissions"_s)}, std::nullopt,
        descriptor(unknownId, 1,
                   {DescriptorBlock(u"headline"_s, u"headline"_s, std::nullopt, std::nullopt, std::nullopt,
                                    u"Emissions comparison for 3 routes"_s),
                    DescriptorBlock(u"sankey"_s, u"emissions_sankey"_s, std::nullopt, std::nullopt, std::nullopt,
                                    u"Route A 2.1 t · Route B 1.7 t · Route C 2.4 t (CO₂e, fixture)"_s),
                    DescriptorBlock(u"trend"_s, u"chart"_s, u"line"_s, u"dataset:missing"_s)},
                   {DescriptorAction(u"launch_rocket"_s, self),
                    DescriptorAction(u"open_task"_s, u"https://tasks.example.com/fixture-unknown-0001"_s)}),
        {}, {});
}

// Lists four weeks, newest first, all with the same task, series and receipt values. Ids count the
// other way: w = 0 is fixture-weekly-0004 and w = 3 is fixture-weekly-0001.
QList<ResultRecord> ResultFixtures::weeklyRecords() {
    QList<ResultRecord> records;
    for (int w = 0; w < 4; ++w) {
        // A week is 168 hours, so w = 1 lies 170 hours before the base time.
        const qint64 created = -(168 * w + 2);
        // Only the newest week is at revision 2, and it alone is updated later than created, at
        // the base time itself. The oldest is the one marked as a stale cached copy.
        ResultRecord record(
            QStringLiteral("fixture-weekly-%1").arg(4 - w, 4, 10, QChar(u'0')), w == 0 ? 2 : 1, brackwell,
            u"task-fixture-weekly"_s, u"report"_s, ResultState::ready, ResultVerification::verified,
            w == 3 ? ResultAvailability::Case::cachedStale : ResultAvailability::Case::available, weeklySeries,
            timestamp(created), timestamp(w == 0 ? 0 : created), ResultReceipt{1, false, false, std::nullopt});
        records.append(std::move(record));
    }
    return records;
}

// The week must be the record's position in weeklyRecords: id and revision come from the record,
// the figures from the index, and a mismatch goes unnoticed.
ResultContent ResultFixtures::weeklyContent(const ResultRecord& record, int week) {
    // Keeps the index inside the four rows of weeklyValues; week 9 uses the last row and a
    // negative one the first.
    const int w = std::clamp(week, 0, 3);
    // Counts down with age, from 48 for the newest week to 45 for the oldest.
    const QString number = QString::number(48 - w);
    const std::array<QString, 7> days{u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s};
    QList<SeriesData::Point> points;
    int total = 0;
    for (size_t day = 0; day < days.size(); ++day) {
        const std::optional<int> value = weeklyValues[size_t(w)][day];
        // A day without data adds nothing to the total but still becomes a point without a value,
        // so it remains distinct from a day with zero requests. The newest week sums to 12 + 15 +
        // 18 + 21 + 9 + 7 = 82 over six days.
        total += value.value_or(0);
        points.append(SeriesData::Point(days[day], value ? std::optional<double>(*value) : std::nullopt, {}));
    }
    // The note about Wednesday depends on the week index, not on the data, so it must change
    // together with the gap in the first row of weeklyValues. The same goes for the metric's note
    // below.
    SeriesData series(u"Booking requests per day"_s, u"requests"_s, SeriesData::Style::bar, points, u"fixture"_s,
                      w == 0 ? u"Fixture · Wed missing (source outage)"_s : u"Fixture"_s);
    series.xLabel = u"Day"_s;
    series.yLabel = u"Requests"_s;
    series.dateRange = u"Week "_s + number;
    const QString totalText = QString::number(total);
    const MetricData figure(u"Requests"_s, totalText, w == 0 ? std::optional<QString>(u"Wed missing"_s) : std::nullopt,
                            u"Fixture"_s);
    // One total feeds the summary, headline and metric, so they can't drift apart. The word
    // "revised" is tied to week 0, the week that weeklyRecords puts at revision 2. The two map
    // keys match the references of the total and daily blocks.
    return ResultContent(record.resultId, record.revision, u"Weekly bookings · week "_s + number,
                         totalText + u" requests"_s + (w == 0 ? u" · revised"_s : QString()), brackwellName,
                         {Facet(Facet::Dimension::topic, u"bookings"_s, u"Bookings"_s)}, u"Week "_s + number,
                         descriptor(record.resultId, record.revision,
                                    {DescriptorBlock(u"headline"_s, u"headline"_s, std::nullopt, std::nullopt,
                                                     std::nullopt, totalText + u" booking requests · week "_s + number),
                                     DescriptorBlock(u"total"_s, u"metric"_s, std::nullopt, u"facts:total"_s),
                                     DescriptorBlock(u"daily"_s, u"chart"_s, u"bar"_s, u"dataset:daily"_s)},
                                    {DescriptorAction(u"refresh_view"_s, u"view:weekly-bookings"_s)}),
                         {{u"facts:total"_s, {figure}}, {u"dataset:daily"_s, {series}}}, {});
}
