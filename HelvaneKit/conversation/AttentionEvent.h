#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// An event that may need the user's attention. Events with the same dedup
// key share one cooldown, measured between their creation times.
struct AttentionEvent {
    enum class Category {
        progress,
        result,
        approval,
        auth,
        security
    };

    // Ordered: routine < notable < timeSensitive < critical.
    enum class Severity {
        routine = 0,
        notable = 1,
        timeSensitive = 2,
        critical = 3
    };

    QString eventId;
    QString projectId;
    Category category = Category::progress;
    Severity severity = Severity::routine;
    QString safeSummary;
    bool sensitive = false;
    QString dedupKey;
    QDateTime createdAt;

    static QString rawValue(Category category);
    // Exact, case-sensitive match of a raw value; none otherwise.
    static std::optional<Category> categoryFromRawValue(QStringView raw);
    // 0 to 3; none otherwise.
    static std::optional<Severity> severityFromRawValue(int raw);

    bool operator==(const AttentionEvent& other) const = default;
};

size_t qHash(const AttentionEvent& event, size_t seed = 0);

// What the user is doing in the foreground; `unknown` counts as full screen.
enum class ForegroundContext {
    normal,
    fullScreen,
    unknown
};

// How an event is presented: the host shows the preview or posts the
// notification; the other two show nothing.
struct PresentationDecision {
    enum Kind {
        compactPreview,
        osNotification,
        dropDuplicate,
        countOnly
    };

    Kind kind = countOnly;
    // The text to show, for a preview or a notification.
    QString text;

    static PresentationDecision preview(QString text) { return {compactPreview, std::move(text)}; }
    static PresentationDecision notification(QString text) { return {osNotification, std::move(text)}; }
    static PresentationDecision duplicate() { return {dropDuplicate, {}}; }
    static PresentationDecision onlyCounted() { return {countOnly, {}}; }

    bool operator==(const PresentationDecision& other) const = default;
};
