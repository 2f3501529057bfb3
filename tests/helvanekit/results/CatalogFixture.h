#pragma once

// Small records and contents for the catalogue tests: a record is built from
// its id and changed field by field where a case needs it.

#include "HelvaneKit/results/ResultCatalog.h"

#include <QStringList>

#include <optional>

namespace catalogfixture {

inline ResultRecord record(const QString& id, qint64 revision = 1,
                           const QString& updatedAt = QStringLiteral("2026-11-27T09:00:00Z")) {
    return ResultRecord(id, revision, QStringLiteral("p1"), std::nullopt, QStringLiteral("research"),
                        ResultState::ready, ResultVerification::unverified, ResultAvailability(), std::nullopt,
                        updatedAt, updatedAt, ResultReceipt{});
}

inline ResultContent content(const QString& id, qint64 revision = 1, const QString& title = QStringLiteral("Title"),
                             const QString& summary = QStringLiteral("Summary")) {
    return ResultContent(id, revision, title, summary, std::nullopt, {}, std::nullopt, std::nullopt, {}, {});
}

inline QStringList ids(const QList<ResultCatalog::InboxRow>& rows) {
    QStringList out;
    for (const auto& row : rows) {
        out.append(row.id());
    }
    return out;
}

inline QStringList ids(const QList<ResultRecord>& records) {
    QStringList out;
    for (const auto& record : records) {
        out.append(record.resultId);
    }
    return out;
}

}  // namespace catalogfixture
