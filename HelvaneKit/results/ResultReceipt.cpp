/*
 * Converts a receipt to and from its JSON object, decides whether a revision is unread, and hashes
 * receipts. The dismissed revision takes part in equality and hashing but is not written, so a
 * receipt holding one differs from its own copy after a round trip.
 */
#include "HelvaneKit/results/ResultReceipt.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const QString lastReadKey = QStringLiteral("last_read_revision");
const QString pinnedKey = QStringLiteral("pinned");
const QString archivedKey = QStringLiteral("archived");

// A flag that reads as false when its key is missing or null.
bool flag(WireFields& fields, const QString& key) {
    std::optional<bool> value;
    WireSlot<std::optional<bool>>::read(fields, key, value);
    return value.value_or(false);
}

}  // namespace

bool ResultReceipt::isUnread(qint64 currentRevision) const {
    // With no read revision, revision 1 is unread (0 < 1) but revision 0 is not.
    return lastReadRevision.value_or(0) < currentRevision;
}

platform::Result<ResultReceipt> ResultReceipt::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("result receipt"));
    ResultReceipt receipt;
    receipt.lastReadRevision = fields.optionalInteger(lastReadKey);
    receipt.pinned = flag(fields, pinnedKey);
    receipt.archived = flag(fields, archivedKey);
    // One check after all the reads covers them together, so a receipt is returned only when none
    // failed.
    if (!fields.ok()) {
        return fields.failure();
    }
    return receipt;
}

WireValue ResultReceipt::toWire() const {
    WireValue object = WireValue::object({});
    WireSlot<std::optional<qint64>>::write(lastReadRevision, lastReadKey, object);
    // Both flags are written even when false.
    object.insert(pinnedKey, WireValue::boolean(pinned));
    object.insert(archivedKey, WireValue::boolean(archived));
    return object;
}

size_t qHash(const ResultReceipt& receipt, size_t seed) {
    seed = WireSlot<std::optional<qint64>>::hash(receipt.lastReadRevision, seed);
    seed = qHash(receipt.pinned, seed);
    seed = qHash(receipt.archived, seed);
    return WireSlot<std::optional<qint64>>::hash(receipt.notificationDismissedRevision, seed);
}
