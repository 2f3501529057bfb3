#pragma once

#include <QtGlobal>

// One change a user makes to a result's reading state. The two revision
// operations carry the revision they apply to; the others carry nothing.
class ReceiptOp {
public:
    enum class Case {
        dismissNotification,
        markRead,
        markUnread,
        pin,
        unpin,
        archive,
        unarchive
    };

    static ReceiptOp dismissNotification(qint64 revision) { return {Case::dismissNotification, revision}; }
    static ReceiptOp markRead(qint64 revision) { return {Case::markRead, revision}; }
    static ReceiptOp markUnread() { return {Case::markUnread, 0}; }
    static ReceiptOp pin() { return {Case::pin, 0}; }
    static ReceiptOp unpin() { return {Case::unpin, 0}; }
    static ReceiptOp archive() { return {Case::archive, 0}; }
    static ReceiptOp unarchive() { return {Case::unarchive, 0}; }

    Case value() const { return case_; }
    // The revision of dismissNotification and markRead; 0 for the others.
    qint64 revision() const { return revision_; }

    bool operator==(const ReceiptOp&) const = default;

private:
    ReceiptOp(Case value, qint64 revision) : case_(value), revision_(revision) {}

    Case case_;
    qint64 revision_;
};
