#pragma once

#include "HelvaneKit/canvas/CanvasMail.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// One address row of a mail card: its label and the addresses, never
// joined into one text.
struct MailAddressRow {
    QString label;
    QStringList addresses;
    bool operator==(const MailAddressRow&) const = default;
};

// What a press of a mail card's button does.
enum class MailAction {
    send,
    edit,
    reply,
    open,
    copy
};

// One button of a mail card's actions band.
struct MailButton {
    MailAction action = MailAction::copy;
    QString title;
    // A symbol name.
    QString symbol;
    bool primary = false;
    bool operator==(const MailButton&) const = default;
};

// How a mail the AI wrote looks on its card, which buttons it offers, and
// the texts they hand to the host. The status word is compared exactly:
// "draft", "sent" and "received" have their own looks, any other word
// reads as a draft but offers neither Send nor Edit.
struct MailLook {
    QString statusSymbol;
    QString statusLabel;
    QColor statusColor;
    QList<MailAddressRow> rows;
    // The subject as the card shows it.
    QString subject;

    static MailLook of(const CanvasMail& mail);
    // The buttons in their order, titled as they read once Send was pressed
    // (`asked`) and once the mail was copied.
    static QList<MailButton> buttons(const CanvasMail& mail, bool asked, bool copied);

    // The texts for the AI, with the subject as stored between “ and ”.
    static QString sendText(const CanvasMail& mail);
    static QString changeText(const CanvasMail& mail);
    static QString replyText(const CanvasMail& mail);
    // What the card says when no program on this computer took the mail.
    static QString openFailedText();
};
