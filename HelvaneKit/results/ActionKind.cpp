/*
 * Ties each action kind to its wire text and its button title. The wire texts stand in one table,
 * which the shared enum helper uses to turn text into a kind and back, while the titles come from
 * a separate switch. A new kind therefore needs a table row, a title case and a larger count in
 * the table and in allCases.
 */
#include "HelvaneKit/results/ActionKind.h"

#include "HelvaneKit/results/WrappedWireEnum.h"

#include <QHashFunctions>

template <>
struct WireNames<ActionKind::Value> {
    // The wire text is snake case and differs from the enumerator's name: open_result gives
    // openResult, while the text openResult gives no kind.
    static constexpr std::array<WireName<ActionKind::Value>, 12> table{{
        {ActionKind::openResult, u"open_result"},
        {ActionKind::openArtifact, u"open_artifact"},
        {ActionKind::markRead, u"mark_read"},
        {ActionKind::pin, u"pin"},
        {ActionKind::archive, u"archive"},
        {ActionKind::requestRevision, u"request_revision"},
        {ActionKind::openConnection, u"open_connection"},
        {ActionKind::openTask, u"open_task"},
        {ActionKind::openAutomation, u"open_automation"},
        {ActionKind::reviewSample, u"review_sample"},
        {ActionKind::requestApproval, u"request_approval"},
        {ActionKind::refreshView, u"refresh_view"},
    }};
};

std::optional<ActionKind> ActionKind::fromRawValue(QStringView raw) {
    return WrappedWireEnum<ActionKind>::fromRawValue(raw);
}

const std::array<ActionKind, 12>& ActionKind::allCases() {
    // Built at compile time and kept for the whole run, so the returned reference stays valid and
    // needs no locking.
    static constexpr std::array<ActionKind, 12> cases = WrappedWireEnum<ActionKind>::allCases();
    return cases;
}

QString ActionKind::rawValue() const {
    return WrappedWireEnum<ActionKind>::rawValue(value_);
}

QString ActionKind::label() const {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // without a title. Such a kind would otherwise fall through to the last return and be shown as
    // "Refresh".
    switch (value_) {
    case openResult:
        return QStringLiteral("Open");
    case openArtifact:
        return QStringLiteral("Open file");
    case markRead:
        return QStringLiteral("Mark read");
    case pin:
        return QStringLiteral("Pin");
    case archive:
        return QStringLiteral("Archive");
    case requestRevision:
        return QStringLiteral("Request revision");
    case openConnection:
        return QStringLiteral("Open connection");
    case openTask:
        return QStringLiteral("Open task");
    case openAutomation:
        return QStringLiteral("Open automation");
    case reviewSample:
        return QStringLiteral("Review sample");
    case requestApproval:
        return QStringLiteral("Request approval");
    case refreshView:
        break;
    }
    return QStringLiteral("Refresh");
}

size_t qHash(ActionKind kind, size_t seed) {
    // Going through Value to int selects Qt's integer hash. Kinds compare through the same Value,
    // so equal kinds hash alike for the same seed.
    return qHash(int(ActionKind::Value(kind)), seed);
}
