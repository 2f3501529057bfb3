// The notch's modes with their sizes, corners, motions and focus rule; the
// callbacks record with its defaults and its copy with result callbacks;
// and the ready results of the sample catalogue and of catalogues written
// through their own operations: pinned first, then the latest update as an
// instant, then the greatest id, cut to three, and the arrival.

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/shell/MediaState.h"
#include "HelvaneUI/shell/NotchActions.h"
#include "HelvaneUI/shell/NotchMode.h"
#include "HelvaneUI/shell/NotchResults.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The one time text fills both time arguments, and the defaults give a ready, verified research
// result. A test names only the id, the time and the property that should change how the record is
// listed.
ResultRecord readyRecord(const QString& id, const QString& updatedAt, const QString& kind = u"research"_s,
                         ResultState state = ResultState::ready) {
    return ResultRecord(id, 1, u"p1"_s, std::nullopt, kind, state, ResultVerification::verified, ResultAvailability(),
                        std::nullopt, updatedAt, updatedAt, ResultReceipt{});
}

// The id and revision are copied from the record, so the content belongs to exactly the revision
// that was put in.
ResultContent contentOf(const ResultRecord& record) {
    return ResultContent(record.resultId, record.revision, u"Title "_s + record.resultId, u"Summary"_s, u"One"_s, {},
                         std::nullopt, std::nullopt, {}, {});
}

// A catalogue holding the records, each with its content.
ResultCatalog catalogueOf(const QList<ResultRecord>& records) {
    // Since each record gets content here, each id passed in can also arrive. A test that needs a
    // record without content has to call upsert by itself.
    ResultCatalog catalog;
    for (const ResultRecord& record : records) {
        catalog.upsert(record);
        catalog.setContent(contentOf(record));
    }
    return catalog;
}

// The rows are read in their listed order, so one comparison checks the order, the cut to three
// and which results were left out.
QStringList idsOf(const NotchResults& results) {
    QStringList ids;
    for (const ResultCatalog::InboxRow& row : results.rows) {
        ids.append(row.id());
    }
    return ids;
}

}  // namespace

// One row per mode, in the order of allCases(), because the loop below reads both lists with the
// same index. Sizes are width by height.
TEST(NotchModes, TheTableOfSizesCornersMotionsAndFocus) {
    struct Row {
        NotchMode mode;
        const char* raw;
        QSizeF size;
        double radius;
        MotionContext motion;
    };
    const QList<Row> rows{
        {NotchMode::idle, "idle", {200, 32}, 12, MotionContext::notchMorph},
        {NotchMode::peek, "peek", {300, 54}, 16, MotionContext::hover},
        {NotchMode::compact, "compact", {216, 37}, 12, MotionContext::notchMorph},
        {NotchMode::activity, "activity", {420, 323}, 24, MotionContext::notchMorph},
        {NotchMode::conversation, "conversation", {420, 323}, 24, MotionContext::notchMorph},
        {NotchMode::resultArrival, "resultArrival", {380, 168}, 24, MotionContext::resultArrival},
        {NotchMode::approval, "approval", {350, 175}, 24, MotionContext::approval},
        {NotchMode::media, "media", {350, 112}, 24, MotionContext::notchMorph},
        {NotchMode::urgent, "urgent", {350, 175}, 24, MotionContext::alert},
        {NotchMode::results, "results", {420, 216}, 24, MotionContext::notchMorph},
    };
    // This has to stop the test on failure, since the loop indexes allCases() by the rows of the
    // table. The loop runs over the table alone, so a new mode needs a row here as well as a new
    // count; with only the count raised, a mode added at the end would pass unchecked.
    ASSERT_EQ(notchmode::allCases().size(), 10u);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(notchmode::allCases()[size_t(index)], row.mode);
        EXPECT_EQ(notchmode::rawValue(row.mode), QString::fromLatin1(row.raw));
        // Together with the line above this is a round trip: "peek" reads as the peek mode, and
        // the peek mode writes "peek".
        EXPECT_EQ(notchmode::fromRawValue(QString::fromLatin1(row.raw)), row.mode);
        EXPECT_EQ(notchmode::size(row.mode), row.size);
        EXPECT_EQ(notchmode::cornerRadius(row.mode), row.radius);
        EXPECT_EQ(notchmode::motion(row.mode), row.motion);
        // Both sides are booleans, so the check fails when conversation may not take focus and
        // also when another mode may.
        EXPECT_EQ(notchmode::mayTakeFocus(row.mode), row.mode == NotchMode::conversation);
        // A mode hashes as its raw name does under the same seed, so hashing the enum's number
        // instead would fail here.
        EXPECT_EQ(qHash(row.mode, 7), qHash(QString::fromLatin1(row.raw), 7));
    }
    EXPECT_EQ(notchmode::allCases()[5], NotchMode::resultArrival);
}

