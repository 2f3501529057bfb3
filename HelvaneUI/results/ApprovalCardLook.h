#pragma once

#include "HelvaneKit/results/ApprovalCardData.h"

#include <QList>
#include <QString>

#include <optional>

// A request for the user's consent: what would be approved (title, amount,
// service, account, scope, quote, expiry), "Decline" and "Approve" (or
// "Continue securely" where only a secure surface may approve) and the note
// that the approval binds these values. A button whose callback the host did
// not give is drawn disabled.
struct ApprovalCardLook {
    static constexpr double spacing = 10;
    static constexpr double amountSpacing = 6;
    static constexpr double rowSpacing = 6;
    static constexpr double buttonSpacing = 8;

    struct Row {
        QString label;
        QString value;
    };

    QString header;
    QString title;
    // The formatted amount, and how often it recurs in lower case (only
    // with an amount).
    std::optional<QString> amount;
    std::optional<QString> recurring;
    QList<Row> rows;
    QString declineTitle;
    bool declines = false;
    // "Approve", or "Continue securely" when the card may not approve.
    QString confirmTitle;
    bool confirms = false;
    QString note;

    // Which of the host's callbacks exist.
    struct Callbacks {
        bool approve = false;
        bool decline = false;
        bool openSecure = false;
    };

    static ApprovalCardLook of(const ApprovalCardData& data, Callbacks callbacks);
};
