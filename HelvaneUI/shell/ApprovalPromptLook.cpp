/*
 * Turns a waiting approval into the texts and flags its card shows. of() strips the warning marks
 * first, judges payment from the stripped title, and lets that one flag pick both the symbol and
 * the main button's word. values() then flattens the result into a map.
 */
#include "HelvaneUI/shell/ApprovalPromptLook.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/shell/ShellTexts.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

ApprovalPromptLook ApprovalPromptLook::of(const ApprovalPrompt& prompt, qint64 more) {
    ApprovalPromptLook look;
    look.id = prompt.id;
    look.title = titleOf(prompt.summary);
    look.payment = isPayment(look.title);
    look.symbol = look.payment ? symbolName("creditcard") : symbolName("hand.raised");
    QStringList parts{prompt.detail.value_or(QString()), more >= 1 ? shelltexts::moreWaiting(more) : QString()};
    // Drops the empty strings left by a missing detail or a count below 1, so the separator stands
    // only between real parts, and the fallback text shows when none is left.
    parts.removeAll(QString());
    look.subtitle = parts.isEmpty() ? shelltexts::asksBefore() : parts.join(u" · "_s);
    look.mainTitle = look.payment ? shelltexts::pay() : shelltexts::allow();
    look.alwaysAllowed = prompt.alwaysAllowed;
    look.accessibleLabel = shelltexts::approvalNeeded(prompt.summary);
    return look;
}

QString ApprovalPromptLook::titleOf(const QString& summary) {
    QString title = summary;
    title.remove(u"\u26A0\uFE0E "_s);
    title.remove(u"\u26A0\uFE0F "_s);
    return title;
}

bool ApprovalPromptLook::isPayment(const QString& title) {
    // Static, so the pattern is compiled once. It matches anywhere in the title and minds case:
    // "12 EUR" is a payment, "12 eur" is not.
    static const QRegularExpression money(u"[€$£₺]|EUR|USD|TRY|/ ?month|/ ?year"_s);
    return money.match(title).hasMatch();
}

QVariantMap ApprovalPromptLook::values() const {
    return {{u"id"_s, id},
            {u"title"_s, title},
            {u"payment"_s, payment},
            {u"symbol"_s, symbol},
            {u"subtitle"_s, subtitle},
            {u"mainTitle"_s, mainTitle},
            {u"mainSymbol"_s, symbolName("checkmark")},
            {u"alwaysAllowed"_s, alwaysAllowed},
            {u"alwaysTitle"_s, shelltexts::alwaysAllow()},
            {u"alwaysHelp"_s, shelltexts::dontAskAgain()},
            {u"denyTitle"_s, shelltexts::deny()},
            {u"accessibleLabel"_s, accessibleLabel}};
}