TEST(NotchModes, OnlyTheExactNamesReadAsModes) {
    // Reading neither folds case, trims spaces nor accepts another spelling: "Idle", " idle" and
    // "result_arrival" each differ from a real name by just that.
    for (const QString& raw : {u"Idle"_s, u"result_arrival"_s, u"RESULTS"_s, u" idle"_s, u""_s, u"resultarrival"_s}) {
        EXPECT_FALSE(notchmode::fromRawValue(raw).has_value()) << raw.toStdString();
    }
    EXPECT_EQ(notchmode::fromRawValue(u"resultArrival"_s), NotchMode::resultArrival);
}

// Guards against merging modes that look alike. Activity and conversation are both 420 by 323 but
// differ in focus; approval and urgent share size and corner but differ in motion; idle and
// compact share the radius 12, yet measure 200 by 32 and 216 by 37.
TEST(NotchModes, SharedSizesDifferInWhatTheyShare) {
    EXPECT_EQ(notchmode::size(NotchMode::activity), notchmode::size(NotchMode::conversation));
    EXPECT_FALSE(notchmode::mayTakeFocus(NotchMode::activity));
    EXPECT_EQ(notchmode::size(NotchMode::approval), notchmode::size(NotchMode::urgent));
    EXPECT_EQ(notchmode::cornerRadius(NotchMode::approval), notchmode::cornerRadius(NotchMode::urgent));
    EXPECT_NE(notchmode::motion(NotchMode::approval), notchmode::motion(NotchMode::urgent));
    EXPECT_EQ(notchmode::cornerRadius(NotchMode::idle), notchmode::cornerRadius(NotchMode::compact));
    EXPECT_NE(notchmode::size(NotchMode::idle), notchmode::size(NotchMode::compact));
    for (NotchMode mode : notchmode::allCases()) {
        // Comparing the two booleans checks both directions: peek has the radius 16, and no other
        // mode has it.
        EXPECT_EQ(notchmode::cornerRadius(mode) == 16, mode == NotchMode::peek)
            << notchmode::rawValue(mode).toStdString();
    }
}

TEST(MediaStates, CompareAndHashByAllFourFields) {
    const MediaState playing{u"Song"_s, u"Player"_s, true, DataProvenance::fixture()};
    EXPECT_EQ(playing, (MediaState{u"Song"_s, u"Player"_s, true, DataProvenance::fixture()}));
    // Equal values built separately must hash alike. The unequal ones below are not compared by
    // hash, because different values are allowed to collide.
    EXPECT_EQ(qHash(playing), qHash(MediaState{u"Song"_s, u"Player"_s, true, DataProvenance::fixture()}));
    // Each unequal value changes a single field, here the flag and below it the provenance, so
    // neither difference can hide behind another.
    EXPECT_NE(playing, (MediaState{u"Song"_s, u"Player"_s, false, DataProvenance::fixture()}));
    EXPECT_NE(playing, (MediaState{u"Song"_s, u"Player"_s, true, DataProvenance::connect(u"https://a"_s)}));
}

