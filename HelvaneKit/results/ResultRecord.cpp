/*
 * Holds the record's conversions, equality and hash, and the changes a receipt operation makes to
 * it. Conversion, comparison and hashing all run through one key table, while apply works on the
 * receipt alone and uses the record's own revision as the limit for its markers.
 */
#include "HelvaneKit/results/ResultRecord.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

#include <algorithm>

namespace {

// This list decides what is read, written, compared and hashed. A field added to the struct but
// not here would be dropped in JSON, and two records differing only in it would compare equal. The
// table is built once, on first use.
const WireKeyTable<ResultRecord>& resultRecordKeys() {
    static const WireKeyTable<ResultRecord> table(QStringLiteral("result record"),
                                                  {
                                                      {u"result_id", &ResultRecord::resultId},
                                                      {u"revision", &ResultRecord::revision},
                                                      {u"project_id", &ResultRecord::projectId},
                                                      {u"task_id", &ResultRecord::taskId},
                                                      {u"kind", &ResultRecord::kind},
                                                      {u"state", &ResultRecord::state},
                                                      {u"verification", &ResultRecord::verification},
                                                      {u"availability", &ResultRecord::availability},
                                                      {u"series_id", &ResultRecord::seriesId},
                                                      {u"created_at", &ResultRecord::createdAt},
                                                      {u"updated_at", &ResultRecord::updatedAt},
                                                      {u"receipt", &ResultRecord::receipt},
                                                  });
    return table;
}

// The larger of the marker (0 when absent) and the revision cut to the
// record's own.
qint64 raised(const std::optional<qint64>& marker, qint64 revision, qint64 current) {
    // With the record at revision 5, marker 3 and request 9 give max(3, min(9, 5)) = 5, and marker
    // 5 with request 2 stays 5. A marker already above the record's revision is kept, and an
    // absent one becomes at least 0.
    return std::max(marker.value_or(0), std::min(revision, current));
}

}  // namespace

ResultRecord::ResultRecord(QString resultId, qint64 revision, std::optional<QString> projectId,
                           std::optional<QString> taskId, QString kind, ResultState state,
                           ResultVerification verification, ResultAvailability availability,
                           std::optional<QString> seriesId, QString createdAt, QString updatedAt, ResultReceipt receipt)
    : resultId(std::move(resultId)),
      revision(revision),
      projectId(std::move(projectId)),
      taskId(std::move(taskId)),
      kind(std::move(kind)),
      state(state),
      verification(verification),
      availability(std::move(availability)),
      seriesId(std::move(seriesId)),
      createdAt(std::move(createdAt)),
      updatedAt(std::move(updatedAt)),
      receipt(std::move(receipt)) {}

void ResultRecord::apply(const ReceiptOp& op) {
    switch (op.value()) {
    case ReceiptOp::Case::markRead:
        receipt.lastReadRevision = raised(receipt.lastReadRevision, op.revision(), revision);
        break;
    case ReceiptOp::Case::dismissNotification:
        // The read revision is left alone, so a result whose notification is dismissed can still
        // be unread.
        receipt.notificationDismissedRevision = raised(receipt.notificationDismissedRevision, op.revision(), revision);
        break;
    // Unlike the two cases above, this may move the marker back, and it ignores any earlier value:
    // at revision 5 it becomes 4, and 4 < 5 reads as unread. At revision 0 or below it becomes 0,
    // so the record still counts as read.
    case ReceiptOp::Case::markUnread:
        // The revision may be the lowest whole number, which has no predecessor.
        receipt.lastReadRevision = revision > 0 ? revision - 1 : 0;
        break;
    case ReceiptOp::Case::pin:
        receipt.pinned = true;
        break;
    case ReceiptOp::Case::unpin:
        receipt.pinned = false;
        break;
    // Sets only the user's flag; the record's state, which has an archived value of its own, does
    // not change.
    case ReceiptOp::Case::archive:
        receipt.archived = true;
        break;
    case ReceiptOp::Case::unarchive:
        receipt.archived = false;
        break;
    }
}

platform::Result<ResultRecord> ResultRecord::fromWire(const WireValue& wire) {
    return resultRecordKeys().decode(wire);
}

WireValue ResultRecord::toWire() const {
    return resultRecordKeys().encode(*this);
}

bool ResultRecord::operator==(const ResultRecord& other) const {
    return resultRecordKeys().equal(*this, other);
}

size_t qHash(const ResultRecord& record, size_t seed) {
    // Uses the same table as operator==, so both cover the same fields, as equal records must have
    // equal hashes under one seed.
    return resultRecordKeys().hash(record, seed);
}
