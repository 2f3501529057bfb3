#pragma once

#include "HelvaneUI/shell/ApprovalPrompt.h"

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// What the approval card shows of one waiting approval: the summary without
// its warning mark as the title, whether the wording asks to pay or
// subscribe (a currency sign, EUR, USD or TRY, or "/month" or "/year"), the
// symbol and the main button's word that follow from it, the line under the
// title with the count of approvals waiting behind this one, and the label
// a screen reader reads. Every answer is the same for both kinds; only the
// keystroke is refused to a payment, so paying always takes a click.
struct ApprovalPromptLook {
    QString id;
    QString title;
    bool payment = false;
    QString symbol;
    QString subtitle;
    QString mainTitle;
    bool alwaysAllowed = false;
    QString accessibleLabel;

    static ApprovalPromptLook of(const ApprovalPrompt& prompt, qint64 more);
    // The summary with every warning sign followed by a presentation
    // selector and a space taken out, text selector first.
    static QString titleOf(const QString& summary);
    static bool isPayment(const QString& title);
    // Ctrl+Return answers as the main button does only for a request that
    // is not a payment, and only while no text field holds the keyboard.
    bool keystrokeAnswers(bool textFieldFocused) const { return !payment && !textFieldFocused; }

    // The look's fields for the card's QML, with the fixed texts of its
    // other buttons.
    QVariantMap values() const;

    bool operator==(const ApprovalPromptLook&) const = default;
};