TEST(NotchActionRecords, DefaultsDoNothingAndTheReviewParameterFillsReviewPlan) {
    QStringList calls;
    // Only the approval callback is given. The ten other calls below must still be callable and
    // add nothing, which leaves the approval as the single entry in the list.
    NotchActions alone([&](const QString& id, qint64 revision) { calls << u"approve %1 %2"_s.arg(id).arg(revision); });
    alone.openWorkspace();
    alone.collapse();
    alone.expand();
    alone.focusComposer();
    alone.reviewPlan();
    alone.openResult();
    alone.openSecureAction();
    alone.mediaCommand(u"next"_s);
    alone.openResultRef(ResultRef{u"r"_s, 1, std::nullopt});
    alone.openReady();
    alone.approvePlan(u"plan-1"_s, 4);
    EXPECT_EQ(calls, QStringList{u"approve plan-1 4"_s});

    // The callbacks go by position: workspace, collapse, expand, focus, approve, review. The sixth
    // is the one reviewPlan() must run, and the approval is left empty so that it cannot add an
    // entry.
    NotchActions full([&] { calls << u"workspace"_s; }, [&] { calls << u"collapse"_s; }, [&] { calls << u"expand"_s; },
                      [&] { calls << u"focus"_s; }, [](const QString&, qint64) {}, [&] { calls << u"review"_s; });
    // The approval made through the first record is still in the list and would spoil the
    // comparison below.
    calls.clear();
    full.reviewPlan();
    full.openWorkspace();
    EXPECT_EQ(calls, (QStringList{u"review"_s, u"workspace"_s}));
}

TEST(NotchActionRecords, WithResultsKeepsTheOtherNineAndLeavesTheReceiverAlone) {
    QStringList calls;
    // Each callback writes a different word, so two callbacks swapped while copying would show up
    // as a wrong order in the list.
    const NotchActions original(
        [&] { calls << u"workspace"_s; }, [&] { calls << u"collapse"_s; }, [&] { calls << u"expand"_s; },
        [&] { calls << u"focus"_s; },
        [&](const QString& id, qint64 revision) { calls << u"approve %1 %2"_s.arg(id).arg(revision); },
        [&] { calls << u"review"_s; }, [&] { calls << u"result"_s; }, [&] { calls << u"secure"_s; },
        [&](const QString& command) { calls << command; });
    // Only the two result callbacks are passed. The nine others have to come from the receiver,
    // which is const and is checked again at the end.
    const NotchActions copy = original.withResults([&](const ResultRef& ref) { calls << u"open "_s + ref.resultId; },
                                                   [&] { calls << u"ready"_s; });
    copy.openWorkspace();
    copy.collapse();
    copy.expand();
    copy.focusComposer();
    copy.approvePlan(u"p"_s, 2);
    copy.reviewPlan();
    copy.openResult();
    copy.openSecureAction();
    copy.mediaCommand(u"toggle"_s);
    copy.openResultRef(ResultRef{u"r1"_s, 1, std::nullopt});
    copy.openReady();
    // The eleven entries stand in the order of the calls above; the approval writes its id and
    // revision, and the media command writes its own text.
    EXPECT_EQ(calls, (QStringList{u"workspace"_s, u"collapse"_s, u"expand"_s, u"focus"_s, u"approve p 2"_s, u"review"_s,
                                  u"result"_s, u"secure"_s, u"toggle"_s, u"open r1"_s, u"ready"_s}));
    calls.clear();
    // Had withResults changed shared state instead of a copy, these two calls would write "open
    // r1" and "ready".
    original.openResultRef(ResultRef{u"r1"_s, 1, std::nullopt});
    original.openReady();
    EXPECT_TRUE(calls.isEmpty()) << "the receiver keeps callbacks that do nothing";
}

