/*
 * Feeds events to AttentionCenter and checks what it decides for them: a preview, a notification,
 * a bare count or a duplicate. receive() weighs an event against the policy and foreground passed
 * with it, and against what the center remembers: ids seen, cooldowns by dedup key, the two
 * counters and the last preview. That memory carries over between calls, so the order of events
 * inside a test matters.
 */
#include "HelvaneKit/conversation/AttentionCenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Category = AttentionEvent::Category;
using Severity = AttentionEvent::Severity;

// A fixed base time: the cooldown is worked out from event times, so no test has to wait.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

// Events made here share the dedup key "key", so two of them in one center fall under the same
// cooldown unless the test changes the key.
AttentionEvent event(const QString& id, Category category = Category::result, qint64 atMs = 0,
                     Severity severity = Severity::notable) {
    return AttentionEvent{id,
                          QStringLiteral("p1"),
                          category,
                          severity,
                          QStringLiteral("Done"),
                          false,
                          QStringLiteral("key"),
                          start.addMSecs(atMs)};
}

PresentationPolicy openPolicy() {
    PresentationPolicy policy;
    policy.suppressFullscreenPreviews = true;
    return policy;
}

TEST(AttentionCenter, DropsRepeatedIdsWithoutCounting) {
    AttentionCenter center;
    EXPECT_EQ(center.receive(event(QStringLiteral("e1")), openPolicy(), ForegroundContext::normal),
              PresentationDecision::preview(QStringLiteral("Done")));
    // The id alone marks a repeat: a new category and a time 60 s later, well past the cooldown,
    // change nothing, and needsYouCount() stays 0.
    EXPECT_EQ(
        center.receive(event(QStringLiteral("e1"), Category::approval, 60000), openPolicy(), ForegroundContext::normal),
        PresentationDecision::duplicate());
    EXPECT_EQ(center.readyCount(), 1);
    EXPECT_EQ(center.needsYouCount(), 0);
}

TEST(AttentionCenter, CooldownIsMeasuredBetweenEventTimes) {
    struct Case {
        qint64 secondAtMs;
        Severity severity;
        PresentationDecision::Kind decision;
    };
    // The first event is at 0 ms and the cooldown is 30 s: 29900 is inside, 30000 already out. An
    // event dated 5 s before the first is held back too. Time-sensitive waits like notable;
    // critical goes through at 1000.
    const Case cases[] = {
        {29900, Severity::notable, PresentationDecision::countOnly},
        {30000, Severity::notable, PresentationDecision::compactPreview},
        {-5000, Severity::notable, PresentationDecision::countOnly},
        {1000, Severity::timeSensitive, PresentationDecision::countOnly},
        {1000, Severity::critical, PresentationDecision::compactPreview},
    };
    for (const Case& c : cases) {
        AttentionCenter center;
        center.receive(event(QStringLiteral("a")), openPolicy(), ForegroundContext::normal);
        const PresentationDecision second =
            center.receive(event(QStringLiteral("b"), Category::result, c.secondAtMs, c.severity), openPolicy(),
                           ForegroundContext::normal);
        EXPECT_EQ(second.kind, c.decision) << c.secondAtMs;
        EXPECT_EQ(center.readyCount(), 2) << "a count-only result is still counted";
    }
}

