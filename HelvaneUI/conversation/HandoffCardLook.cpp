#include "HelvaneUI/conversation/HandoffCardLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

namespace {

const QString code = QStringLiteral("code");
const QString login = QStringLiteral("login");
const QString payment = QStringLiteral("payment");
const QString consent = QStringLiteral("consent");

}  // namespace

QString HandoffCardLook::iconFor(const QString& kind) {
    if (kind == code) {
        return symbolName("number.square");
    }
    if (kind == QLatin1String("bank_approval")) {
        return symbolName("building.columns");
    }
    if (kind == QLatin1String("captcha")) {
        return symbolName("checkmark.shield");
    }
    if (kind == payment) {
        return symbolName("creditcard");
    }
    return symbolName("person.badge.key");
}

QString HandoffCardLook::whereOf(const HandoffPrompt& prompt) {
    return prompt.site + (prompt.app ? QStringLiteral(" · in ") + *prompt.app : QString()) +
           QStringLiteral(" · waiting for you");
}

bool HandoffCardLook::mirrors(const QString& kind) {
    return kind != payment;
}

HandoffCardLook HandoffCardLook::of(const HandoffPrompt& prompt, State state) {
    HandoffCardLook look;
    const QString& kind = prompt.kind;
    look.symbol = iconFor(kind);
    look.title = prompt.instruction;
    look.subtitle = whereOf(prompt);
    look.systemAsk = prompt.systemAsk.value_or(QString());
    look.systemAskSymbol = symbolName("touchid");
    if (kind == code) {
        look.field = true;
        look.placeholder = QStringLiteral("Code from your bank");
        look.monoField = true;
        look.fieldNote = QStringLiteral("Helvane types it into the page for you. Your AI never sees it.");
    } else if (kind == login) {
        look.field = true;
        look.placeholder = QStringLiteral("Password");
        look.fieldNote = QStringLiteral("Or type it here: Helvane puts it in the page's password box and signs in. "
                                        "Your AI never sees it and can't read the page meanwhile.");
    }
    look.problem = prompt.problem.value_or(QString());
    if (kind == payment) {
        look.paymentNote = QStringLiteral(
            "Pay in the page with your saved card or Link. Your AI stopped before the card and never sees it.");
    }
    const bool mirrorAllowed = state.hasMirror && mirrors(kind);
    look.showsMirror = mirrorAllowed && state.here;

    if (kind == code) {
        look.main = Main::send;
        look.mainTitle = QStringLiteral("Enter");
        look.mainEnabled = state.typed;
    } else if (kind == login && state.typed) {
        look.main = Main::send;
        look.mainTitle = QStringLiteral("Sign in");
        look.mainSymbol = symbolName("key.fill");
    } else if (kind == payment && prompt.url && !state.opened) {
        look.main = Main::goTo;
        look.mainTitle = QStringLiteral("Go to ") + prompt.site;
        look.mainSymbol = symbolName("arrow.up.forward.app");
        look.paidAside = QStringLiteral("I've paid");
    } else {
        look.main = Main::done;
        look.mainTitle = kind == payment ? QStringLiteral("I've paid") : QStringLiteral("Done");
        look.mainSymbol = symbolName("checkmark");
    }
    if (kind == login || kind == consent) {
        look.approveTitle = QStringLiteral("Let my AI do it");
        look.approveTooltip = QStringLiteral("Your AI takes this step itself (Allow, Continue with Google, your "
                                             "account). It never types your password.");
    }
    if (mirrorAllowed) {
        look.hereTitle = state.here ? QStringLiteral("Hide") : QStringLiteral("Show here");
        look.hereTooltip = QStringLiteral("The page appears here in the panel; your clicks go to it");
    }
    if (prompt.url && kind != payment) {
        look.openTitle = QStringLiteral("Open");
        look.openTooltip =
            QStringLiteral("Bring that tab forward in ") + prompt.app.value_or(QStringLiteral("the browser"));
    }
    look.cancelTitle = QStringLiteral("Can't now");
    return look;
}
