/*
 * Turns a sign-in prompt into the texts, symbol and colour of its card, as a plain value without
 * state. The phase's case decides nearly everything, first the title, then the header's look, then
 * where the phase's text goes, and last the buttons.
 */
#include "HelvaneUI/conversation/SignInCardLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

namespace {

const QColor amber(255, 179, 64);
const QColor green(48, 209, 88);
const QColor red(255, 105, 97);

}  // namespace

QString SignInCardLook::hintFor(const QString& service) {
    // The match is exact and case-sensitive, so "github" gets the general sentence.
    if (service == QLatin1String("GitHub")) {
        return QStringLiteral("Paste it on GitHub's page and approve. Your sign-in stays on this computer; git and "
                              "every AI here use it.");
    }
    return QStringLiteral("Paste it on ") + service +
           QStringLiteral("'s page and approve. Your sign-in stays on this computer.");
}

SignInCardLook SignInCardLook::of(const SignInPrompt& prompt) {
    using Case = SignInPrompt::Phase::Case;
    SignInCardLook look;
    const QString& service = prompt.service;
    const Case phase = prompt.phase.kind;
    // Preparing, code and waiting count as running; the symbol, the tint and both buttons below
    // follow from this flag.
    look.running = phase != Case::done && phase != Case::failed;
    switch (phase) {
    case Case::preparing:
        look.title = QStringLiteral("Connecting ") + service + QStringLiteral("…");
        break;
    case Case::code:
        look.title = QStringLiteral("Sign in to ") + service + QStringLiteral(" with this code");
        break;
    case Case::waiting:
        look.title = QStringLiteral("Waiting for ") + service + QStringLiteral("…");
        break;
    case Case::done:
        look.title = service + QStringLiteral(" connected");
        break;
    case Case::failed:
        look.title = service + QStringLiteral(" didn't connect");
        break;
    }
    if (look.running) {
        look.symbol = symbolName("person.badge.key.fill");
        look.tint = amber;
    } else if (phase == Case::done) {
        look.symbol = symbolName("checkmark.circle.fill");
        look.tint = green;
    } else {
        look.symbol = symbolName("exclamationmark.triangle.fill");
        look.tint = red;
    }
    // The phase carries one text, which is the code here and a sentence in the other phases. For
    // "GitHub" in the code phase with the text "AB12", code is "AB12", hint is GitHub's sentence
    // and sentence stays empty.
    if (phase == Case::code) {
        look.code = prompt.phase.text;
        look.hint = hintFor(service);
    } else {
        look.sentence = prompt.phase.text;
    }
    // An action the prompt still carries after the end is dropped, which also keeps
    // SignInCardModel::act from reporting it.
    look.action = look.running ? prompt.action.value_or(QString()) : QString();
    look.closeTitle = look.running ? QStringLiteral("Cancel") : QStringLiteral("OK");
    return look;
}
