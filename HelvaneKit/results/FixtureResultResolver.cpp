/*
 * Builds a fixed set of sample result payloads and looks them up by reference. The longer payloads
 * have builder functions of their own, build() gathers everything under its keys, and all() keeps
 * the finished table for the life of the program. The resolver puts a reference into composed
 * form, searches that table and hands out a copy, so a caller cannot alter the shared samples.
 */
#include "HelvaneKit/results/FixtureResultResolver.h"

#include "HelvaneKit/text/Canonical.h"

using namespace Qt::StringLiterals;

namespace {

ResultData usageSeries() {
    const QStringList days{u"Fri"_s, u"Sat"_s, u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s};
    const QList<int> runs{6, 3, 2, 9, 12, 8, 11};
    QList<SeriesData::Point> points;
    // Pairs the two lists by position, Fri with 6 through to Thu with 11. The loop is bounded by
    // days alone, so runs must have at least as many entries or the index goes past its end.
    for (qsizetype i = 0; i < days.size(); ++i) {
        points.append(SeriesData::Point(days[i], double(runs[i]), QString()));
    }
    return {SeriesData(u"Agent runs · last 7 days"_s, u"runs"_s, SeriesData::Style::bar, points, u"fixture"_s,
                       u"Fixture data"_s)};
}

// The third step lists s1 and s2 as the steps it waits for, which is why its state is
// waitingForDependency while the others are scheduled. Renaming either id means changing that list
// too.
ResultData tomorrowPlan() {
    using Step = PlanData::Step;
    return {PlanData(
        u"plan-fixture"_s, 1, u"Tomorrow · Brackwell"_s,
        {Step(u"s1"_s, u"Payment validation"_s, u"You"_s, ProviderKind::claude, u"09:00"_s, TaskState::scheduled, {}),
         Step(u"s2"_s, u"Operator API review"_s, u"Morlan"_s, ProviderKind::codex, u"09:00"_s, TaskState::scheduled,
              {}),
         Step(u"s3"_s, u"Integration tests"_s, u"Founder AWS runner"_s, ProviderKind::fake, u"after 1, 2"_s,
              TaskState::waitingForDependency, {u"s1"_s, u"s2"_s})},
        u"3 tasks · estimated cost unknown"_s)};
}

// Edges refer to nodes by id: a is joined to c, and both b and c to d, the node that waits for a
// dependency. A renamed node needs its edges changed with it.
ResultData bookingGraph() {
    using Node = CollaborationGraph::Node;
    using Edge = CollaborationGraph::Edge;
    return {CollaborationGraph(
        {Node(u"a"_s, u"Your Claude"_s, u"Booking UI"_s, ProviderKind::claude, TaskState::running),
         Node(u"b"_s, u"Morlan’s Codex"_s, u"Operator API"_s, ProviderKind::codex, TaskState::running),
         Node(u"c"_s, u"Visual QA"_s, u"Mobile checks"_s, ProviderKind::gemini, TaskState::queued),
         Node(u"d"_s, u"Integrator"_s, u"Merge queue"_s, ProviderKind::fake, TaskState::waitingForDependency)},
        {Edge(u"a"_s, u"c"_s), Edge(u"b"_s, u"d"_s), Edge(u"c"_s, u"d"_s)})};
}

ResultData videoResearch() {
    using Source = ResearchData::Source;
    return {ResearchData(
        u"Public video production trends"_s,
        u"Short-form vertical video keeps growing; production teams are consolidating edit and review tools."_s,
        {u"Vertical-first formats dominate new channel launches"_s, u"Review cycles shorten with shared timelines"_s},
        {Source(u"1"_s, u"Example source A"_s, u"Fixture publisher"_s, u"27 Nov"_s, false),
         Source(u"2"_s, u"Example source B"_s, u"Fixture publisher"_s, u"27 Nov"_s, false)},
        u"Shared capability · Brackwell (fixture)"_s)};
}

// The total of 50 is given on its own and is not the length of the list, which holds three
// samples. Only the first is marked reviewed, and the closing false leaves sendAuthorized off, so
// the batch still needs an approval before sending.
ResultData outreachDrafts() {
    using Draft = DraftCarouselData::Draft;
    const QString subject = u"Partnership opportunity"_s;
    const QString shortened = u"Hello, we're expanding our operator network…"_s;
    return {DraftCarouselData(
        u"Email draft"_s, 50,
        {Draft(u"d1"_s, u"Northwind Charter"_s, subject,
               u"Hello, we're expanding our operator network and would love to explore a partnership with your team."_s,
               true),
         Draft(u"d2"_s, u"Bluewater Air Partners"_s, subject, shortened, false),
         Draft(u"d3"_s, u"Alderjet Aviation"_s, subject, shortened, false)},
        false)};
}

ResultData perplexityApproval() {
    return {ApprovalCardData(u"ap-fixture"_s, ApprovalCardData::Kind::payment, u"Research API access"_s,
                             u"Perplexity (example)"_s, 2000, u"USD"_s, u"Monthly"_s, u"AI Operations · •••• 0000"_s,
                             u"Brackwell · research profile"_s, u"27 Nov 09:12"_s, u"27 Nov 21:12"_s, 3, true)};
}

// A repeated key would silently replace the earlier payload, so each key must be different. Keys
// must also be in composed form, because the resolver composes a reference before searching for
// it.
QHash<QString, ResultData> build() {
    QHash<QString, ResultData> all;
    all.reserve(9);
    all.insert(u"fixture.metric.aws"_s, {MetricData(u"AWS spend · month to date"_s, u"$48.20"_s, u"+$3.10 today"_s,
                                                    u"Fixture · not Cost Explorer"_s)});
    all.insert(u"fixture.series.usage"_s, usageSeries());
    all.insert(u"fixture.qa.booking"_s, {BeforeAfterData(std::nullopt, std::nullopt, u"390×844 @3x"_s, u"0000000"_s,
                                                         u"WebKit · emulated iPhone viewport"_s, true, 14, 15)});
    all.insert(u"fixture.plan.tomorrow"_s, tomorrowPlan());
    all.insert(u"fixture.graph.booking"_s, bookingGraph());
    all.insert(u"fixture.research.video"_s, videoResearch());
    all.insert(u"fixture.drafts.outreach"_s, outreachDrafts());
    all.insert(u"fixture.approval.perplexity"_s, perplexityApproval());
    all.insert(
        u"fixture.diagnostics"_s,
        {DiagnosticsData({u"turn.started attempt=…a1 epoch=4"_s, u"tool.started name=test-runner"_s,
                          u"tool.completed exit=0 duration=41s"_s, u"artifact.ready kind=screenshot sha256=…9f"_s},
                         true)});
    return all;
}

}  // namespace

// The local static is filled once, even if several threads make the first call together, and
// callers share the one table by reference.
const QHash<QString, ResultData>& FixtureResults::all() {
    static const QHash<QString, ResultData> table = build();
    return table;
}

std::optional<ResultData> FixtureResultResolver::data(const QString& reference) const {
    const auto& table = FixtureResults::all();
    const auto found = table.constFind(Canonical::composed(reference));
    // An unknown reference gives no payload at all, which a caller can tell apart from a payload
    // with empty fields.
    if (found == table.constEnd()) {
        return std::nullopt;
    }
    return *found;
}
