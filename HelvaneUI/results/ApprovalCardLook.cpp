/*
 * Decides once what the consent card shows, so the view has no choices left to make. Optional data
 * leaves out its row instead of showing an empty one, and the row order is the order of the
 * appends.
 */
#include "ApprovalCardLook.h"

#include "HelvaneKit/text/Folding.h"

#include <QCoreApplication>

ApprovalCardLook ApprovalCardLook::of(const ApprovalCardData& data, Callbacks callbacks) {
    ApprovalCardLook look;
    look.header = QCoreApplication::translate("ResultViews", "Needs you · %1")
                      .arg(WireEnum<ApprovalCardData::Kind>::rawValue(data.kind));
    look.title = data.title;
    look.amount = data.formattedAmount();
    // A recurrence without an amount is dropped, as it would qualify nothing.
    if (look.amount && data.recurring) {
        look.recurring = Folding::lower(*data.recurring);
    }
    look.rows << Row{QCoreApplication::translate("ResultViews", "Service"), data.merchantOrService};
    if (data.accountAlias) {
        look.rows << Row{QCoreApplication::translate("ResultViews", "Account"), *data.accountAlias};
    }
    look.rows << Row{QCoreApplication::translate("ResultViews", "Scope"), data.scope};
    if (data.quoteTimestamp) {
        look.rows << Row{QCoreApplication::translate("ResultViews", "Quote"), *data.quoteTimestamp};
    }
    look.rows << Row{QCoreApplication::translate("ResultViews", "Expires"), data.expiresAt};
    look.declineTitle = QCoreApplication::translate("ResultViews", "Decline");
    look.declines = callbacks.decline;
    look.confirmTitle = data.requiresSecureSurface ? QCoreApplication::translate("ResultViews", "Continue securely")
                                                   : QCoreApplication::translate("ResultViews", "Approve");
    // Must test the same flag as the title above. With a secure surface required and just the
    // approve callback given, the button reads "Continue securely" and is disabled.
    look.confirms = data.requiresSecureSurface ? callbacks.openSecure : callbacks.approve;
    look.note = QCoreApplication::translate(
        "ResultViews", "Approval binds this exact amount, service and version. Changes invalidate it.");
    return look;
}
