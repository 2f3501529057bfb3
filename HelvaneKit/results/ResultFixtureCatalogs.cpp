// The demonstration catalogue and the generated catalogues, built through
// the catalogue's own operations from the sample results and constants.

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/ResultFixtures.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The id and label of a topic facet; the generators below pick one by remainder.
struct Topic {
    QString valueId;
    QString label;
};

// A generated result of the demonstration catalogue: revision 1, no task,
// no series, created when updated, default receipt unless changed.
ResultRecord generated(const QString& id, const QString& projectId, const QString& kind, ResultState state,
                       ResultVerification verification, ResultAvailability availability, qint64 hours) {
    const QString time = ResultFixtures::timestamp(hours);
    return ResultRecord(id, 1, projectId, std::nullopt, kind, state, verification, availability, std::nullopt, time,
                        time, ResultReceipt{});
}

// Takes id and revision from the record, so the two can't disagree. The data date, descriptor,
// payloads and log stay empty.
ResultContent shown(const ResultRecord& record, const QString& title, const QString& summary,
                    const QString& projectName, QList<Facet> facets) {
    return ResultContent(record.resultId, record.revision, title, summary, projectName, std::move(facets), std::nullopt,
                         std::nullopt, {}, {});
}

// Record first, then its content, the order scaleCatalog follows too. Callers pass content with
// the record's own id and revision.
void add(ResultCatalog& catalog, const ResultRecord& record, const ResultContent& content) {
    catalog.upsert(record);
    catalog.setContent(content);
}

// Pads with zeros up to the given width but never cuts: 7 at width 4 gives 0007, and 12345 keeps
// its five digits. An empty prefix leaves the bare number.
QString numbered(const QString& prefix, qint64 number, int digits) {
    return prefix + QStringLiteral("%1").arg(number, digits, 10, QChar(u'0'));
}

// Everything is derived from i, so each call adds the same 28 results. The four topics take turns
// and are numbered separately: i = 9 picks topic 9 % 4 = 1, Market, with number 9 / 4 + 1 = 3,
// titled "Market research 03".
void addBrackwellResearch(ResultCatalog& catalog) {
    const std::array<Topic, 4> topics{{{u"operators"_s, u"Operators"_s},
                                       {u"market"_s, u"Market"_s},
                                       {u"competitors"_s, u"Competitors"_s},
                                       {u"legal"_s, u"Legal"_s}}};
    for (int i = 0; i < 28; ++i) {
        // Every third result is verified, starting with the first. Times step back five hours
        // each, from 30 hours before the base time at i = 0 to 165 at i = 27.
        ResultRecord record =
            generated(numbered(u"fixture-bw-research-"_s, i, 4), u"brackwell"_s, u"research"_s, ResultState::ready,
                      i % 3 == 0 ? ResultVerification::verified : ResultVerification::unverified, ResultAvailability(),
                      -(30 + 5 * i));
        // Equals the revision that generated gives, so the receipt is level with the record.
        // Exactly one result is pinned and another one archived.
        record.receipt.lastReadRevision = 1;
        record.receipt.pinned = i == 2;
        record.receipt.archived = i == 5;
        const Topic& topic = topics[size_t(i % 4)];
        add(catalog, record,
            shown(record, topic.label + u" research "_s + numbered({}, i / 4 + 1, 2),
                  topic.label + u" · fixture summary"_s, u"Brackwell"_s,
                  {Facet(Facet::Dimension::topic, topic.valueId, topic.label)}));
    }
}

// Adds 18 results over three topics: j = 7 picks topic 7 % 3 = 1 and number 7 / 3 + 1 = 3, titled
// "Audience · 03", 50 hours before the base time.
void addSquareOneResults(ResultCatalog& catalog) {
    const std::array<Topic, 3> topics{
        {{u"episodes"_s, u"Episode ideas"_s}, {u"audience"_s, u"Audience"_s}, {u"production"_s, u"Production"_s}}};
    for (int j = 0; j < 18; ++j) {
        // Results 0, 5, 10 and 15 are of kind design although their ids say research, so the kind
        // can't be read off the id. Only j = 3 has an unavailable origin.
        ResultRecord record = generated(
            numbered(u"fixture-sq-research-"_s, j, 4), u"square-one"_s, j % 5 == 0 ? u"design"_s : u"research"_s,
            ResultState::ready, ResultVerification::unverified,
            j == 3 ? ResultAvailability::Case::originUnavailable : ResultAvailability::Case::available, -(8 + 6 * j));
        // The first two, which are also the newest, keep the default receipt; the other 16 are
        // marked read at their only revision.
        if (j >= 2) {
            record.receipt.lastReadRevision = 1;
        }
        const Topic& topic = topics[size_t(j % 3)];
        add(catalog, record,
            shown(record, topic.label + u" · "_s + numbered({}, j / 3 + 1, 2), topic.label + u" · fixture"_s,
                  u"Square One"_s, {Facet(Facet::Dimension::topic, topic.valueId, topic.label)}));
    }
}

