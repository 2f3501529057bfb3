#pragma once

#include "HelvaneKit/conversation/AttentionEvent.h"
#include "HelvaneKit/conversation/PresentationPolicy.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>

// Decides how an event that may need the user is presented: a compact
// preview, a system notification, or only a count. It keeps the two counters
// the surfaces show, the last preview, every event id it has seen (a repeat
// is dropped for the centre's whole life) and, per dedup key, when that kind
// of event was last presented, to hold repeats back for the cooldown.
// Used on the GUI thread only.
class AttentionCenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 readyCount READ readyCount NOTIFY readyCountChanged)
    Q_PROPERTY(qint64 needsYouCount READ needsYouCount NOTIFY needsYouCountChanged)
    Q_PROPERTY(std::optional<QString> lastPreview READ lastPreview NOTIFY lastPreviewChanged)
    Q_PROPERTY(std::chrono::duration<double> cooldown READ cooldown WRITE setCooldown NOTIFY cooldownChanged)
    Q_PROPERTY(bool urgentNotificationsAllowed READ urgentNotificationsAllowed WRITE setUrgentNotificationsAllowed
                   NOTIFY urgentNotificationsAllowedChanged)

public:
    using Seconds = std::chrono::duration<double>;

    explicit AttentionCenter(QObject* parent = nullptr);

    qint64 readyCount() const { return readyCount_; }
    qint64 needsYouCount() const { return needsYouCount_; }
    const std::optional<QString>& lastPreview() const { return lastPreview_; }
    Seconds cooldown() const { return cooldown_; }
    void setCooldown(Seconds cooldown);
    bool urgentNotificationsAllowed() const { return urgentNotificationsAllowed_; }
    void setUrgentNotificationsAllowed(bool allowed);

    // Counts the event and decides how to present it. Only the policy's
    // quiet, full-screen-preview and sensitive-preview settings are read.
    PresentationDecision receive(const AttentionEvent& event, const PresentationPolicy& policy,
                                 ForegroundContext foreground);
    // Both counters back to 0.
    void markAllReviewed();
    // The number of items that need the user now; a negative number counts 0.
    void settleNeedsYou(qint64 live);

signals:
    void readyCountChanged();
    void needsYouCountChanged();
    void lastPreviewChanged();
    void cooldownChanged();
    void urgentNotificationsAllowedChanged();

private:
    void count(AttentionEvent::Category category);
    bool inCooldown(const AttentionEvent& event) const;
    void setNeedsYouCount(qint64 count);

    qint64 readyCount_ = 0;
    qint64 needsYouCount_ = 0;
    std::optional<QString> lastPreview_;
    Seconds cooldown_{30.0};
    bool urgentNotificationsAllowed_ = false;
    QHash<QString, QDateTime> lastShown_;
    QSet<QString> seen_;
};
