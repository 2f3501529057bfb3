#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/results/ReceiptOp.h"
#include "HelvaneKit/results/ResultAvailability.h"
#include "HelvaneKit/results/ResultReceipt.h"
#include "HelvaneKit/results/ResultRef.h"
#include "HelvaneKit/results/ResultState.h"
#include "HelvaneKit/results/ResultVerification.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// The catalogue entry of a result at one revision, with the user's receipt.
// The timestamps are ISO-8601 UTC texts kept exactly as received and never
// parsed. On reading, a missing or null required key fails the whole record,
// a null optional key counts as absent, an unrecognised availability is kept
// as unknown, and keys the record does not name are ignored; absent optional
// texts are never written.
struct ResultRecord {
    ResultRecord() = default;
    ResultRecord(QString resultId, qint64 revision, std::optional<QString> projectId, std::optional<QString> taskId,
                 QString kind, ResultState state, ResultVerification verification, ResultAvailability availability,
                 std::optional<QString> seriesId, QString createdAt, QString updatedAt, ResultReceipt receipt);

    QString resultId;
    qint64 revision = 0;
    std::optional<QString> projectId;
    std::optional<QString> taskId;
    QString kind;
    ResultState state = ResultState::draft;
    ResultVerification verification = ResultVerification::unverified;
    ResultAvailability availability;
    std::optional<QString> seriesId;
    QString createdAt;
    QString updatedAt;
    ResultReceipt receipt;

    const QString& id() const { return resultId; }
    // Looks only at the read revision, not at whether it is archived.
    bool isUnread() const { return receipt.isUnread(revision); }
    ResultRef ref() const { return ResultRef{resultId, revision, projectId}; }

    // Changes the receipt: a revision to mark read or dismissed is cut down to
    // the record's own and never moves a marker back; marking unread sets the
    // read revision one below the record's, never below 0.
    void apply(const ReceiptOp& op);

    static platform::Result<ResultRecord> fromWire(const WireValue& wire);
    WireValue toWire() const;

    // Every field, the receipt's in-memory dismissed revision included.
    bool operator==(const ResultRecord& other) const;
};

size_t qHash(const ResultRecord& record, size_t seed = 0);
