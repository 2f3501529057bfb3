/*
 * Covers dictation into the draft, approval of plans and the limit on visible rows. A late
 * transcript may replace the draft only with a ticket, which is handed out for the exact current
 * draft and lapses once a new capture begins or the draft changes. A plan is approved by id and
 * exact revision, so approval cannot land on a plan other than the one shown.
 */
#include "StoreFixture.h"

#include <QSignalSpy>

namespace {

using namespace std::chrono_literals;

PlanPreview plan(const QString& id, qint64 revision) {
    PlanPreview made;
    made.planId = id;
    made.revision = revision;
    made.summary = QStringLiteral("Ship it");
    // Items and texts are the same for each plan built here, so only id and revision decide how
    // the store treats it.
    made.items = {PlanPreview::Item{QStringLiteral("me"), ProviderKind::claude, QStringLiteral("Build")}};
    made.costNote = QStringLiteral("about $1");
    return made;
}

TEST_F(StoreTest, BeginVoiceCaptureResetsTheCaptureOnly) {
    store->setVoiceListening(true);
    store->setVoiceTranscript(QStringLiteral("heard"));
    store->setVoiceStatus(QStringLiteral("Listening"));
    store->setVoiceLevel(0.7);
    store->setVoicePolishing(true);
    store->setSendAfterDictation(true);
    store->setDraft(QStringLiteral("draft"), Surface::notch, true);
    const QDateTime voiced = store->lastVoiceDraft();
    // Clears what belongs to the last capture. Listening stays on, and the draft and the time of
    // its last voice input are kept.
    store->beginVoiceCapture();
    EXPECT_TRUE(store->voiceTranscript().isEmpty());
    EXPECT_FALSE(store->voiceStatus());
    EXPECT_EQ(store->voiceLevel(), 0);
    EXPECT_FALSE(store->voicePolishing());
    EXPECT_FALSE(store->sendAfterDictation());
    EXPECT_TRUE(store->voiceListening());
    EXPECT_EQ(store->draft(), QStringLiteral("draft"));
    EXPECT_EQ(store->lastVoiceDraft(), voiced);
}

TEST_F(StoreTest, LateTranscriptNeedsAStillValidTicket) {
    store->setDraft(QStringLiteral("so far"), Surface::notch, true);
    // The trailing space is enough to refuse a ticket; the tests below dereference the result only
    // for text that matches.
    EXPECT_FALSE(store->dictationTicket(QStringLiteral("so far ")));

    const DictationTicket beforeCapture = *store->dictationTicket(QStringLiteral("so far"));
    // The draft is unchanged here, so it is the new capture alone that makes the older ticket
    // lapse.
    store->beginVoiceCapture();
    EXPECT_FALSE(store->applyLateTranscript(QStringLiteral("late"), beforeCapture));
    EXPECT_EQ(store->draft(), QStringLiteral("so far"));

    const DictationTicket beforeEdit = *store->dictationTicket(QStringLiteral("so far"));
    store->setDraft(QStringLiteral("so far, edited"), Surface::notch, false);
    EXPECT_FALSE(store->applyLateTranscript(QStringLiteral("late"), beforeEdit));

    const DictationTicket valid = *store->dictationTicket(QStringLiteral("so far, edited"));
    clock.advance(3s);
    // Equal text is accepted and renews the voice time, but it does not use up the ticket. The
    // next call changes the draft, and after that the same ticket is refused.
    EXPECT_TRUE(store->applyLateTranscript(QStringLiteral("so far, edited"), valid));
    EXPECT_EQ(store->lastVoiceDraft(), clock.now());
    EXPECT_TRUE(store->applyLateTranscript(QStringLiteral("the final words"), valid));
    EXPECT_EQ(store->draft(), QStringLiteral("the final words"));
    EXPECT_FALSE(store->applyLateTranscript(QStringLiteral("even later"), valid));

    const DictationTicket forLong = *store->dictationTicket(QStringLiteral("the final words"));
    // The usual draft limit holds here too: 20000 characters come in and 16000 stay.
    EXPECT_TRUE(store->applyLateTranscript(QString(20000, u'w'), forLong));
    EXPECT_EQ(store->draft(), QString(16000, u'w'));
}

TEST_F(StoreTest, PlansAreReplacedUnlessOlderAndApprovedByExactRevision) {
    store->present(plan(QStringLiteral("P"), 2));
    store->present(plan(QStringLiteral("P"), 1));
    EXPECT_EQ(store->plan()->revision, 2);

    const auto stale = store->approvePlan(QStringLiteral("P"), 1);
    ASSERT_FALSE(stale.ok());
    // The error carries the revision asked for first and the current one second.
    EXPECT_EQ(stale.error(), PresentationError::stale(1, 2));
    EXPECT_EQ(store->approvePlan(QStringLiteral("Q"), 2).error(), PresentationError{PresentationError::unknownPlan});
    EXPECT_FALSE(store->plan()->approved);

    QSignalSpy planChanged(store.get(), &PresentationStore::planChanged);
    EXPECT_TRUE(store->approvePlan(QStringLiteral("P"), 2).ok());
    // Approving twice succeeds both times, but only the first call changes the plan, so there is
    // one signal.
    EXPECT_TRUE(store->approvePlan(QStringLiteral("P"), 2).ok());
    EXPECT_TRUE(store->plan()->approved);
    EXPECT_EQ(planChanged.count(), 1);
    // Presenting the same revision again replaces the plan and with it the approval, which must
    // then be given anew.
    store->present(plan(QStringLiteral("P"), 2));
    EXPECT_FALSE(store->plan()->approved);

    // Revisions are compared only within one plan id, so another plan replaces this one even at
    // revision 0.
    store->present(plan(QStringLiteral("Other"), 0));
    EXPECT_EQ(store->plan()->planId, QStringLiteral("Other"));

    PresentationStore empty(QStringLiteral("e"), [] { return QStringLiteral("id"); });
    EXPECT_EQ(empty.approvePlan(QStringLiteral("P"), 0).error(), PresentationError{PresentationError::unknownPlan});
}

TEST_F(StoreTest, VisibleRowsFollowThePolicy) {
    const QList<int> five{1, 2, 3, 4, 5};
    // The default policy shows three rows, and a shorter list comes back whole.
    EXPECT_EQ(store->visibleRows(five), (QList<int>{1, 2, 3}));
    EXPECT_EQ(store->visibleRows(QList<int>{1, 2}), (QList<int>{1, 2}));
    // A limit of zero or below shows nothing; a negative number does not mean unlimited.
    for (const qint64 rows : {0, -1}) {
        PresentationPolicy policy;
        policy.maxVisibleRows = rows;
        store->setPolicy(policy);
        EXPECT_TRUE(store->visibleRows(five).isEmpty()) << rows;
    }
}

}  // namespace