// Asking for an arrival in an empty catalogue is allowed and gives none.
TEST(NotchResultRows, AnEmptyCatalogueHasNoRowsAndNoArrival) {
    const NotchResults results = NotchResults::from(ResultCatalog(), {}, u"anything"_s);
    EXPECT_TRUE(results.rows.isEmpty());
    EXPECT_EQ(results.total, 0);
    EXPECT_FALSE(results.arrival.has_value());
}

TEST(NotchResultRows, TheSampleCatalogueGivesItsReadyRowsInOrderAndTheirTotal) {
    const ResultCatalog catalog = ResultFixtures::demoCatalog();
    const NotchResults results =
        NotchResults::from(catalog, ResultFixtures::projectNames(), ResultFixtures::operatorsId);
    // The expected count comes from the catalogue's own ready filter and not from a fixed number,
    // so the samples can grow without breaking this test.
    const QList<ResultCatalog::InboxRow> ready =
        catalog.inboxRows(ResultCatalog::InboxFilter::ready, QString(), ResultFixtures::projectNames());
    EXPECT_EQ(results.total, ready.size());
    // The total counts all ready results while the rows stop at three: five ready results give a
    // total of 5 and 3 rows, two give 2 and 2.
    ASSERT_EQ(results.rows.size(), std::min<qsizetype>(3, ready.size()));
    // Each row is compared with the one above it and must not belong before it. Starting at 1
    // means that a list of one row compares nothing.
    for (qsizetype index = 1; index < results.rows.size(); ++index) {
        EXPECT_FALSE(NotchResults::listsBefore(results.rows[index], results.rows[index - 1]));
    }
    EXPECT_EQ(results.projectNames, ResultFixtures::projectNames());
    ASSERT_TRUE(results.arrival.has_value());
    EXPECT_EQ(results.arrival->first.resultId, ResultFixtures::operatorsId);
    // Both halves of the arrival must name the same result.
    EXPECT_EQ(results.arrival->second.resultId, ResultFixtures::operatorsId);
}

TEST(NotchResultRows, PinnedFirstThenNewestThenGreatestId) {
    // The records go in out of time order, and the oldest one, r-a, is the one pinned. By time
    // alone the list would be r-e, r-b, r-d, and r-a would be cut.
    QList<ResultRecord> records{
        readyRecord(u"r-a"_s, u"2024-05-01T08:00:00Z"_s), readyRecord(u"r-b"_s, u"2024-05-03T08:00:00Z"_s),
        readyRecord(u"r-c"_s, u"2024-05-02T08:00:00Z"_s), readyRecord(u"r-d"_s, u"2024-05-02T08:00:00Z"_s),
        readyRecord(u"r-e"_s, u"2024-05-04T08:00:00Z"_s)};
    ResultCatalog catalog = catalogueOf(records);
    catalog.apply(ReceiptOp::pin(), u"r-a"_s);
    const NotchResults results = NotchResults::from(catalog, {}, std::nullopt);
    // All five are counted, though r-d and r-c do not fit in the rows.
    EXPECT_EQ(results.total, 5);
    EXPECT_EQ(idsOf(results), (QStringList{u"r-a"_s, u"r-e"_s, u"r-b"_s}))
        << "the pinned result with the oldest update still leads";

    // mid(2, 2) takes r-c and r-d, which share one time, into a new catalogue without the pin.
    // They go in with r-c first, so r-d can lead only through its id.
    const NotchResults all = NotchResults::from(catalogueOf(records.mid(2, 2)), {}, std::nullopt);
    EXPECT_EQ(idsOf(all), (QStringList{u"r-d"_s, u"r-c"_s})) << "the same update: the later id first";
}

