/*
 * Derives what a mail card shows from the stored mail: its look, its buttons and the sentences
 * those buttons hand on. The look and the button list both branch on the status word and keep no
 * state, so the caller passes in what was pressed or copied and asks again when that changes. What
 * the card displays is translated, while the sentences for the AI are fixed English.
 */
#include "MailLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("MailBlock", text);
}

QString quoted(const QString& text) {
    return QStringLiteral("\u201C") + text + QStringLiteral("\u201D");
}

}  // namespace

MailLook MailLook::of(const CanvasMail& mail) {
    MailLook look;
    const bool sent = mail.status == QLatin1String("sent");
    const bool received = mail.status == QLatin1String("received");
    // The symbol tests for "draft" alone, while the label and colour below fall through to the
    // draft look. A status such as "queued" therefore gets the envelope together with "Draft" in
    // amber.
    look.statusSymbol =
        mail.status == QLatin1String("draft") ? symbolName("square.and.pencil") : symbolName("envelope.fill");
    look.statusLabel = sent ? tr("Sent") : received ? tr("Received") : tr("Draft");
    look.statusColor = sent ? QColor(74, 222, 128) : received ? QColor(110, 168, 254) : QColor(255, 179, 64);
    if (mail.from) {
        look.rows.append({tr("From"), {*mail.from}});
    }
    if (!mail.to.isEmpty()) {
        look.rows.append({tr("To"), mail.to});
    }
    if (!mail.cc.isEmpty()) {
        look.rows.append({tr("Cc"), mail.cc});
    }
    look.subject = mail.subject.isEmpty() ? tr("(no subject)") : mail.subject;
    return look;
}

QList<MailButton> MailLook::buttons(const CanvasMail& mail, bool asked, bool copied) {
    QList<MailButton> buttons;
    const bool received = mail.status == QLatin1String("received");
    if (mail.status == QLatin1String("draft")) {
        buttons.append({MailAction::send, asked ? tr("Sending…") : tr("Send"), symbolName("paperplane.fill"), true});
        buttons.append({MailAction::edit, tr("Edit"), symbolName("pencil"), false});
    } else if (received) {
        buttons.append({MailAction::reply, tr("Reply"), symbolName("arrowshape.turn.up.left.fill"), true});
    }
    // A received mail gets no open button even when mailto() yields an address; with any other
    // status mailto() alone decides.
    if (mail.mailto() && !received) {
        buttons.append({MailAction::open, tr("Open in mail app"), symbolName("envelope"), false});
    }
    buttons.append({MailAction::copy, copied ? tr("Copied") : tr("Copy"),
                    copied ? symbolName("checkmark") : symbolName("doc.on.doc"), false});
    return buttons;
}

// The subject "Plan" with recipients A and B gives: Send the mail draft “Plan” to A, B. Without
// recipients the " to " part is left out. Cc is not mentioned, and an empty subject leaves empty
// quotes, because "(no subject)" exists only in the card's look.
QString MailLook::sendText(const CanvasMail& mail) {
    QString text = QStringLiteral("Send the mail draft ") + quoted(mail.subject);
    if (!mail.to.isEmpty()) {
        text += QStringLiteral(" to ") + mail.to.join(QStringLiteral(", "));
    }
    return text + u'.';
}

QString MailLook::changeText(const CanvasMail& mail) {
    return QStringLiteral("Change the mail draft ") + quoted(mail.subject) + QStringLiteral(": ");
}

QString MailLook::replyText(const CanvasMail& mail) {
    return QStringLiteral("Reply to ") + quoted(mail.subject) + QStringLiteral(": ");
}

QString MailLook::openFailedText() {
    return tr("Couldn't open a mail app on this computer.");
}