TEST(AttentionCenter, RoutesByQuietAndForeground) {
    PresentationPolicy quiet = openPolicy();
    quiet.quiet = true;
    AttentionCenter center;
    EXPECT_EQ(center.receive(event(QStringLiteral("n"), Category::approval), quiet, ForegroundContext::normal).kind,
              PresentationDecision::countOnly);
    // With this on, a time-sensitive event passes quiet as a notification, not a preview, so
    // lastPreview() stays unset. The approval before it had the same key and time, which shows
    // that a count-only decision starts no cooldown.
    center.setUrgentNotificationsAllowed(true);
    const PresentationDecision urgent = center.receive(
        event(QStringLiteral("t"), Category::auth, 0, Severity::timeSensitive), quiet, ForegroundContext::normal);
    EXPECT_EQ(urgent, PresentationDecision::notification(QStringLiteral("Done")));
    EXPECT_FALSE(center.lastPreview());
    EXPECT_EQ(center.needsYouCount(), 2);
    // The notification started the key's cooldown.
    EXPECT_EQ(center
                  .receive(event(QStringLiteral("t2"), Category::auth, 1000, Severity::timeSensitive), quiet,
                           ForegroundContext::normal)
                  .kind,
              PresentationDecision::countOnly);

    // An unknown foreground is treated like full screen: with suppression on, the event is just
    // counted.
    AttentionCenter fullScreen;
    EXPECT_EQ(fullScreen.receive(event(QStringLiteral("u")), openPolicy(), ForegroundContext::unknown).kind,
              PresentationDecision::countOnly);
    PresentationPolicy previews = openPolicy();
    previews.suppressFullscreenPreviews = false;
    EXPECT_EQ(fullScreen.receive(event(QStringLiteral("v")), previews, ForegroundContext::fullScreen).kind,
              PresentationDecision::compactPreview);
    // Critical severity would pass the cooldown, so it is the category that holds this one back:
    // progress gets no preview.
    EXPECT_EQ(fullScreen
                  .receive(event(QStringLiteral("w"), Category::progress, 0, Severity::critical), previews,
                           ForegroundContext::normal)
                  .kind,
              PresentationDecision::countOnly);
}

TEST(AttentionCenter, SensitiveSummariesNeedPermission) {
    AttentionCenter center;
    AttentionEvent secret = event(QStringLiteral("s"));
    secret.sensitive = true;
    secret.safeSummary = QStringLiteral("Salary table ready");
    EXPECT_EQ(center.receive(secret, openPolicy(), ForegroundContext::normal),
              PresentationDecision::preview(QStringLiteral("Needs you")));
    EXPECT_EQ(center.lastPreview(), QStringLiteral("Needs you"));
    PresentationPolicy shows = openPolicy();
    shows.showSensitivePreview = true;
    // Both id and key must change: the old id would come back as a duplicate, and the old key at
    // the same time would still be cooling down.
    secret.eventId = QStringLiteral("s2");
    secret.dedupKey = QStringLiteral("other");
    EXPECT_EQ(center.receive(secret, shows, ForegroundContext::normal),
              PresentationDecision::preview(QStringLiteral("Salary table ready")));
}

TEST(AttentionCenter, CountersSettleAndReviewQuietly) {
    AttentionCenter center;
    QSignalSpy ready(&center, &AttentionCenter::readyCountChanged);
    QSignalSpy needs(&center, &AttentionCenter::needsYouCountChanged);
    center.markAllReviewed();
    EXPECT_EQ(ready.count() + needs.count(), 0);
    center.settleNeedsYou(5);
    EXPECT_EQ(center.needsYouCount(), 5);
    center.settleNeedsYou(-3);
    EXPECT_EQ(center.needsYouCount(), 0);
    center.settleNeedsYou(-1);
    // Two changes: 0 to 5, then 5 to 0 because -3 is raised to 0. Settling -1 lands on 0 again and
    // emits nothing.
    EXPECT_EQ(needs.count(), 2);
    center.receive(event(QStringLiteral("r")), openPolicy(), ForegroundContext::normal);
    center.markAllReviewed();
    EXPECT_EQ(center.readyCount(), 0);
    // One signal for 0 to 1 on receive, one for 1 to 0 on review. Reviewing leaves the last
    // preview in place.
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(center.lastPreview(), QStringLiteral("Done"));
}

// Letter case has to match, and a severity outside the range comes back empty instead of being
// clamped to the nearest one.
TEST(AttentionEvent, RawValuesAreExact) {
    EXPECT_EQ(AttentionEvent::categoryFromRawValue(u"approval"), Category::approval);
    EXPECT_FALSE(AttentionEvent::categoryFromRawValue(u"Approval"));
    EXPECT_EQ(AttentionEvent::severityFromRawValue(3), Severity::critical);
    EXPECT_FALSE(AttentionEvent::severityFromRawValue(4));
    EXPECT_FALSE(AttentionEvent::severityFromRawValue(-1));
}

}  // namespace