// Three results with differing states: ready, failed and partial. Their facet lists are empty, so
// no facet query matches them, while kind, project and state queries can.
void addSingles(ResultCatalog& catalog) {
    const ResultRecord approval =
        generated(u"fixture-approval-0001"_s, u"brackwell"_s, u"approval"_s, ResultState::ready,
                  ResultVerification::unverified, ResultAvailability(), 0);
    add(catalog, approval,
        shown(approval, u"Research API access"_s, u"Approval needed · $20.00 monthly"_s, u"Brackwell"_s, {}));
    const ResultRecord automation =
        generated(u"fixture-n8n-0001"_s, u"brackwell-crew"_s, u"automation"_s, ResultState::failed,
                  ResultVerification::failed, ResultAvailability(), -2);
    add(catalog, automation,
        shown(automation, u"Lead sync workflow failed"_s, u"Node “CRM upsert” · 401"_s, u"Brackwell’s Crew"_s, {}));
    const ResultRecord check = generated(u"fixture-partial-0001"_s, u"square-one"_s, u"qa"_s, ResultState::partial,
                                         ResultVerification::partial, ResultAvailability::Case::pendingUpload, 0);
    add(catalog, check,
        shown(check, u"Episode page visual QA"_s, u"9 of 15 checks so far · still running"_s, u"Square One"_s, {}));
}

// Parallel to scaleTitles: one index, f % 5, reads both. A new kind needs a title at the same
// position and a new divisor in scaleCatalog.
const std::array<QString, 5> scaleKinds{u"research"_s, u"report"_s, u"design"_s, u"code"_s, u"file"_s};
const std::array<QString, 5> scaleTitles{u"Research "_s, u"Report "_s, u"Design "_s, u"Code "_s, u"File "_s};

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// content builders spell the names out themselves, so a rename has to be made there as well.
const QHash<QString, QString>& ResultFixtures::projectNames() {
    static const QHash<QString, QString> names{{u"brackwell"_s, u"Brackwell"_s},
                                               {u"square-one"_s, u"Square One"_s},
                                               {u"brackwell-crew"_s, u"Brackwell’s Crew"_s}};
    return names;
}

// Adds the seven sample results first, then 28 + 18 + 3 generated ones, 56 in all.
ResultCatalog ResultFixtures::demoCatalog() {
    ResultCatalog catalog;
    add(catalog, operatorsRecord(), operatorsContent());
    add(catalog, legalRecord(), legalContent());
    const QList<ResultRecord> weekly = weeklyRecords();
    // The position in the list doubles as the week index, from which weeklyContent picks its
    // figures, so the order of weeklyRecords matters.
    for (int w = 0; w < weekly.size(); ++w) {
        add(catalog, weekly[w], weeklyContent(weekly[w], w));
    }
    add(catalog, unknownRecord(), unknownContent());
    addBrackwellResearch(catalog);
    addSquareOneResults(catalog);
    addSingles(catalog);
    return catalog;
}

// Fills a catalogue of any size by plain arithmetic on the result number, so equal arguments give
// equal records. The names are returned even when there are no results.
std::pair<ResultCatalog, QHash<QString, QString>> ResultFixtures::scaleCatalog(qint64 results, qint64 projects) {
    QHash<QString, QString> names;
    // Clamped before the cast to int, so a negative count becomes 0 and a huge one stops at
    // 1048576.
    const QStringList projectNames = Fixtures::projectNames(int(std::clamp<qint64>(projects, 0, 1 << 20)));
    for (qsizetype i = 0; i < projectNames.size(); ++i) {
        names.insert(u"p"_s + QString::number(i), projectNames[i]);
    }
    ResultCatalog catalog;
    // Zero projects has to stop here, because f % projects below would divide by zero. A negative
    // count goes on.
    if (results <= 0 || projects == 0) {
        return {catalog, names};
    }
    // The divisors 3, 5, 4 and 37 share no factor, so revision, kind, verification and state run
    // through all their combinations every 2220 results. For f = 7: revision 2, kind design,
    // unverified, ready, seven hours before the base time, titled "Design 7".
    for (qint64 f = 0; f < results; ++f) {
        const qint64 revision = f % 3 + 1;
        const QString time = timestamp(-f);
        const size_t kind = size_t(f % 5);
        // C++ remainders keep the sign of f, as the ids of a negative count of
        // projects expect.
        const QString projectId = u"p"_s + QString::number(f % projects);
        ResultReceipt receipt;
        // Uses the same divisor as the kind, so the results without a last read revision are
        // exactly those of kind research.
        if (f % 5 != 0) {
            receipt.lastReadRevision = revision;
        }
        const ResultRecord record(numbered(u"fixture-scale-"_s, f, 5), revision, projectId, std::nullopt,
                                  scaleKinds[kind], f % 37 == 0 ? ResultState::partial : ResultState::ready,
                                  f % 4 == 0 ? ResultVerification::verified : ResultVerification::unverified,
                                  ResultAvailability(), std::nullopt, time, time, receipt);
        catalog.upsert(record);
        // A project id that names doesn't hold, possible with a negative or clamped count, leaves
        // the project name unset.
        const auto name = names.constFind(projectId);
        catalog.setContent(ResultContent(record.resultId, revision, scaleTitles[kind] + QString::number(f),
                                         u"Fixture"_s,
                                         name == names.constEnd() ? std::nullopt : std::optional<QString>(*name), {},
                                         std::nullopt, std::nullopt, {}, {}));
    }
    return {catalog, names};
}
