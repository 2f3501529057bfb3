/*
 * Takes an event through a fixed chain: drop a known id, count it, hold it back if it is in
 * cooldown, then route it to a preview or a notification. Counting comes before the cooldown, so a
 * new event that is held back can still raise a counter.
 */
#include "HelvaneKit/conversation/AttentionCenter.h"

namespace {

const QString sensitiveText = QStringLiteral("Needs you");

enum class Route {
    preview,
    notification
};

Route routeFor(const PresentationPolicy& policy, ForegroundContext foreground) {
    // Quiet outranks the foreground, so under it even a normal foreground gives no preview.
    if (policy.quiet) {
        return Route::notification;
    }
    if (foreground == ForegroundContext::normal) {
        return Route::preview;
    }
    return policy.suppressFullscreenPreviews ? Route::notification : Route::preview;
}

}  // namespace

AttentionCenter::AttentionCenter(QObject* parent) : QObject(parent) {}

void AttentionCenter::setCooldown(Seconds cooldown) {
    if (cooldown_ == cooldown) {
        return;
    }
    cooldown_ = cooldown;
    emit cooldownChanged();
}

void AttentionCenter::setUrgentNotificationsAllowed(bool allowed) {
    if (urgentNotificationsAllowed_ == allowed) {
        return;
    }
    urgentNotificationsAllowed_ = allowed;
    emit urgentNotificationsAllowedChanged();
}

PresentationDecision AttentionCenter::receive(const AttentionEvent& event, const PresentationPolicy& policy,
                                              ForegroundContext foreground) {
    if (seen_.contains(event.eventId)) {
        return PresentationDecision::duplicate();
    }
    // The id is recorded before the first signal goes out, so a handler that passes the same event
    // in again gets a duplicate.
    seen_.insert(event.eventId);
    count(event.category);

    const QString text = event.sensitive && !policy.showSensitivePreview ? sensitiveText : event.safeSummary;
    if (inCooldown(event) || event.category == AttentionEvent::Category::progress) {
        return PresentationDecision::onlyCounted();
    }
    if (routeFor(policy, foreground) == Route::preview) {
        // The cooldown starts only when an event is presented, so repeats that are held back do
        // not prolong it.
        lastShown_.insert(event.dedupKey, event.createdAt);
        if (lastPreview_ != text) {
            lastPreview_ = text;
            emit lastPreviewChanged();
        }
        return PresentationDecision::preview(text);
    }
    // Without the urgent permission even a critical event is only counted on this route, and no
    // cooldown starts.
    if (event.severity >= AttentionEvent::Severity::timeSensitive && urgentNotificationsAllowed_) {
        lastShown_.insert(event.dedupKey, event.createdAt);
        return PresentationDecision::notification(text);
    }
    return PresentationDecision::onlyCounted();
}

void AttentionCenter::count(AttentionEvent::Category category) {
    switch (category) {
    case AttentionEvent::Category::result:
        ++readyCount_;
        emit readyCountChanged();
        break;
    case AttentionEvent::Category::approval:
    case AttentionEvent::Category::auth:
        ++needsYouCount_;
        emit needsYouCountChanged();
        break;
    case AttentionEvent::Category::progress:
    case AttentionEvent::Category::security:
        break;
    }
}

bool AttentionCenter::inCooldown(const AttentionEvent& event) const {
    if (event.severity == AttentionEvent::Severity::critical) {
        return false;
    }
    const auto shown = lastShown_.constFind(event.dedupKey);
    if (shown == lastShown_.cend()) {
        return false;
    }
    // Time runs by the events' own stamps, not by the clock. With a cooldown of 30 seconds, a
    // repeat stamped 20 seconds later is held and one at 30 seconds goes through; an earlier stamp
    // gives a negative span and is held too.
    const Seconds elapsed = std::chrono::milliseconds(shown.value().msecsTo(event.createdAt));
    return elapsed < cooldown_;
}

// Seen ids and cooldown times stay, so an event already reviewed is still a duplicate.
void AttentionCenter::markAllReviewed() {
    if (readyCount_ != 0) {
        readyCount_ = 0;
        emit readyCountChanged();
    }
    setNeedsYouCount(0);
}

void AttentionCenter::settleNeedsYou(qint64 live) {
    // The live number replaces the running count: with 3 counted and 1 live, 1 remains.
    setNeedsYouCount(std::max<qint64>(live, 0));
}

void AttentionCenter::setNeedsYouCount(qint64 count) {
    if (needsYouCount_ == count) {
        return;
    }
    needsYouCount_ = count;
    emit needsYouCountChanged();
}
