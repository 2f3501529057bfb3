/*
 * Turns parsed activity entries into the plain values that a QML list can show. rows() walks the
 * entries once and asks markOf, titleOf, timeOf and failed about each, then packs the answers into
 * a map keyed by role name. Nothing is stored between calls, so the same entries, locale and zone
 * give the same rows, unless an empty locale or zone lets the user's settings in.
 */
#include "ActivityContent.h"

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SkeletonTime.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QLocale>
#include <QTimeZone>
#include <QVariantMap>

namespace activitycontent {

QString readingText() {
    return QStringLiteral("Reading the record…");
}

QString emptyText() {
    return QStringLiteral("Nothing recorded yet.");
}

QString failedText() {
    return QStringLiteral("failed");
}

namespace {

// Compares the whole action, case included, unlike the worktree, cost and server rules, which look
// for a word anywhere in it.
bool isApproval(const ActivityEntry& entry) {
    return entry.action == u"approval";
}

}  // namespace

// Only the beginning counts, in lower case: "error: timeout" is a failure, "Error" and an empty
// outcome are not.
bool failed(const ActivityEntry& entry) {
    return entry.outcome.startsWith(u"error");
}

// The order decides when several rules match. An approval whose outcome begins with "error" gets
// the raised hand and not the triangle, though its row still has `failed` set.
Mark markOf(const ActivityEntry& entry) {
    if (isApproval(entry)) {
        return entry.outcome.contains(u"allowed") ? Mark{symbolName("hand.thumbsup.fill"), QColor(74, 222, 128)}
                                                  : Mark{symbolName("hand.raised.fill"), QColor(255, 179, 64)};
    }
    if (failed(entry)) {
        return {symbolName("exclamationmark.triangle.fill"), QColor(255, 105, 97)};
    }
    if (entry.action.contains(u"worktree")) {
        return {symbolName("arrow.triangle.branch"), QColor(110, 168, 254)};
    }
    if (entry.action.contains(u"cost") || entry.action.contains(u"server")) {
        return {symbolName("creditcard.fill"), QColor(196, 161, 255)};
    }
    return {symbolName("sparkle"), lookcolour::white(0.55)};
}

QString titleOf(const ActivityEntry& entry) {
    return isApproval(entry) ? QStringLiteral("You: ") + entry.title() : entry.title();
}

QString timeOf(const QDateTime& at, const QString& locale, const QByteArray& timeZone) {
    // The "j" in the skeleton leaves the choice between a 12 and a 24 hour clock to the locale.
    return skeletonTime(at, locale.isEmpty() ? QLocale().name() : locale,
                        timeZone.isEmpty() ? QTimeZone::systemTimeZoneId() : timeZone, u"jmm");
}

QVariantList rows(const std::vector<ActivityEntry>& entries, const QString& locale, const QByteArray& timeZone) {
    QVariantList rows;
    rows.reserve(qsizetype(entries.size()));
    for (size_t at = 0; at < entries.size(); ++at) {
        const ActivityEntry& entry = entries[at];
        const Mark mark = markOf(entry);
        // The keys are the names QML reads, so renaming one here breaks the delegate without a
        // compile error. `final` is true for one row only: with three entries, at = 2 gives 3 ==
        // 3.
        rows << QVariantMap{{QStringLiteral("time"), timeOf(entry.at, locale, timeZone)},
                            {QStringLiteral("symbol"), mark.symbol},
                            {QStringLiteral("colour"), mark.colour},
                            {QStringLiteral("title"), titleOf(entry)},
                            {QStringLiteral("failed"), failed(entry)},
                            {QStringLiteral("detail"), entry.detail},
                            {QStringLiteral("final"), at + 1 == entries.size()}};
    }
    return rows;
}

}  // namespace activitycontent
