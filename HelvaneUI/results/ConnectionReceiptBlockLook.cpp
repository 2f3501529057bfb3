/*
 * Composes the receipt's lines from the connection's data. The two-argument arg fills both places
 * in one pass, so a "%2" inside a provider's name is not replaced.
 */
#include "ConnectionReceiptBlockLook.h"

#include <QCoreApplication>

ConnectionReceiptBlockLook ConnectionReceiptBlockLook::of(const ConnectionReceiptData& data) {
    ConnectionReceiptBlockLook look;
    look.heading = QCoreApplication::translate("ResultBlocks", "%1 · %2").arg(data.provider, data.status);
    look.ownerLine = QCoreApplication::translate("ResultBlocks", "Owner %1 · %2").arg(data.owner, data.scope);
    // Without a verification time the line stays absent rather than empty.
    if (data.verifiedAt) {
        look.verifiedLine = QCoreApplication::translate("ResultBlocks", "Verified %1").arg(*data.verifiedAt);
    }
    return look;
}