TEST(NotchResultRows, UpdatesCompareAsInstantsWhateverTheirZone) {
    // 09:30 UTC is later than 10:00 at +02:00 (08:00 UTC), though it sorts
    // earlier as text; a fraction does not make a time later either.
    const NotchResults zones =
        NotchResults::from(catalogueOf({readyRecord(u"r-zone"_s, u"2024-05-01T10:00:00+02:00"_s),
                                        readyRecord(u"r-utc"_s, u"2024-05-01T09:30:00Z"_s),
                                        readyRecord(u"r-fraction"_s, u"2024-05-01T07:59:59.500Z"_s)}),
                           {}, std::nullopt);
    // In UTC the three are 09:30, 08:00 and 07:59:59.5, latest first. Compared as text, r-zone
    // would lead with its 10:00.
    EXPECT_EQ(idsOf(zones), (QStringList{u"r-utc"_s, u"r-zone"_s, u"r-fraction"_s}));

    const NotchResults same = NotchResults::from(catalogueOf({readyRecord(u"r-1"_s, u"2024-05-01T10:00:00+02:00"_s),
                                                              readyRecord(u"r-2"_s, u"2024-05-01T08:00:00.000Z"_s)}),
                                                 {}, std::nullopt);
    // 10:00 at +02:00 and 08:00:00.000Z are the same instant. Compared as text, r-1 would lead, so
    // this also shows that the text is not used to break the tie.
    EXPECT_EQ(idsOf(same), (QStringList{u"r-2"_s, u"r-1"_s})) << "one instant written twice: the id decides";

    const NotchResults unread = NotchResults::from(
        catalogueOf({readyRecord(u"r-1"_s, u"yesterday"_s), readyRecord(u"r-2"_s, u"2024-05-01T08:00:00Z"_s)}), {},
        std::nullopt);
    // As text "yesterday" sorts after "2024", because a letter comes after a digit, so r-1 leads.
    // The id alone would have put r-2 first.
    EXPECT_EQ(idsOf(unread), (QStringList{u"r-1"_s, u"r-2"_s})) << "a time that does not read is compared as text";
}

TEST(NotchResultRows, ArchivedFailedAndApprovalsAreNotListedButMayArrive) {
    // Three records are kept out for different reasons: a receipt, a state and a kind. Their
    // update is a day later than that of r-ready, so any of them that slipped in would be listed
    // ahead of it.
    ResultCatalog catalog = catalogueOf(
        {readyRecord(u"r-ready"_s, u"2024-05-01T08:00:00Z"_s), readyRecord(u"r-archived"_s, u"2024-05-02T08:00:00Z"_s),
         readyRecord(u"r-failed"_s, u"2024-05-02T08:00:00Z"_s, u"research"_s, ResultState::failed),
         readyRecord(u"r-approval"_s, u"2024-05-02T08:00:00Z"_s, u"approval"_s)});
    catalog.apply(ReceiptOp::archive(), u"r-archived"_s);
    for (const QString& id : {u"r-archived"_s, u"r-failed"_s, u"r-approval"_s}) {
        const NotchResults results = NotchResults::from(catalog, {}, id);
        EXPECT_EQ(idsOf(results), QStringList{u"r-ready"_s}) << id.toStdString();
        EXPECT_EQ(results.total, 1);
        // The next line reads through the optional, so a missing arrival has to end the test here.
        ASSERT_TRUE(results.arrival.has_value()) << id.toStdString();
        EXPECT_EQ(results.arrival->first.resultId, id);
    }
}

TEST(NotchResultRows, AnArrivalNeedsBothItsRecordAndItsContent) {
    ResultCatalog catalog;
    // Only the record is stored, without content. r-bare therefore fails for its content,
    // r-missing has neither part, and the last case asks for no arrival at all.
    catalog.upsert(readyRecord(u"r-bare"_s, u"2024-05-01T08:00:00Z"_s));
    EXPECT_FALSE(NotchResults::from(catalog, {}, u"r-bare"_s).arrival.has_value());
    EXPECT_FALSE(NotchResults::from(catalog, {}, u"r-missing"_s).arrival.has_value());
    EXPECT_FALSE(NotchResults::from(catalog, {}, std::nullopt).arrival.has_value());
    EXPECT_EQ(NotchResults::from(catalog, {}, std::nullopt).total, 1) << "a row without content is still listed";
}
